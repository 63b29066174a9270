/*
 * Builds JSON requests for the server and reads its replies tolerantly: a missing member becomes
 * null and then an empty text, so callers can read members without checking first.
 */
#include "kits/cloud/desktop/server_calls.h"

#include "kits/cloud/cloud_app.h"

QLoggingCategory& CloudLog() {
  static QLoggingCategory category("pelmora.cloud", QtWarningMsg);
  return category;
}

HttpRequest JsonPost(const QString& path, const Json& body) {
  return {.method = "POST",
          .url = CloudApp::Endpoint(path),
          .headers = {{"Content-Type", "application/json"}},
          .body = JsonText(body).toUtf8()};
}

QString FailureText(const HttpReply& reply) {
  // A body that does not parse counts as null, which has no members, so the reason comes out empty
  // and the request's own error is used next.
  const QString reason = TextMember(ParseJson(reply.body).value_or(Json()), "error");
  if (!reason.isEmpty()) return reason;
  return reply.error.isEmpty() ? "The server's answer could not be read." : reply.error;
}

QString TextMember(const Json& object, const char* key) {
  return FromJson<QString>(Member(object, key)).value_or(QString());
}

Json Member(const Json& object, const char* key) {
  return object.contains(key) ? object.at(key) : Json();
}
