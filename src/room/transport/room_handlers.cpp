/*
 * Binds the controller to one room and reacts to what that room reports. Attach swaps the room and
 * registers the handlers, with the ping loop, on one binding component. Messages then go to
 * DispatchNotice, to OnJoin or into the pong fields, while a leave or drop goes to OnRoomEnded,
 * which clears the room and raises OnLeftRoom. PingLoop and OnMessage share _waitForPong: the loop
 * sets it, a pong clears it, and if it stays set too long the loop drops the room.
 */
#include "app/item_selection.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "game/seats/player_basic_info.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"
#include "room/transport/notices.h"
#include "room/transport/pelmora_room_controller.h"

namespace {

constexpr int ServerShutdownCloseCode = wire::kCloseRestart;
constexpr double kPongPollSeconds = 0.2;
constexpr double kPongPatienceSeconds = 10;
constexpr double kPauseBetweenPings = 1;

struct PongMessage {
  double serverTime = 0;
  RECORD(PongMessage, serverTime)
};

const char* CloseCodeName(int code) {
  if (code == wire::kCloseNormal) return "Normal";
  return code == wire::kCloseAbnormal ? "Abnormal" : "Undefined";
}

Json LocalUserData(const QString& userId) {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  // Without a profile a default one stands in, so the server still gets a record with all its
  // keys.
  const auto mini = profile ? profile->ProfileData.MiniProfile : UserMiniProfile();
  const PlayerBasicInfo info(userId, mini.DisplayName, mini.AvatarUrl);
  return {{"UserId", ToJson(info.UserId)},
          {"DisplayName", ToJson(info.DisplayName)},
          {"AvatarUrl", ToJson(info.AvatarUrl)},
          {"HasSeasonPass", info.HasSeasonPass}};
}

}  // namespace

void PelmoraRoomController::Attach(std::shared_ptr<Room> room) {
  // Has to come before the assignment, because it also resets _room and would throw away the room
  // just stored.
  ClearRoomHandlers();
  _room = std::move(room);
  _lastRoomId = _room->id();
  RegisterRoomHandlers();
}

void PelmoraRoomController::RegisterRoomHandlers() {
  // With a room in hand the attempt is over: the next Reconnect starts a new one, and a watcher of
  // the old attempt no longer finds it pending.
  _pendingReconnectTask.reset();
  _receivedShutdownWarning = false;
  // Kept apart from the room, because Reconnect uses the token after ClearRoomHandlers has let the
  // room go.
  _lastReconnectionToken = _room->reconnectionToken();

  _binding = Add();
  _binding->Start(PingLoop());
  _room->Left.Subscribe(
      _binding, [this](int code) { OnRoomEnded("ROOM: ON LEAVE =- Reason: {0} ({1})", code); });
  _room->Dropped.Subscribe(
      _binding, [this](int code) { OnRoomEnded("ROOM: ON DROP =- Reason: {0} ({1})", code); });
  _room->MessageReceived.Subscribe(
      _binding, [this](const Json& type, const Json& payload) { OnMessage(type, payload); });
  _room->UserAdded.Subscribe(
      _binding, [this](const PelmoraColyseus::NetworkUser& user) { OnUserAdded(user); });
  _room->UserChanged.Subscribe(_binding, [this](const PelmoraColyseus::NetworkUser& user) {
    if (IsFiledUnderItsOwnId(user)) ColyseusWrapper::onUserChanged.Raise(user);
  });
  _room->ConnectionError.Subscribe(
      _binding, [](const QString& text) { RoomLog().LogError("Room_OnError: " + text); });
  _room->ConnectionClosed.Subscribe(
      _binding, [](int code) { RoomLog().LogError(Format("Room_OnClose: {0}", code)); });
  _room->Error.Subscribe(_binding, [this](int code, const QString& text) {
    if (code == Room::kPatchFailed)
      RecoverWithFreshDecoder("Room state decode failed (" + text + ")");
  });
  // Comes after the subscriptions, so that what is delivered from here on finds its handlers.
  _room->BeginDelivery();
}

// A user who is not filed under the session id that it names is not watched: whatever is said of it
// could be taken for someone else.
bool PelmoraRoomController::IsFiledUnderItsOwnId(const PelmoraColyseus::NetworkUser& user) const {
  // Compares addresses, not contents: the entry found under the session id must be this very
  // object.
  return !user.sessionId.isEmpty() && _room && _room->state().User(user.sessionId) == &user;
}

