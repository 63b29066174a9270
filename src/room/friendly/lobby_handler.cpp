/*
 * Turns the lobby room's JSON messages into a list of friendly rooms that can be joined with this
 * version of the game. JoinLobby subscribes to the lobby room, whose "rooms", "+" and "-" messages
 * replace the list, add or update one room, and remove one. Whole lists and single entries pass
 * through the same Accept, which parses strictly and then filters. Leaving and losing the lobby
 * both end in Forget, which empties the list and drops the subscriptions.
 */
#include "room/friendly/lobby_handler.h"

#include <bit>

#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/rooms/room.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"

namespace {

const VlDebugLogger& Log() {
  static const VlDebugLogger log("[ColyseusLobbyHandler]:");
  return log;
}

// Gives the number only if it is a JSON integer from least to 255: with least 0, 255 passes, while
// 256, -1 and 4.0 give nothing.
std::optional<int> SmallCount(const Json& value, int least) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < least || number > 255) return std::nullopt;
  return static_cast<int>(number);
}

// A key that is absent keeps the default; one of another kind spoils the entry.
bool ReadCount(const Json& object, const char* key, int& into) {
  if (!object.contains(key)) return true;
  const auto count = SmallCount(object[key], 0);
  if (count) into = *count;
  return count.has_value();
}

bool ReadFlag(const Json& object, const char* key, bool& into) {
  if (!object.contains(key)) return true;
  if (!object[key].is_boolean()) return false;
  into = object[key].get<bool>();
  return true;
}

// Unlike a flag or a count, a text may also be null, which counts as absent.
bool ReadText(const Json& object, const char* key, QString& into) {
  if (!object.contains(key) || object[key].is_null()) return true;
  if (!object[key].is_string()) return false;
  into = QString::fromStdString(object[key].get<std::string>());
  return true;
}

std::optional<FriendlyAvailableRoom::Metadata> ParseMetadata(const Json& data) {
  FriendlyAvailableRoom::Metadata metadata;
  // The chain stops at the first bad value. A missing LobbyType stays 0, so such an entry is read
  // on as a friendly room.
  bool good = ReadCount(data, "LobbyType", metadata.LobbyType) &&
              ReadFlag(data, "IsComplexMode", metadata.IsComplexMode) &&
              ReadText(data, "OnlineVersion", metadata.OnlineVersion);
  // Only a friendly room says more of itself.
  if (good && metadata.LobbyType == 0) {
    QString pin;  // Never sent by this server; read only to judge the entry.
    good = ReadCount(data, "PlayerSeats", metadata.PlayerSeats) &&
           ReadFlag(data, "IsVoiceActive", metadata.IsVoiceActive) &&
           ReadFlag(data, "IsPublic", metadata.IsPublic) && ReadText(data, "Password", pin) &&
           ReadText(data, "Creator", metadata.Creator) &&
           ReadFlag(data, "IsStarted", metadata.IsStarted);
  }
  // Some fields may already be filled by now, so a spoiled entry is dropped whole.
  if (!good) return std::nullopt;
  return metadata;
}

}  // namespace

std::optional<FriendlyAvailableRoom> FriendlyAvailableRoom::Parse(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  FriendlyAvailableRoom room;
  // A bad client count falls back to 0, whereas a bad maxClients refuses the entry: 300 clients
  // reads as 0, a maxClients of 300 loses the room.
  if (entry.contains("clients")) room.clients = SmallCount(entry["clients"], -128).value_or(0);
  if (entry.contains("maxClients")) {
    const auto most = SmallCount(entry["maxClients"], 0);
    if (!most) return std::nullopt;
    room.maxClients = *most;
  }
  if (!ReadText(entry, "roomId", room.roomId)) return std::nullopt;
  if (!entry.contains("metadata") || !entry["metadata"].is_object()) return std::nullopt;
  room.metadata = ParseMetadata(entry["metadata"]);
  if (!room.metadata) return std::nullopt;
  return room;
}

int FriendlyAvailableRoom::TakenSeatCount() const {
  // The mask drops bits above seat 3: PlayerSeats 21 (binary 10101) becomes 5 (0101), so two seats
  // are taken.
  return metadata ? std::popcount(static_cast<unsigned>(metadata->PlayerSeats) & 0xFu) : 0;
}

