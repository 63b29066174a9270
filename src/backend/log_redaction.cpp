/*
 * Redacts text by pattern before it is logged.
 */
#include "backend/log_redaction.h"

#include <QRegularExpression>

QString WithoutPushToken(QString text) {
  static const QRegularExpression token(R"(\b(FCM[/.]+)[^\s/.,]+)");
  return text.replace(token, R"(\1***)");
}

QString LoggableUrl(const QString& url) { return WithoutPushToken(url.section('?', 0, 0)); }

QString LoggableBody(const QString& url, QString body) {
  // Either the address or the body is enough to withhold the whole text.
  if (url.contains("/PlayerInfo") || body.contains("\"PlayerInfo\"")) return "(withheld)";
  static const QRegularExpression token(R"re(("\w*token\w*"\s*:\s*)"[^"]*")re",
                                        QRegularExpression::CaseInsensitiveOption);
  // Keeps the member's name and spacing: "idToken": "abc" becomes "idToken": "***".
  return body.replace(token, R"(\1"***")");
}
