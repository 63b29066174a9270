#include <algorithm>

#include "server/rooms/room.h"

namespace server {
namespace {

// A request that is only passed on to everybody, its parameters given names.
struct Relay {
  std::string_view method;
  const char* action;
  std::vector<const char*> fields;
};

const Relay kSocialRelays[] = {
    {"sendAvatarEmoji", "SendAvatarEmoji", {"expression"}},
    {"sendEmoji", "SendEmoji", {"category", "index"}},
    {"sendGift", "SendGift", {"giftID", "receiverIndex"}},
    {"sendInGameMessage", "SendInGameMessage", {"message"}},
    {"sendInstantMessage", "SendInstantMessage", {"englishText", "arabicText"}},
};

const Json& Parameter(const Json& parameters, size_t index) {
  static const Json absent;
  return parameters.is_array() && index < parameters.size() ? parameters[index] : absent;
}

}  // namespace

// Pairs of a kind and an item id. The others see only what the player holds, so an id is taken
// when the player's inventory has it; a room that books nothing takes any of a sensible length.
void Room::SelectItems(User& user, const Json& parameters) {
  constexpr size_t kLongestId = 64;
  for (size_t i = 0; Parameter(parameters, i + 1).is_string(); i += 2) {
    const std::string& id = parameters[i + 1].get_ref<const std::string&>();
    if (id.size() > kLongestId || !Holds(user, id)) continue;
    if (parameters[i] == "marble") user.marbleId = id;
    if (parameters[i] == "character") user.characterId = id;
    if (parameters[i] == "cardback") user.cardbackId = id;
  }
}

void Room::CallMethod(User& user, const std::string& method, const Json& parameters) {
  if (method == "playerAction") {
    PlayAction(user, parameters);
  } else if (method == "setUserReady") {
    SetReady(user);
  } else if (method == "setUserData") {
    // Nothing of it is taken: the token has said who this is, and their profile how they look.
  } else if (method == "setThemeId") {
    SetTheme(user, Parameter(parameters, 0));
  } else if (method == "startFriendlyGame") {
    StartFriendlyMatch(user);
  } else if (method == "setUserItemSelection") {
    Changed();
    SelectItems(user, parameters);
  } else if (method == "requestSeat") {
    RequestSeat(user, Parameter(parameters, 0));
  } else {
    // "requestResync" ends here too: the state that a client holds is always current.
    RelaySocial(user, method, parameters);
  }
}

void Room::RelaySocial(const User& user, const std::string& method, const Json& parameters) {
  const auto relay = std::ranges::find(kSocialRelays, method, &Relay::method);
  if (relay == std::end(kSocialRelays)) return;
  Json data;
  for (size_t i = 0; i < relay->fields.size(); ++i)
    data[relay->fields[i]] = Parameter(parameters, i);
  if (method == "sendInstantMessage" && book_ &&
      !(vetted_ ? vetted_->phrase : book_->IsPhrase(data["englishText"], data["arabicText"]))) {
    return;
  }
  if (method == "sendInGameMessage") {
    // A room that books nothing has no players' records to hold the line to.
    if (book_) {
      data["message"] = vetted_ ? vetted_->chatLine : book_->ChatLine(user.uid, data["message"]);
    }
    if (data["message"] == "") return;
    data["sessionID"] = user.sessionId;
  } else if (SeatOf(user) != kNoSeat) {
    data["senderIndex"] = SeatOf(user);
  } else {
    return;  // A spectator has no seat to show it on.
  }
  // A gift that the table sees in a match that is not friendly counts for the sender's missions.
  if (method == "sendGift" && book_ && !IsFriendly() && phase_ == Phase::PlayingGame &&
      data["giftID"].is_string() && !data["giftID"].get_ref<const std::string&>().empty()) {
    book_->CountGift(user.uid);
  }
  Announce(relay->action, std::move(data));
}

void Room::SetTheme(const User& user, const Json& themeId) {
  constexpr size_t kLongestId = 64;
  if (!IsFriendly() || phase_ != Phase::GettingPlayers || user.sessionId != masterId_ ||
      !themeId.is_string() || themeId.get_ref<const std::string&>().size() > kLongestId ||
      !Holds(user, themeId)) {
    return;
  }
  settings_.options["ThemeId"] = themeId;
  Changed();
  Announce("roomStateChanged", {{"changedState", "themeId"}, {"newThemeId", themeId}});
}

// Once for each match: the room then waits for the seated players' tables, as any room does.
void Room::StartFriendlyMatch(const User& user) {
  if (!IsFriendly() || phase_ != Phase::GettingPlayers || user.sessionId != masterId_ ||
      SeatOf(user) == kNoSeat) {
    return;
  }
  Changed();
  if (match_.Table().board.WinningTeam()) {
    match_ = Match(settings_.complex, /*quick=*/false, random_());
    for (User& member : users_) member.isReady = false;
  }
  phase_ = Phase::LoadingGame;
  waitingSince_ = now_;
  Announce("roomStateChanged", {{"changedState", "serverGameState"}});
}

// Seats of a paid match are never handed on, and nobody changes seats in mid-match.
void Room::RequestSeat(User& user, const Json& wanted) {
  const int previous = SeatOf(user);
  const bool mayMove = settings_.lobbyType == LobbyType::Friendly &&
                       (previous == kNoSeat || phase_ == Phase::GettingPlayers);
  for (int seat = 0; mayMove && seat < rules::kSeats; ++seat) {
    if (wanted != seat || !seats_[seat].ownerId.empty()) continue;
    if (previous != kNoSeat) seats_[previous] = {};
    seats_[seat].ownerId = user.sessionId;
    Changed();
    return AnnounceSeated(user, previous);
  }
  Tell(user, "onDeclinedSeat");
}

}  // namespace server