std::optional<FriendlyAvailableRoom> ColyseusLobbyHandler::Accept(const Json& entry) {
  auto room = FriendlyAvailableRoom::Parse(entry);
  if (!room) {
    Log().LogError("Error in parsing room!");
    return std::nullopt;
  }
  // Parse never returns a room without metadata, so it is read here unchecked. A room of another
  // type or version is ordinary and goes without an error in the log.
  if (room->metadata->LobbyType != 0 ||
      room->metadata->OnlineVersion != VL_GameVersion::OnlineVersion) {
    return std::nullopt;
  }
  return room;
}

void ColyseusLobbyHandler::OnRooms(const Json& entries) {
  // Cleared before the check, so a message that is no array leaves the list empty.
  allRooms_.clear();
  if (!entries.is_array()) return;
  for (const Json& entry : entries) {
    if (auto room = Accept(entry)) {
      allRooms_.push_back(std::move(*room));
      // Raised while the list is still filling: a listener sees the rooms up to this one.
      RoomAccepted.Raise();
    }
  }
}

void ColyseusLobbyHandler::OnAdded(const Json& idAndEntry) {
  if (!idAndEntry.is_array() || idAndEntry.size() < 2 || !idAndEntry[0].is_string()) return;
  auto room = Accept(idAndEntry[1]);
  if (!room) return;
  const QString id = QString::fromStdString(idAndEntry[0].get<std::string>());
  // A known room is replaced in place and keeps its position; a new one goes to the end.
  const auto known = std::ranges::find(allRooms_, id, &FriendlyAvailableRoom::roomId);
  if (known != allRooms_.end()) {
    *known = std::move(*room);
  } else {
    allRooms_.push_back(std::move(*room));
  }
}

void ColyseusLobbyHandler::OnRemoved(const Json& roomId) {
  if (!roomId.is_string()) return;
  const QString id = QString::fromStdString(roomId.get<std::string>());
  std::erase_if(allRooms_, [&](const FriendlyAvailableRoom& room) { return room.roomId == id; });
}

void ColyseusLobbyHandler::JoinLobby() {
  // joining_ covers the wait for the answer, lobbyRoom_ the time after it, so a second call never
  // opens a second lobby room.
  if (lobbyRoom_ || joining_) return;
  joining_ = true;
  ColyseusWrapper::Instance()->JoinOrCreateLobbyRoom(Bind([this](std::shared_ptr<Room> room) {
    joining_ = false;
    if (!room) return Failed.Raise();
    lobbyRoom_ = room;
    // Both the message and the leave handlers hang on this component, so destroying it ends them
    // together.
    if (binding_) binding_->Destroy();
    binding_ = Add();
    room->MessageReceived.Subscribe(binding_, [this](const Json& type, const Json& data) {
      if (type == "rooms") OnRooms(data);
      if (type == "+") OnAdded(data);
      if (type == "-") OnRemoved(data);
    });
    room->Left.Subscribe(binding_, [this](int code) { OnLobbyRoomLeave(code); });
    room->Dropped.Subscribe(binding_, [this](int code) { OnLobbyRoomLeave(code); });
    // Last, once the handlers above are in place to hear the first list.
    room->BeginDelivery();
  }));
}

// Its handlers go first, so that the leave that was asked for raises nothing.
void ColyseusLobbyHandler::LeaveLobby() {
  if (!lobbyRoom_) return;
  // Forget clears the member, so this copy keeps the room for the Leave call.
  const std::shared_ptr<Room> room = lobbyRoom_;
  Forget();
  room->Leave(/*consented=*/true);
}

// Outside a room this is how the player hears that the connection is lost. In a room, the room's
// own connection tells of it, even while it is being mended: the same loss told twice would pass
// for a way back that failed, and the room would be given up.
void ColyseusLobbyHandler::OnLobbyRoomLeave(int code) {
  Log().Log(QString("Lobby room left unexpectedly. Code: %1").arg(code));
  // Before Failed is raised, so that its listeners find InLobby false and may join again at once.
  Forget();
  Failed.Raise();
  if (!ColyseusManager::Instance()->Session().InRoom()) {
    ColyseusWrapper::Instance()->OnDisconnected.Raise();
  }
}

void ColyseusLobbyHandler::Forget() {
  lobbyRoom_ = nullptr;
  allRooms_.clear();
  if (binding_) binding_->Destroy();
}
