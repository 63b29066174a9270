/*
 * Carries JSON requests and replies over one web socket and rebuilds the connection whenever it
 * breaks. Open leads through Authenticate and BecomeReady to Flush, which writes what Enqueue has
 * stored in unanswered_; until then requests only gather there. An arriving frame passes OnFrame
 * and then, from the main queue, Handle, which matches a reply to its request by id or raises an
 * event. OnLost ends a failed attempt, sorts out what is still unanswered and sets the timer for
 * the next Open.
 */
#include "kits/cloud/desktop/cloud_socket.h"

#include <QNetworkProxy>
#include <QWebSocket>

#include "kits/backoff.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/desktop/server_calls.h"

namespace {

constexpr double kHandshakeSeconds = 15;
// More would let a request that breaks the connection break every new one as well.
constexpr int kMaxTimesSent = 2;

QUrl SocketAddress() {
  QUrl address(CloudApp::Endpoint("socket"));
  address.setScheme(address.scheme() == "https" ? "wss" : "ws");
  return address;
}

// Request ids start at 1, so the 0 given for a missing or unreadable number matches none.
int NumberMember(const Json& frame, const char* key) {
  return FromJson<int>(Member(frame, key)).value_or(0);
}

}  // namespace

CloudSocket::CloudSocket(AuthKit& auth) : auth_(auth) {
  auth.StateChanged.Subscribe(this, [this] {
    if (state_ == State::Authenticating || state_ == State::Ready) Authenticate();
  });
}

void CloudSocket::Open() {
  // A call during the reconnection delay connects at once and replaces the pending timer. Closed
  // is never left again.
  if (state_ != State::Waiting) return;
  state_ = State::Connecting;
  connection_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  connection_->setProxy(QNetworkProxy::NoProxy);
  // OnLost deletes the socket, which must not happen inside the socket's own signal, so the steps
  // run later from the main queue. An error and a disconnection may both queue OnLost for one
  // break; the first to run deletes the connection that owns the second.
  const auto queued = [this](void (CloudSocket::*step)()) {
    return [this, step] {
      MainQueue::Post(connection_, [this, step] { (this->*step)(); });
      handshake_.End();
    };
  };
  connect(connection_, &QWebSocket::connected, this, queued(&CloudSocket::Authenticate));
  connect(connection_, &QWebSocket::disconnected, this, queued(&CloudSocket::OnLost));
  connect(connection_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          queued(&CloudSocket::OnLost));
  connect(connection_, &QWebSocket::textMessageReceived, this, &CloudSocket::OnFrame);
  connect(connection_, &QWebSocket::disconnected, this, [this] {
    for (auto& [id, exchange] : unanswered_) exchange.flight.End();
    first_values_.clear();
  });

  timer_.Stop();
  timer_ = Scheduler::After(this, RealSeconds(kHandshakeSeconds), [this] { OnLost(); });
  handshake_ = InFlight::Begin();
  connection_->open(SocketAddress());
}

void CloudSocket::Close() {
  // What was written last, such as the presence of a player who signs out, should still arrive.
  if (connection_) connection_->flush();
  DropConnection();
  state_ = State::Closed;
  connected_ = false;
  for (const auto& [id, exchange] : std::exchange(unanswered_, {})) {
    MainQueue::Answer(exchange.done, KitResult<Json>::Cancel());
  }
}

void CloudSocket::Request(Json request, KitCallback<Json> done) {
  if (state_ == State::Closed) return MainQueue::Answer(done, KitResult<Json>::Cancel());
  Enqueue({.request = std::move(request), .done = done, .outlives_connection = true});
  Open();
}

int CloudSocket::Tell(Json request, KitCallback<Json> done) {
  return Enqueue({.request = std::move(request), .done = done});
}

int CloudSocket::Enqueue(Exchange exchange) {
  const int id = ++last_id_;
  exchange.request["id"] = id;
  unanswered_[id] = std::move(exchange);
  Flush();
  return id;
}

