#include "kits/rooms/room.h"

#include <QNetworkProxy>
#include <QWebSocket>

#include "engine/device.h"
#include "engine/routine.h"

namespace {
constexpr double kJoinTimeoutSeconds = 30;
constexpr double kLeaveTimeoutSeconds = 3;
}  // namespace

Room::Room(Callback<const JoinResult&> joined)
    : socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)),
      joined_(std::move(joined)) {
  socket_->setProxy(QNetworkProxy::NoProxy);
  connect(socket_, &QWebSocket::binaryMessageReceived, this, &Room::Receive);
  connect(socket_, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    // Queued: the socket may still hold frames, its close code among them.
    if (state != QAbstractSocket::UnconnectedState) return;
    QMetaObject::invokeMethod(this, &Room::OnClosed, Qt::QueuedConnection);
  });
  connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
    // After a refused handshake Qt leaves the socket open.
    if (joining_) QMetaObject::invokeMethod(this, &Room::Drop, Qt::QueuedConnection);
    if (joining_ || leaving_) return;
    Queue([this, text = socket_->errorString()] { ConnectionError.Raise(text); });
  });
  // Nothing answers a join or a leave once the app quits, and a room that still held itself for
  // one would never be freed.
  Device::Quitting.Subscribe(this, [this] { self_while_busy_.reset(); });
}

Room::~Room() { socket_->disconnect(this); }

void Room::Open(const QNetworkRequest& request, Callback<const JoinResult&> done) {
  // The last reference may well go inside one of the socket's own signals.
  const std::shared_ptr<Room> room(new Room(std::move(done)), [](Room* unused) {
    unused->delivering_ = false;
    unused->unanswered_.clear();
    unused->deleteLater();
  });
  room->self_while_busy_ = room;
  room->unanswered_.push_back(InFlight::Begin());
  room->socket_->open(request);
  Scheduler::After(room.get(), RealSeconds(kJoinTimeoutSeconds), [self = room.get()] {
    if (self->joining_) self->Drop();
  });
}

void Room::FinishJoin(JoinResult result) {
  joining_ = false;
  // Answered once and let go, since what it holds may include this very room.
  MainQueue::Answer(std::exchange(joined_, {}), std::move(result));
  unanswered_.clear();
  self_while_busy_.reset();
}

void Room::Welcome(const Json& parts) {
  id_ = FromJson<QString>(parts[0]).value_or("");
  session_id_ = FromJson<QString>(parts[1]).value_or("");
  reconnection_token_ = FromJson<QString>(parts[2]).value_or("");
  // A room without a state, such as the lobby, only sends messages.
  const bool readable = parts[3].is_null() || mirror_.Replace(parts[3]);
  FinishJoin(readable ? JoinResult{.room = shared_from_this()}
                      : JoinResult{.error = "the room's state is unreadable"});
}

void Room::Receive(const QByteArray& bytes) {
  const auto frame = wire::Unpack({bytes.constData(), size_t(bytes.size())});
  if (closed_) return;
  if (joining_) {
    frame && frame->kind == wire::FrameKind::Welcome ? Welcome(frame->parts) : Drop();
  } else if (!frame) {
    // It may have been a patch, so the state can no longer be trusted.
    Queue([this] { ApplyPatch("unreadable"); });
  } else if (frame->kind == wire::FrameKind::Patch) {
    Queue([this, frame] { ApplyPatch(frame->parts[0]); });
  } else if (frame->kind == wire::FrameKind::Message) {
    Queue([this, frame] { MessageReceived.Raise(frame->parts[0], frame->parts[1]); });
  } else if (frame->kind == wire::FrameKind::Receipt && !unanswered_.empty()) {
    unanswered_.pop_front();
  }
}

void Room::ApplyPatch(const Json& patch) {
  if (state_broken_) return;
  const auto changes = mirror_.Patch(patch);
  state_broken_ = !changes;
  if (state_broken_) return Error.Raise(kPatchFailed, "a state patch could not be applied");
  for (const auto& user : changes->added) UserAdded.Raise(*user);
  for (const auto& user : changes->changed) UserChanged.Raise(*user);
  for (const auto& user : changes->removed) UserRemoved.Raise(user);
}

void Room::OnClosed() {
  if (std::exchange(closed_, true)) return;
  if (joining_) return FinishJoin({.error = "could not connect: " + socket_->errorString()});

  // Qt reports a connection that was cut as closed normally; the server ends one in that way only
  // when asked to.
  const int said = socket_->closeCode();
  const int code = leaving_                     ? wire::kCloseNormal
                   : said == wire::kCloseNormal ? wire::kCloseAbnormal
                                                : said;
  Queue([this, code] {
    ConnectionClosed.Raise(code);
    (code == wire::kCloseNormal || code == wire::kCloseRestart ? Left : Dropped).Raise(code);
  });
  unanswered_.clear();
  // The caller of `Leave` may have let go already, and still wants to hear that it is done.
  MainQueue::Post(AppOwner(), [last = std::move(self_while_busy_)] {});
}

void Room::BeginDelivery() {
  if (std::exchange(delivering_, true)) return;
  for (const auto& [session_id, user] : state().networkUsers) UserAdded.Raise(user);
  MainQueue::Post(this, [this] { DeliverQueued(); });
}

void Room::Queue(std::function<void()> delivery) {
  deliveries_.push_back(std::move(delivery));
  MainQueue::Post(this, [this] { DeliverQueued(); });
}

void Room::DeliverQueued() {
  while (delivering_ && !deliveries_.empty()) {
    const std::function<void()> delivery = std::move(deliveries_.front());
    deliveries_.pop_front();
    delivery();
  }
}

void Room::Write(const wire::Frame& frame) {
  if (closed_ || leaving_ || !socket_->isValid()) return;
  unanswered_.push_back(InFlight::Begin());
  socket_->sendBinaryMessage(QByteArray::fromStdString(wire::Pack(frame)));
  socket_->flush();
}

void Room::Send(const QString& type, const Json& payload) {
  Write({wire::FrameKind::Message, Json::array({ToJson(type), payload})});
}

void Room::Leave(bool consented) {
  if (closed_ || leaving_) return;
  consented ? Write({wire::FrameKind::Leave}) : socket_->close();
  leaving_ = true;
  if (!Device::Get().IsQuitting()) self_while_busy_ = shared_from_this();
  unanswered_.push_back(InFlight::Begin());
  Scheduler::After(this, RealSeconds(kLeaveTimeoutSeconds), [this] { Drop(); });
}

void Room::Drop() {
  socket_->abort();
  OnClosed();
}
