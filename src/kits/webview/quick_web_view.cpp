#include "kits/webview/quick_web_view.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

void QuickWebView::Load(const QUrl& address) {
  address_ = address;
  emit addressChanged();
}

bool QuickWebView::Navigating(const QUrl& address) {
  if (const auto message = MessageOf(address)) {
    if (onMessage) onMessage(*message);
    return false;
  }
  return true;
}

void QuickWebView::Loaded(const QUrl& address, bool succeeded, int errorCode,
                          const QString& errorText) {
  current_ = address;
  if (!succeeded) {
    if (onLoadError) onLoadError(errorCode, errorText);
    return;
  }
  if (onPageFinished) onPageFinished(200, address);
}

void QuickWebView::Prepare() {
  QtWebEngineQuick::initialize();
  WebViews::Make = [] { return std::make_unique<QuickWebView>(); };
}
