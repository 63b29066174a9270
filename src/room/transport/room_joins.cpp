/*
 * Gets the player into a room and out again. Each way in first runs EnsureAuthToken, then sends
 * its request through _client and receives a JoinResult. A room in the result goes to Attach and
 * becomes the current one, except for the lobby room, which is only handed to the caller. Without
 * a room, a version or maintenance refusal shows a popup, and other failures raise OnDisconnected
 * or, when joining by id, are told to ColyseusManager.
 */
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/transport/pelmora_room_controller.h"

namespace {

constexpr int MaintenanceModeErrorCode = wire::kMaintenance;
constexpr int VersionMismatchErrorCode = wire::kVersionMismatch;
constexpr int WrongPinErrorCode = 403;
// The server has had too many wrong PINs from this player or for this room, and waits.
constexpr int PinLockedErrorCode = 429;
constexpr int TakenRoomIdErrorCode = 409;

// Six digits, as the friendly rooms' ids are; a partner's room is named after its creator.
bool IsFriendlyRoomId(const QString& id) {
  // Compared with '0' and '9' because QChar::isDigit would also accept the digits of other
  // scripts. "012345" passes, "12345" and "12a456" do not.
  return id.size() == 6 && std::ranges::all_of(id, [](QChar c) { return c >= '0' && c <= '9'; });
}

void ShowRefusal(const QString& title, const QString& message, VoidCallback close) {
  GenericPopUp::HideLoading();
  ColyseusManager::Instance()->StopWaiting();
  GenericPopUp::Notice(Translation::Get(title), Translation::Get(message))
      .OnSubmit(Translation::Get("Close"), close)
      .OnCancel(Translation::Get("Close"), close)
      .Show();
}

}  // namespace

const VlDebugLogger& RoomLog() {
  // Built on the first call, so other files can log through it without depending on the order in
  // which statics are set up.
  static const VlDebugLogger log("[PelmoraRoomController]:");
  return log;
}

void PelmoraRoomController::SetUp(const QString& name) {
  roomName = name;
  // A token set on the old client goes with it; the EnsureAuthToken of the next join attaches one
  // again.
  _client = RoomClient();
}

void PelmoraRoomController::EnsureAuthToken(std::function<void()> then) {
  AuthKit* auth = CloudApp::Instance()->auth;
  // Neither a missing user nor a failed fetch stops the join: without a user it goes ahead at
  // once, otherwise after the fetch. A failed fetch leaves the client with the token it had, if
  // any.
  if (!auth->CurrentUser()) return then();
  auth->FetchToken(
      /*force_refresh=*/false, Bind([this, then](const KitResult<QString>& token) {
        if (token.Completed()) {
          _client.SetAuthToken(token.value);
        } else {
          VlDebugLogger::General().LogWarning(
              "PelmoraRoomController:EnsureAuthToken: could not attach a Firebase token - " +
              token.error);
        }
        then();
      }));
}

void PelmoraRoomController::JoinOrCreateRoom(Json options) {
  RoomLog().Log("Join Or Create Room - Name = " + roomName + ".... ");
  EnsureAuthToken([this, options] {
    _client.JoinOrCreate(roomName, options,
                         Bind([this](const JoinResult& result) { OnJoinedOrCreated(result); }));
  });
}

void PelmoraRoomController::JoinRandomRoom(Json options, const QStringList& filterKeys) {
  RoomLog().Log("Join Random Room - Name = " + roomName + ".... ");
  Json filter = Json::object();
  for (const auto& option : options.items()) {
    // With options "mode" and "theme" and the filter key "mode", only "mode" is sent. A filter key
    // that the options lack is skipped, not sent as null.
    if (filterKeys.contains(option.key().c_str())) filter[option.key()] = option.value();
  }
  const auto joined = Bind([this, options](const JoinResult& result) {
    // The case is told by the error's text. The fallback gets the full options, so that a newly
    // created room also has the settings that the filter left out.
    result.error.contains("no rooms found") ? JoinOrCreateRoom(options) : OnJoinedOrCreated(result);
  });
  EnsureAuthToken([this, filter, joined] { _client.Join(roomName, filter, joined); });
}

void PelmoraRoomController::OnJoinedOrCreated(const JoinResult& result) {
  if (!result.room) return FailJoin(result, "Room Controller Error - " + result.error);
  Attach(result.room);
  RoomLog().Log("Joined / Created Room: " + _lastRoomId);
}