void CloudSocket::Authenticate() {
  state_ = State::Authenticating;
  timer_.Stop();
  // A change of user during the token fetch starts a newer attempt: if attempt 1 still waits when
  // authentications_ reaches 2, the late answer to 1 is ignored.
  const int attempt = ++authentications_;
  if (!auth_.CurrentUser()) return BecomeReady({});
  // Forced, because the server may have forgotten the held token while we were apart.
  auth_.FetchToken(true, {connection_, [this, attempt](const KitResult<QString>& token) {
                            if (attempt != authentications_) return;
                            token.Completed() ? BecomeReady(token.value) : OnLost();
                          }});
}

void CloudSocket::BecomeReady(const QString& token) {
  // Written before the state turns Ready, so that Flush cannot put a request ahead of it. Its id
  // is not stored in unanswered_, so Handle ignores the reply.
  connection_->sendTextMessage(
      JsonText({{"op", "auth"}, {"token", ToJson(token)}, {"id", ++last_id_}}));
  state_ = State::Ready;
  failures_ = 0;
  Flush();
  if (std::exchange(connected_, true)) return;
  qCInfo(CloudLog()) << "Connected to the database.";
  ConnectionChanged.Raise(true);
}

void CloudSocket::Flush() {
  // After a break the state can still be Ready until the queued OnLost runs. A request made in
  // between keeps times_sent at 0 and waits for the next connection.
  if (state_ != State::Ready || !connection_->isValid()) return;
  for (auto& [id, exchange] : unanswered_) {
    if (std::exchange(exchange.on_the_wire, true)) continue;
    ++exchange.times_sent;
    exchange.flight = InFlight::Begin();
    if (exchange.request["op"] == "listen") first_values_[id] = InFlight::Begin();
    connection_->sendTextMessage(JsonText(exchange.request));
  }
}

void CloudSocket::OnFrame(const QString& text) {
  const Json frame = ParseJson(text).value_or(Json());
  MainQueue::Post(connection_, [this, frame] { Handle(frame); });
  const int id = NumberMember(frame, "id");
  if (const auto found = unanswered_.find(id); found != unanswered_.end()) {
    found->second.flight.End();
  }
  // The id of a listen request is also the listener's name. For request 7, a refusal with id 7 or
  // the first event with listener 7 ends the wait; a frame with neither erases 0, which is never
  // used.
  first_values_.erase(Member(frame, "ok") == false ? id : NumberMember(frame, "listener"));
}

void CloudSocket::Handle(const Json& frame) {
  if (frame.contains("event")) return EventReceived.Raise(frame);
  // Taken out before the callback runs, so a repeated reply finds nothing.
  const auto answered = unanswered_.extract(NumberMember(frame, "id"));
  if (!answered) return;
  answered.mapped().done(Member(frame, "ok") == true
                             ? KitResult<Json>{.value = Member(frame, "data")}
                             : KitResult<Json>::Fault(TextMember(frame, "error")));
}

void CloudSocket::OnLost() {
  DropConnection();
  state_ = State::Waiting;
  timer_ = Scheduler::After(this, RealSeconds(ReconnectionDelay(failures_++)), [this] { Open(); });

  const bool was_connected = std::exchange(connected_, false);
  for (auto& [id, exchange] : std::exchange(unanswered_, {})) {
    if (!exchange.outlives_connection) continue;
    // A request sent once over a working connection is kept for a second try; one sent twice
    // faults. If the next attempt never becomes ready, the kept request faults too.
    if (was_connected && exchange.times_sent < kMaxTimesSent) {
      exchange.on_the_wire = false;
      exchange.flight.End();
      unanswered_[id] = std::move(exchange);
    } else {
      MainQueue::Answer(exchange.done, KitResult<Json>::Fault("The database cannot be reached."));
    }
  }
  if (!was_connected) return;
  qCInfo(CloudLog()) << "Lost the connection to the database.";
  ConnectionChanged.Raise(false);
}

void CloudSocket::DropConnection() {
  timer_.Stop();
  handshake_.End();
  first_values_.clear();
  if (!connection_) return;
  // Cut off first, because abort would signal a disconnection and queue another OnLost.
  connection_->disconnect(this);
  connection_->abort();
  delete std::exchange(connection_, nullptr);
}
