/*
 * Moves files to and from the server over HTTP, in the name of the signed-in user if there is one.
 * Download and Upload build a request and a handler for the reply, and SendAsUser adds the token
 * before sending.
 */
#include "kits/cloud/desktop/desktop_storage.h"

#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/desktop/server_calls.h"

namespace {

// Slashes stay as separators while other special characters are escaped: "a b/c" becomes
// "a%20b/c".
QUrl AddressOf(const QString& path) {
  return CloudApp::Endpoint("storage/" + QUrl::toPercentEncoding(path, "/"));
}

}  // namespace

void DesktopStorage::Download(const QString& path, qint64 max_bytes, KitCallback<QByteArray> done) {
  using Result = KitResult<QByteArray>;
  const auto answer = [=](const HttpReply& reply) {
    if (!reply.Succeeded()) return done(Result::Fault(FailureText(reply)));
    // A file of exactly max_bytes still passes.
    if (reply.body.size() > max_bytes) return done(Result::Fault("The file is too large."));
    qCInfo(CloudLog()) << "Downloaded" << path;
    done({reply.body});
  };
  SendAsUser({.url = AddressOf(path)}, {this, answer});
}

void DesktopStorage::Upload(const QString& path, const QByteArray& bytes,
                            KitCallback<QString> done) {
  const auto answer = [done](const HttpReply& reply) {
    const QString stored = TextMember(ParseJson(reply.body).value_or(Json()), "path");
    // An upload counts as done only if the reply names the stored path, whatever its status.
    if (stored.isEmpty()) return done(KitResult<QString>::Fault(FailureText(reply)));
    qCInfo(CloudLog()) << "Uploaded" << stored;
    done({stored});
  };
  SendAsUser({.method = "PUT",
              .url = AddressOf(path),
              .headers = {{"Content-Type", "application/octet-stream"}},
              .body = bytes},
             {this, answer});
}

void DesktopStorage::SendAsUser(HttpRequest request, Callback<const HttpReply&> done) {
  if (!auth_.CurrentUser()) return Http::Send(request, done);
  const auto send = [request, done](const KitResult<QString>& token) mutable {
    // A token failure is handed on in the form of a reply, so the callers' handlers need no second
    // path for it.
    if (!token.Completed()) return done({.error = token.error});
    request.headers.append({"Authorization", "Bearer " + token.value.toUtf8()});
    Http::Send(request, done);
  };
  auth_.FetchToken(false, {this, send});
}