void PelmoraRoomController::CreateSpecificRoom(QString roomId, const Json& options) {
  RoomLog().Log("Creating Room " + roomId);
  Json withId = {{"roomId", ToJson(roomId)}};
  // Keys in the options win here, so a "roomId" among them would replace the argument.
  withId.update(options);
  const auto created = Bind([this, roomId, options](const JoinResult& result) {
    if (!result.room && result.code == TakenRoomIdErrorCode && IsFriendlyRoomId(roomId)) {
      // The new name goes through the same steps, so if it is taken too, another is asked for. An
      // id of any other form fails at once instead.
      return CreateSpecificRoom(FreshFriendlyRoomName(), options);
    }
    if (!result.room)
      return FailJoin(result, "Failed to create room " + roomId + " : " + result.error);
    Attach(result.room);
    RoomLog().Log("Created Room: " + result.room->id());
  });
  EnsureAuthToken([this, withId, created] { _client.Create(roomName, withId, created); });
}

void PelmoraRoomController::JoinRoomId(QString roomId, const Json& options) {
  // The old room is let go before the request, so a failed join ends with no current room. The
  // other joins replace it only on success, in Attach.
  ClearRoomHandlers();
  const bool withPin = options.contains("Password");
  const auto joined = Bind([this, withPin](const JoinResult& result) {
    if (result.room) return Attach(result.room);
    RoomLog().LogError(result.error);
    RoomLog().LogError("Failed to join room");
    if (TryShowKnownJoinErrorPopup(result)) return;
    // These codes count as PIN errors only if a password was sent; without one they end in
    // OnJoinRoomFailed.
    if (withPin && result.code == WrongPinErrorCode) return RefuseWrongPin("Wrong-Password");
    if (withPin && result.code == PinLockedErrorCode) return RefuseWrongPin("Pin-Tries-Locked");
    ColyseusManager::Instance()->OnJoinRoomFailed();
  });
  EnsureAuthToken([this, roomId, options, joined] { _client.JoinById(roomId, options, joined); });
}

void PelmoraRoomController::RefuseWrongPin(const QString& why) {
  GenericPopUp::HideLoading();
  ColyseusManager::Instance()->OnJoinRoomRefused();
  FeedbackManager::Instance()->ShowFaliure(Feedback::Warning, Translation::Get(why));
}

void PelmoraRoomController::JoinOrCreateLobbyRoom(Callback<std::shared_ptr<Room>> done) {
  RoomLog().Log("Join Or Create Lobby Room");
  const auto joined = Bind([this, done](const JoinResult& result) {
    if (result.room) {
      RoomLog().Log("Joined / Created Room: " + result.room->id());
    } else {
      FailJoin(result, "Room Controller Error - " + result.error);
    }
    // Called after a failure too, with a null room, once FailJoin has shown its popup or raised
    // OnDisconnected.
    done(result.room);
  });
  // The server lists its rooms to signed-in players only.
  EnsureAuthToken([this, joined] { _client.JoinOrCreate("lobby", Json::object(), joined); });
}

void PelmoraRoomController::FailJoin(const JoinResult& failure, const QString& line) {
  RoomLog().LogError(line);
  if (!TryShowKnownJoinErrorPopup(failure)) ColyseusWrapper::Instance()->OnDisconnected.Raise();
}

bool PelmoraRoomController::TryShowKnownJoinErrorPopup(const JoinResult& failure) {
  if (failure.code == VersionMismatchErrorCode) {
    ShowRefusal("Version-Mismatch-Title", "Version-Mismatch-Message", {});
  } else if (failure.code == MaintenanceModeErrorCode) {
    // Closing this notice gives up the match, while the version notice closes with an empty
    // callback.
    ShowRefusal("Maintenance-Mode-Title", "Maintenance-Mode-Message",
                {AppOwner(), &ColyseusManager::GiveUpMatch});
  } else {
    return false;
  }
  return true;
}

void PelmoraRoomController::LeaveAllRooms(bool consented) {
  // Must come first, since ClearRoomHandlers resets _room.
  if (_room) _room->Leave(consented);
  ClearRoomHandlers();
  // Nobody waits for a reconnection any more; should it still bring a room, that is left too.
  StopRoutines();
  // Normally the recovery's callback clears this, but the routine that would call it has just been
  // stopped. Left set, the flag would make each later RecoverWithFreshDecoder return at once.
  _recoveringFromStateCorruption = false;
  // Started after StopRoutines, which would have ended it as well. The member is emptied first, so
  // the watcher does not find its attempt pending and leaves a late room instead of keeping it for
  // the match.
  if (_pendingReconnectTask) Start(WatchForLateReconnect(std::exchange(_pendingReconnectTask, {})));
}
