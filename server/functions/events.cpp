/*
 * Registers players for timed events, admits them to the events' tables, counts their results on a
 * board and pays its first places. An event is an entry of the catalogue's "Events"; what a player
 * did is kept as two lists of event ids, "RegisteredEvents" in the statistics and "ClaimedEvents"
 * in the private data. RegisterEvent comes before the start, CheckEventSeat and CountForEvent work
 * while the event runs, and ClaimEventReward from its end on.
 */
#include "server/functions/events.h"

#include <charconv>
#include <optional>

#include "server/base/refusal.h"
#include "server/functions/boards.h"
#include "server/functions/boxes.h"
#include "server/functions/functions.h"
#include "server/functions/player.h"
#include "server/functions/season.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoMoney = 212;
constexpr int kNoSuchEvent = 216;
constexpr int kAlreadyDone = 218;
// Only the first three places of a board win.
constexpr std::size_t kWinningPlaces = 3;

// Both ends are excluded: at the exact "StartDate" registration has closed but no seat is given
// yet, and at the exact "EndDate" the reward can already be claimed.
bool IsRunning(const Json& event, std::int64_t now) {
  return Date(event, "StartDate") < now && now < Date(event, "EndDate");
}

// Splits at the dots, so "1.12.3" gives {1, 12, 3}. An empty text, "1..2" and "1.2." fail on an
// empty part, and "1.2b" fails because from_chars stops before the part's end.
std::optional<std::vector<std::int64_t>> ParseVersion(const std::string& text) {
  std::vector<std::int64_t> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t dot = std::min(text.find('.', from), text.size());
    const std::string_view part = std::string_view(text).substr(from, dot - from);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (part.empty() || part.size() > 9 || error != std::errc{} || end != part.data() + part.size())
      return std::nullopt;
    parts.push_back(number);
    if (dot == text.size()) break;
    from = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

Json EventOf(const Call& call) {
  const std::string id = call.form.Required("eventId");
  Json event = FindBy(Child(call.services.database.At("GameData"), "Events"), "EventId", id);
  if (event.is_null()) throw Refusal(kNoSuchEvent, "no such event");
  return event;
}

// Registration is open until the event starts; the fee is taken once.
Json RegisterEvent(const Call& call) {
  Player player = call.Caller();
  const Json event = EventOf(call);
  const std::string id = Text(event, "EventId");
  Json registered = Child(player.Stats(), "RegisteredEvents");
  if (Holds(registered, id)) throw Refusal(kAlreadyDone, "already registered");
  if (call.services.Now() >= Date(event, "StartDate")) {
    throw Refusal(kForbidden, "registration has closed");
  }
  if (!IsForVersion(event, call.form.Get("gameVersion"))) {
    throw Refusal(kForbidden, "this event is not for this version of the game");
  }
  // The fee comes after the checks, so a refused player has paid nothing. A price of 0 or less
  // skips the wallet.
  const std::int64_t price = Integer(event, "Price");
  if (price > 0 && !player.Spend(kGems, price, "event_registration_" + id)) {
    throw Refusal(kNoMoney, "not enough gems");
  }
  if (!registered.is_array()) registered = Json::array();
  registered.push_back(id);
  player.SetStat("RegisteredEvents", registered);
  return {};
}

// The reward of the player's final place, once the event has ended, for one who registered for
// it; a repeat is refused.
Json ClaimEventReward(const Call& call) {
  Player player = call.Caller();
  const Json event = EventOf(call);
  const std::string id = Text(event, "EventId");
  if (call.services.Now() < Date(event, "EndDate")) throw Refusal(kForbidden, "still running");
  if (!Holds(Child(player.Stats(), "RegisteredEvents"), id)) {
    throw Refusal(kForbidden, "not registered for this event");
  }
  Json claimed = player.Private("ClaimedEvents");
  if (Holds(claimed, id)) throw Refusal(kAlreadyDone, "this reward was claimed");
  const std::vector<std::string> leaders = Boards(call.services).Leaders(id, kWinningPlaces);
  const auto place = std::ranges::find(leaders, player.Uid());
  const Json& rewards = Child(event, "Rewards");
  // Places count from 0: the second leader gets rewards[1]. For a player who is not among the
  // leaders the index means nothing, and the test for end() refuses them; a place beyond the
  // listed rewards is refused the same way.
  const auto index = std::size_t(place - leaders.begin());
  if (place == leaders.end() || !rewards.is_array() || index >= rewards.size()) {
    throw Refusal(kNoSuchEvent, "no reward for this place");
  }
  const Json& reward = rewards[index];
  RewardList items;
  items.Add(kCoins, Integer(reward, "CoinsAmount"));
  items.Add(kGems, Integer(reward, "GemsAmount"));
  for (const Json& item : Child(reward, "Items")) {
    items.Add(RequiredText(item, "Id"), Integer(item, "Amount"));
  }
  if (!claimed.is_array()) claimed = Json::array();
  // The claim is noted before the grant, so a repeated call finds the id and stops above.
  claimed.push_back(id);
  player.SetPrivate("ClaimedEvents", claimed);
  return player.Grant(items, "event_leaderbaord_" + id);
}

}  // namespace

Json EventOfTier(const Services& services, const std::string& tierId) {
  for (const Json& event : Child(services.database.At("GameData"), "Events")) {
    if (!FindBy(Child(event, "Tiers"), "Id", tierId).is_null()) return event;
  }
  return nullptr;
}

// The parts compare as numbers: with bounds "1.2" and "1.10" the app "1.9.3" is inside, though as
// text it would sort after "1.10". A longer version follows its own prefix, so a maximum of "1.2"
// shuts out "1.2.1".
bool IsForVersion(const Json& event, const std::string& appVersion) {
  const auto app = ParseVersion(appVersion);
  const auto lowest = ParseVersion(Text(event, "MinVersion"));
  const auto highest = ParseVersion(Text(event, "MaxVersion"));
  return app && lowest && highest && *lowest <= *app && *app <= *highest;
}

void CheckEventSeat(const Services& services, const Player& player, const std::string& tierId,
                    const std::string& appVersion) {
  const Json event = EventOfTier(services, tierId);
  // A tier that no event owns is not this check's concern and passes.
  if (event.is_null()) return;
  if (!IsForVersion(event, appVersion)) throw Refusal(kForbidden, "not for this version");
  if (!IsRunning(event, services.Now())) throw Refusal(kForbidden, "this event is not running");
  if (!Holds(Child(player.Stats(), "RegisteredEvents"), Text(event, "EventId"))) {
    throw Refusal(kForbidden, "register for this event first");
  }
}

// Unlike CheckEventSeat, this refuses nothing: a tier of no event, an unregistered player or an
// event that has ended meanwhile is passed over silently. The time that matters is that of this
// call.
void CountForEvent(Services& services, const Player& player, const MatchCount& count) {
  const Json event = EventOfTier(services, count.tierId);
  const std::string eventId = Text(event, "EventId");
  if (!event.is_null() && !eventId.empty() && IsRunning(event, services.Now()) &&
      Holds(Child(player.Stats(), "RegisteredEvents"), eventId)) {
    Boards(services).Add(eventId, player, count.won);
  }
}

void AddEventFunctions(Services& services) {
  services.functions.Add("RegisterEvent", RegisterEvent);
  services.functions.Add("ClaimEventReward", ClaimEventReward);
}

}  // namespace server
