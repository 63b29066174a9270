/*
 * Turns a bridge address into a command and its arguments.
 */
#include "kits/webview/web_view_kit.h"

#include <QUrlQuery>

std::optional<WebViewKit::Message> WebViewKit::MessageOf(const QUrl& address) {
  if (address.scheme() != kBridgeScheme) return std::nullopt;
  Message message;
  message.path = address.path();
  if (message.path.startsWith('/')) message.path.remove(0, 1);
  if (message.path.isEmpty()) message.path = address.host();
  for (const auto& [key, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded)) {
    // Of a repeated key the first value stays.
    message.arguments.emplace(key, value);
  }
  return message;
}
