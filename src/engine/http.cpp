/*
 * Sends web requests through one shared network manager and hands each outcome to the callback as
 * a plain HttpReply by way of the main queue. A timeout aborts the reply, which makes it finish,
 * so success, failure and timeout all pass through the same handler and Collect. Timeouts and
 * answers move on only while the engine steps, since Engine::Step runs due calls and drains the
 * queue.
 */
#include "engine/http.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "engine/main_queue.h"
#include "engine/routine.h"

namespace {

QNetworkAccessManager& Network() {
  // The manager belongs to the application object; the QPointer turns null when it is destroyed,
  // so a later call makes a new one.
  static QPointer<QNetworkAccessManager> network;
  if (!network) {
    network = new QNetworkAccessManager(QCoreApplication::instance());
    network->setProxy(QNetworkProxy::NoProxy);
    // Gone while the app still stands: a request still on its way at exit would otherwise strand
    // the objects of the network thread.
    qAddPostRoutine([] { delete network; });
  }
  return *network;
}

HttpReply Collect(QNetworkReply& reply) {
  HttpReply result;
  result.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply.isOpen()) result.body = reply.readAll();
  result.redirect = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  result.timed_out = reply.error() == QNetworkReply::OperationCanceledError;
  // Tested before the network error because Qt reports one for these statuses too; this way the
  // server's status and body are kept.
  if (result.status >= 400) {
    result.error = QString("HTTP/1.1 %1 %2")
                       .arg(result.status)
                       .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  } else if (reply.error() != QNetworkReply::NoError) {
    // A connection may break after a 200 header has arrived; without the reset Succeeded() would
    // accept the partial body.
    result.status = 0;
    const auto errors = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    result.error = result.timed_out ? "Request timeout" : errors.valueToKey(reply.error());
  }
  return result;
}

}  // namespace

void Http::Send(const HttpRequest& request, Callback<const HttpReply&> done) {
  if (request.url.scheme() != "http" && request.url.scheme() != "https") {
    MainQueue::Answer(done, HttpReply{.error = "Not a web address"});
    return;
  }
  QNetworkRequest sent(request.url);
  sent.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  if (!request.follow_redirects) {
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
  }
  for (const auto& [name, value] : request.headers) sent.setRawHeader(name, value);
  QNetworkReply* reply = Network().sendCustomRequest(sent, request.method, request.body);

  if (request.timeout_seconds > 0) {
    Scheduler::After(reply, RealSeconds(request.timeout_seconds), [reply] { reply->abort(); });
  }
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, done, flight = InFlight::Begin()]() mutable {
                     MainQueue::Answer(done, Collect(*reply));
                     flight.End();
                     // Drops the pending timeout, which has nothing left to abort. The reply is
                     // still emitting its signal here, so it is deleted later rather than at once.
                     Scheduler::Stop(reply, Scheduler::Kind::DelayedCall);
                     reply->deleteLater();
                   });
}