void PelmoraRoomController::OnUserAdded(const PelmoraColyseus::NetworkUser& user) {
  if (IsFiledUnderItsOwnId(user)) return;
  QString key;
  for (const auto& [filedAs, listed] : _room->state().networkUsers) {
    // The user does not carry its key, so the key is found by looking for the entry at the same
    // address.
    if (&listed == &user) key = filedAs;
  }
  // For a user with session id "a" filed under "b", the id is taken if "a" holds somebody else; if
  // "a" holds nobody, the user is merely under another key.
  const char* failure = user.sessionId.isEmpty()              ? "the user has no session id"
                        : _room->state().User(user.sessionId) ? "the session id is already taken"
                                                              : "it is filed under another key";
  RoomLog().LogError(Format("[networkUsers OnAdd] key={0} sessionId={1} lobbyType={2}: {3}", key,
                            user.sessionId, _room->state().lobbyType, failure));
}

// Does not leave the room: LeaveAllRooms does that first, while Reconnect keeps its own reference
// so that the old socket is not cut. Calling it without a room is harmless.
void PelmoraRoomController::ClearRoomHandlers() {
  if (_binding) _binding->Destroy();
  _room.reset();
}

void PelmoraRoomController::OnMessage(const Json& type, const Json& payload) {
  if (type == "serverMessage") {
    DispatchNotice(*this, payload);
  } else if (type == "onJoin") {
    OnJoin();
  } else if (const auto pong = FromJson<PongMessage>(payload); pong && type == wire::kPongType) {
    _lastPong = double(Clock::UnixMs());
    _serverTime = pong->serverTime;
    _waitForPong = false;
  }
}

void PelmoraRoomController::OnJoin() {
  // Null when the state does not list this user; an empty id is sent then.
  const PelmoraColyseus::NetworkUser* user = ColyseusWrapper::CurrentUser();
  const ItemSelection& items = ItemSelection::Current();
  ColyseusWrapper::CustomServerMethod("setUserData",
                                      Json::array({LocalUserData(user ? user->userId : "")}));
  ColyseusWrapper::CustomServerMethod(
      "setUserItemSelection", ToJson(QStringList{"marble", items.Marble(), "character",
                                                 items.Character(), "cardback", items.Cardback()}));
  // Raised last, so that whatever the listeners send follows the user's data and items.
  ColyseusWrapper::Instance()->OnJoinedRoom.Raise();
}

Routine PelmoraRoomController::PingLoop() {
  while (true) {
    // Set before the ping goes out, so that it cannot wipe out the answer to that ping.
    _waitForPong = true;
    _lastPing = double(Clock::UnixMs());
    _room->Send("ping");
    // Counted in polls, so that a main loop that stood still for a while, with the pong waiting
    // in the socket, does not make it look late.
    for (int polls = 0; _waitForPong && polls < kPongPatienceSeconds / kPongPollSeconds; ++polls) {
      // Ten seconds in steps of 0.2 allow 50 of these waits; a pong is noticed at the end of the
      // current one.
      co_await RealSeconds(kPongPollSeconds);
    }
    if (_waitForPong) {
      // A socket can die without a word; a server that has not answered for this long is gone.
      RoomLog().LogError("Ping Timed out");
      _room->Drop();
      // The drop can lead through OnRoomEnded to the end of the binding that this loop runs on and
      // of _room, so the loop must not go round again.
      co_return;
    }
    co_await RealSeconds(kPauseBetweenPings);
  }
}

void PelmoraRoomController::OnRoomEnded(const char* line, int code) {
  RoomLog().Log(Format(line, CloseCodeName(code), code));
  // After a shutdown warning the close code no longer matters: even a normal close shows the
  // popup.
  if (code == ServerShutdownCloseCode || _receivedShutdownWarning) ShowServerRestartedPopup();
  // Cleared before OnLeftRoom is raised, so that its listeners already find no current room.
  ClearRoomHandlers();
  MatchStatics::SetReady(false);
  ColyseusWrapper::Instance()->OnLeftRoom.Raise();
}

void PelmoraRoomController::ShowServerRestartedPopup() {
  ColyseusManager::Instance()->EndedByRoom();
  ColyseusManager::Instance()->StopWaiting();
  const VoidCallback leave(AppOwner(), [] { RoomEvents::LeaveWanted.Raise(); });
  GenericPopUp::KeyedNotice("Server-Restarted-Popup")
      .OnSubmit(Translation::Get("Leave"), leave)
      .OnCancel(Translation::Get("Leave"), leave)
      .Show();
}
