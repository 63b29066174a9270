#pragma once

#include <QNetworkRequest>
#include <deque>

#include "engine/callback.h"
#include "engine/main_queue.h"
#include "kits/rooms/state_mirror.h"
#include "wire/room_frames.h"

class QWebSocket;
class Room;

// The outcome of a join or a reconnection.
struct JoinResult {
  std::shared_ptr<Room> room;  // Null after a failure.
  int code = 0;                // The server's refusal, such as 530; 0 when it gave none.
  QString error;
};

// One connection to a room. It never reconnects by itself, and letting go of it cuts it. All its
// events are raised from the main queue, in the order in which things happened.
class Room : public QObject, public std::enable_shared_from_this<Room> {
 public:
  static constexpr int kPatchFailed = 4301;

  // Answers once the room's whole state is there.
  static void Open(const QNetworkRequest& request, Callback<const JoinResult&> done);
  ~Room() override;

  const QString& id() const { return id_; }
  const QString& sessionId() const { return session_id_; }
  // Good for one reconnection.
  const QString& reconnectionToken() const { return reconnection_token_; }
  // The object stays, but pointers to its seats and cards last only until the next frame.
  const PelmoraColyseus::RoomState& state() const { return mirror_.state(); }

  // Call once the handlers are subscribed; nothing is delivered before. The users who are already
  // there are reported as added, inside this call.
  void BeginDelivery();

  void Send(const QString& type, const Json& payload = {});
  // With consent the seat is given up; without, the server keeps the session for a while. Either
  // way `Left` follows. What was sent before still goes out.
  void Leave(bool consented = true);
  // Cuts the connection as a lost network would; `Dropped` follows.
  void Drop();

  // A message's type is a text, or the number of the pong.
  Event<const Json& /*type*/, const Json& /*payload*/> MessageReceived;
  Event<const PelmoraColyseus::NetworkUser&> UserAdded, UserChanged, UserRemoved;
  // Exactly one of these two ends the room, with the socket's close code. A restart of the server
  // counts as leaving, since there is nothing to go back to.
  Event<int> Left, Dropped;
  // After kPatchFailed the state stands still; only a reconnection brings a new one.
  Event<int, const QString&> Error;
  Event<const QString&> ConnectionError;
  Event<int> ConnectionClosed;

 private:
  explicit Room(Callback<const JoinResult&> joined);

  void Receive(const QByteArray& bytes);
  void Welcome(const Json& parts);
  void FinishJoin(JoinResult result);
  void OnClosed();
  void Write(const wire::Frame& frame);

  void Queue(std::function<void()> delivery);
  void DeliverQueued();
  void ApplyPatch(const Json& patch);

  QWebSocket* socket_;
  QString id_, session_id_, reconnection_token_;
  StateMirror mirror_;

  Callback<const JoinResult&> joined_;
  std::shared_ptr<Room> self_while_busy_;  // Until joined, and again until a leave has gone out.
  std::deque<InFlight> unanswered_;
  std::deque<std::function<void()>> deliveries_;
  bool joining_ = true;
  bool delivering_ = false;
  bool leaving_ = false;
  bool closed_ = false;
  bool state_broken_ = false;
};
