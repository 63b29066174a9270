/*
 * Keeps one HTTP request open and turns what arrives on it into events. Open starts the request,
 * ReadEvents passes the bytes to the reader and posts each message to the main queue, and OnEnded
 * plans the next attempt. Posted messages and delayed attempts are tied to `network_`, which Close
 * deletes.
 */
#include "kits/event_source.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "kits/backoff.h"

namespace {

constexpr int kOk = 200;
constexpr int kUnauthorized = 401;

}  // namespace

void EventSource::On(const QString& event_name, StringCallback handler) {
  handlers_[event_name].Subscribe(std::move(handler));
}

void EventSource::Open() {
  if (network_) return;
  network_ = new QNetworkAccessManager(this);
  network_->setProxy(QNetworkProxy::NoProxy);
  Connect();
}

void EventSource::Close() {
  if (reply_) {
    // Disconnected first, because abort() emits `finished`, and OnEnded would then plan another
    // attempt.
    reply_->disconnect(this);
    std::exchange(reply_, nullptr)->abort();
  }
  if (network_) Scheduler::Stop(network_, Scheduler::Kind::DelayedCall);
  delete std::exchange(network_, nullptr);
  first_event_.End();
}

void EventSource::Connect() {
  QNetworkRequest request(address_);
  request.setRawHeader("Accept", "text/event-stream");
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // Half a line left over from the last connection must not run into the first line of this one.
  reader_ = {};
  first_event_ = InFlight::Begin();
  reply_ = network_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &EventSource::ReadEvents);
  connect(reply_, &QNetworkReply::finished, this, &EventSource::OnEnded);
}

int EventSource::Status() const {
  return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void EventSource::ReadEvents() {
  if (Status() != kOk || reply_->bytesAvailable() == 0) return;
  for (const EventStreamReader::Message& message : reader_.Take(reply_->readAll())) {
    MainQueue::Post(network_, [this, message] {
      // A copy, since a handler may destroy the stream.
      Event(handlers_[message.name]).Raise(message.data);
    });
    // Only a complete message ends the run of failures. A connection that is accepted but closes
    // before sending one still lengthens the row.
    failures_ = 0;
    first_event_.End();
  }
}

void EventSource::OnEnded() {
  // Reads what came in with the end, while `reply_` is still set; Status needs it too.
  ReadEvents();
  const int status = Status();
  std::exchange(reply_, nullptr)->deleteLater();
  first_event_.End();
  const bool refused = status >= 400 && status < 500;
  // A 404 ends the stream here, and a 401 does so unless a renewal can supply a new address. A
  // 503, or status 0 when no response came, is tried again.
  if (refused && !(status == kUnauthorized && renewal_)) return;
  Scheduler::After(network_, RealSeconds(ReconnectionDelay(failures_++)), [this] { Reconnect(); });
}

void EventSource::Reconnect() {
  if (!renewal_) return Connect();
  renewal_({network_, [this](const QUrl& address) {
              address_ = address;
              if (!address.isEmpty()) Connect();
            }});
}
