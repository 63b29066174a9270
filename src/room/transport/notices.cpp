/*
 * Turns a server message into an event or into a call on one of the managers. DispatchNotice
 * unwraps the action and its data, Dispatch picks a handler by the action's name, and the handler
 * converts the data, checks it where needed and acts. The bool that comes back says only whether
 * the data was usable, so a notice with no effect, such as one from a blocked sender or one that
 * finds no game, still counts as handled. False makes DispatchNotice log the drop.
 */
#include "room/transport/notices.h"

#include "game/game_manager.h"
#include "game/rules/turns.h"
#include "game/seats/player_utilities.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"
#include "room/transport/pelmora_room_controller.h"

BOOST_DESCRIBE_STRUCT(PlayerActionMessage, (),
                      (turnCount, actionList, originalCardIndex, senderId, takenCardIndex))

namespace {

struct ServerMessage {
  QString action;
  Json dataObject;
  RECORD(ServerMessage, action, dataObject)
};

struct HandThrown {
  int turnCount = 0;
  int seat = 0;
  std::vector<int> cards;  // Deck indices.
  RECORD(HandThrown, turnCount, seat, cards)
};

struct MasterChanged {
  QString userId;
  RECORD(MasterChanged, userId)
};

bool IsSeat(int index) { return index >= 0 && index < rules::kSeats; }
bool IsSeatOrNone(int index) { return index == -1 || IsSeat(index); }

// These arrive as a number or as its text.
std::optional<int> Integer(const Json& data, const char* key) {
  if (!data.contains(key)) return std::nullopt;
  if (!data[key].is_string()) return FromJson<int>(data[key]);
  bool ok = false;
  // The flag tells a real 0 from a failed conversion: "12" yields 12, while "12 min" yields
  // nothing.
  const int number = FromJson<QString>(data[key])->toInt(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

// Each handler says whether its payload made sense.
template <class Payload>
bool Pass(const Json& data, const Event<const Payload&>& event) {
  const auto payload = FromJson<Payload>(data);
  if (payload) event.Raise(*payload);
  return payload.has_value();
}

template <class Payload>
bool PassUnlessBlocked(const Json& data, const Event<const Payload&>& event) {
  const auto payload = FromJson<Payload>(data);
  // The seat is checked first, so that the block lookup is asked only about seats that exist.
  if (!payload || !IsSeat(payload->senderIndex)) return false;
  // A blocked sender's message is swallowed but still returns true, since false would have it
  // logged as malformed.
  if (!PlayerUtilities::IsSeatBlockedByLocalPlayer(payload->senderIndex)) event.Raise(*payload);
  return true;
}

bool OnGift(const Json& data) {
  const auto gift = FromJson<SendGiftData>(data);
  if (!gift || !IsSeat(gift->senderIndex) || !IsSeatOrNone(gift->receiverIndex)) return false;
  const bool toEveryone = gift->receiverIndex == SendGiftData::kEveryone;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    // A gift to everyone is raised once for each seat but the sender's, any other only for its
    // receiver. With four seats, a gift from seat 1 to everyone would be raised for 0, 2 and 3,
    // and one to seat 2 just once.
    if (toEveryone ? seat != gift->senderIndex : seat == gift->receiverIndex) {
      RoomEvents::GiftReceived.Raise({gift->giftID, seat, gift->senderIndex});
    }
  }
  return true;
}

bool OnPlayerSeated(const Json& data) {
  const auto change = FromJson<PlayerSeatChangedMessage>(data);
  if (!change || !IsSeat(change->playerIndex) || !IsSeatOrNone(change->previousPlayerIndex)) {
    return false;
  }
  ColyseusWrapper::onPlayerSeated.Raise(*change);
  // Whoever takes a seat no longer watches, so the spectator event follows the seat event for the
  // same user.
  RoomEvents::SpectatorWent.Raise(change->userId);
  return true;
}

bool OnUserLeft(const Json& data) {
  const auto change = FromJson<PlayerSeatChangedMessage>(data);
  // -1 is accepted, so that a user without a seat can leave too.
  if (!change || !IsSeatOrNone(change->playerIndex)) return false;
  ColyseusManager::Instance()->OnPlayerLeftRoom(*change);
  return true;
}

bool OnMasterChanged(const Json& data) {
  const auto change = FromJson<MasterChanged>(data);
  if (change) ColyseusManager::Instance()->OnMasterChanged(change->userId);
  return change.has_value();
}

// A seat whose hand this device is not shown throws it as the room says.
bool OnHandThrown(const Json& data) {
  const auto thrown = FromJson<HandThrown>(data);
  if (!thrown || !IsSeat(thrown->seat) || std::ssize(thrown->cards) > rules::kLargestHand)
    return false;
  if (GameManager* game = GameManager::Instance()) {
    game->ReceiveThrownHand(thrown->turnCount, thrown->seat, thrown->cards);
  }
  return true;
}

bool OnGameWon(const Json& data) {
  const std::optional<int> team = Integer(data, "winningTeamParity");
  // An absent or unreadable value is an empty optional, which equals neither 0 nor 1. This one
  // test refuses it as well, so *team below has a value.
  if (team != 0 && team != 1) return false;
  if (GameManager* game = GameManager::Instance()) game->ForceGameOver(*team);
  return true;
}

bool OnClosing(PelmoraRoomController& controller, const Json& data) {
  const std::optional<int> minutes = Integer(data, "minutesRemaining");
  // Noted before the minutes are looked at: a notice without them is reported as malformed, yet a
  // later close still shows the server-restarted popup.
  controller.NoteShutdownWarning();
  if (minutes) RoomEvents::MaintenanceAnnounced.Raise(*minutes);
  return minutes.has_value();
}

bool Dispatch(PelmoraRoomController& controller, const QString& action, const Json& data) {
  if (action == "onDrawCards") return Pass(data, ColyseusWrapper::onDrawCards);
  if (action == "onPlayerAction") return Pass(data, ColyseusWrapper::onPlayerAction);
  if (action == "onPlayerSeated") return OnPlayerSeated(data);
  if (action == "onUserLeft") return OnUserLeft(data);
  if (action == "onMasterChanged") return OnMasterChanged(data);
  if (action == "onGameWon") return OnGameWon(data);
  if (action == "onHandThrown") return OnHandThrown(data);
  if (action == "onRoomClosingForMaintenance") return OnClosing(controller, data);
  if (action == "SendAvatarEmoji") return PassUnlessBlocked(data, RoomEvents::AvatarEmojiReceived);
  if (action == "SendInGameMessage") return Pass(data, RoomEvents::ChatReceived);
  if (action == "SendGift") return OnGift(data);
  if (action == "SendInstantMessage")
    return PassUnlessBlocked(data, RoomEvents::InstantMessageReceived);
  if (action == "SendEmoji") return PassUnlessBlocked(data, RoomEvents::EmojiReceived);

  ColyseusManager& manager = *ColyseusManager::Instance();
  if (action == "roomStateChanged") {
    if (!data.is_object()) return false;
    const auto text = [&data](const char* key) {
      // A field that cannot be read becomes empty text instead of rejecting the notice, so one of
      // the two may be left out.
      return FromJson<QString>(data.value(key, Json())).value_or(QString());
    };
    manager.OnRoomStateChanged(text("changedState"), text("newThemeId"));
  } else if (action == "onDeclinedSeat") {
    manager.OnDeclinedSeat();
  } else if (action == "onStuckSpectatorKicked") {
    manager.OnDisconnected();
  } else if (action == "onForceResync") {
    // The argument is the one that ResumeMatch fills with its reseat flag; no seat was asked for
    // here.
    manager.OnReconnected(false);
  } else if (action == "onForceHardReconnect") {
    // Requests that arrive while a recovery is running are ignored there, so a repeated notice
    // does not start a second one.
    controller.RecoverWithFreshDecoder("Server requested a room-wide hard reconnect");
  } else {
    // Falls through to true, so an unknown action gets this warning and not the malformed error as
    // well.
    RoomLog().LogWarning("Unrecognised serverMessage " + action);
  }
  return true;
}

}  // namespace

void DispatchNotice(PelmoraRoomController& controller, const Json& message) {
  const auto notice = FromJson<ServerMessage>(message);
  if (!notice || !Dispatch(controller, notice->action, notice->dataObject)) {
    RoomLog().LogError("Dropped a malformed serverMessage " + (notice ? notice->action : ""));
  }
}
