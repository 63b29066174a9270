/*
 * Runs two kinds of mini-game, a prize wheel and a game of shots, on one record per player and
 * game. A play, a purchase or a claim resolves the id and the active config, takes a copy of the
 * record from DataOf, changes that copy and hands it to Store, so a refusal before Store leaves
 * the stored record as it was. Mission progress arrives from outside through CountForMiniGames,
 * and ClaimMissions turns it into tickets and currency. AddMiniGameFunctions hooks up the calls,
 * the version trigger and the web route, while PointWebGamesAt rewrites the configured addresses.
 */
#include "server/functions/minigames.h"

#include <algorithm>
#include <regex>

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/inventory.h"
#include "server/functions/player.h"
#include "server/services.h"

// The mini-games: registration, the play and its result, the stores and the missions. The server
// keeps every count: it takes the payment of a play and credits its result in one transaction,
// decides the wheel's prizes, and writes the player's node and leaderboard row before it answers.

namespace server {
namespace {

constexpr std::int64_t kHourMs = 3600'000;
// Stands in when a config gives no reset_hours.
constexpr std::int64_t kDefaultResetHours = 24;
// Prizes past the eighth are not drawn: with ten rewards, only indexes 0 to 7 can come up.
constexpr int kWheelSlots = 8;
// A count must match one of these exactly. The check also covers free plays, so a free play that
// asks for 7 is refused, although it would spin once.
const int kSpinCounts[] = {1, 5, 10, 25, 50};
// A flick game's result, as far as the server can bound it: five shots at most.
constexpr std::int64_t kMaxShots = 5;

const Path kDefinitions = "MiniGames/Definitions";

// One plain path segment, or the request is refused before any path is made of it.
std::string MiniGameId(const Call& call) {
  // Compiled once, at the first call. The match must cover the whole id, so "a/b" and an id of 65
  // characters are both refused.
  static const std::regex plain("[A-Za-z0-9_-]{1,64}");
  std::string id = call.form.Required("minigame_id");
  if (!std::regex_match(id, plain)) throw Refusal(kBadRequest, "not a mini-game id");
  return id;
}

// The game comes before the player, so one player has a separate record in each game.
Path PlayerPath(const std::string& id, const std::string& uid) {
  return Path("MiniGames/Data") / id / "Players" / uid;
}

// The definition must be active now; the config must be there.
const Json& ActiveConfig(const Call& call, const std::string& id) {
  // The definition says whether and when a game is on, the config how it plays. They are separate
  // nodes, and a game needs both.
  const Json& definition = Child(Child(call.services.database.At(kDefinitions), "miniGames"), id);
  if (!definition.is_object() || !Flag(definition, "active")) {
    throw Refusal(kNotFound, "no such mini-game");
  }
  const std::int64_t now = call.services.Now();
  const std::int64_t start = Integer(Child(definition, "date_start"), "value");
  const std::int64_t end = Integer(Child(definition, "date_end"), "value");
  // A bound of zero leaves that side open, and both bounds are inclusive: with an end of 1000, the
  // game is on at 1000 and refused at 1001.
  if ((start > 0 && start > now) || (end > 0 && end < now)) {
    throw Refusal(kForbidden, "the mini-game is not on now");
  }
  const Json& config = call.services.database.At(Path("MiniGames/Configs") / id);
  if (!config.is_object()) throw Refusal(kNotFound, "the mini-game has no config");
  return config;
}

// The shape of the config decides the kind of game. An empty array still makes a wheel, which
// Submit then refuses for having no prizes.
bool IsWheel(const Json& config) { return Child(config, "rewards").is_array(); }

// The clamp keeps a period between one hour and 31 days: 0 becomes 1 hour, 1000 becomes 744.
// Without the lower limit, a zero would refill the plays on almost every call.
std::int64_t Period(const Json& config) {
  return std::clamp<std::int64_t>(Integer(config, "reset_hours", kDefaultResetHours), 1, 24 * 31) *
         kHourMs;
}

// A count of plays left and the moment it refills. DataOf replaces the pair as a whole, so unused
// plays do not carry over into the next period.
Json Entry(std::int64_t available, std::int64_t reset) {
  return {{"available", available}, {"reset", MakeDate(reset)}};
}

// The wheel's next stop, drawn by the server-side weights; an even draw without them.
int DrawSlot(Services& services, const Json& config) {
  const Json& rewards = Child(config, "rewards");
  const int slots = int(std::min<size_t>(rewards.size(), kWheelSlots));
  // No prize stands at this index when the list is empty. The value lets FreshData build a record
  // all the same, and Submit checks for an empty list before it looks up a prize.
  if (slots == 0) return 0;
  std::vector<double> weights;
  for (int i = 0; i < slots; ++i) {
    // A negative weight counts as zero, because the distribution accepts none. Weights are
    // relative: 1 and 3 give their slots a quarter and three quarters of the draws.
    weights.push_back(std::max(0.0, Number(rewards[size_t(i)], "Weight")));
  }
  // The distribution needs a positive sum, so weights that are all zero become ones.
  if (std::ranges::all_of(weights, [](double w) { return w <= 0; })) weights.assign(slots, 1);
  return int(std::discrete_distribution<int>(weights.begin(), weights.end())(services.random));
}

// The starting record holds no "progression": a track's entry appears when CountForMiniGames first
// moves it or ClaimMissions looks at it.
Json FreshData(Services& services, const Json& config) {
  const std::int64_t reset = services.Now() + Period(config);
  // A wheel's first stop is drawn before any play and kept in the record; Submit uses it for the
  // first spin.
  Json extra =
      IsWheel(config) ? Json{{"nextRewardIndex", DrawSlot(services, config)}} : Json{{"level", 0}};
  return {{"registered", true},
          {"entries", 0},
          {"free_entry", Entry(Integer(config, "max_free_entries"), reset)},
          {"rewarded_entry", Entry(Integer(config, "max_rewarded_entries"), reset)},
          {"tickets", 0},
          {"currency", 0},
          {"score", 0},
          {"claim_available", false},
          {"extra_data", extra}};
}

// The player's record, made on first use, with any passed period refilled.
Json DataOf(const Call& call, const std::string& id, const Json& config) {
  // This is a copy, and nothing made or refilled here lasts until the caller passes it to Store. A
  // record without the registered flag is replaced as a whole.
  Json data = call.services.database.At(PlayerPath(id, call.uid));
  if (!data.is_object() || !Flag(data, "registered")) data = FreshData(call.services, config);
  const std::int64_t now = call.services.Now();
  for (const auto& [entry, max] : {std::pair{"free_entry", "max_free_entries"},
                                   std::pair{"rewarded_entry", "max_rewarded_entries"}}) {
    const Json& kept = Child(data, entry);
    // The refill sets the count to its maximum instead of adding to it, and the next period starts
    // now, not at the missed reset. With 24 hours, a player who was away for three days gets one
    // refill.
    if (!kept.is_object() || Date(kept, "reset") < now) {
      data[entry] = Entry(Integer(config, max), now + Period(config));
    }
  }
  return data;
}

// Each track's next mission, or none when the track is done.
const Json* CurrentMission(const Json& track, std::int64_t step) {
  // Steps count on through the repeats. With 3 missions and repeats of 1, steps 0 to 5 are valid,
  // step 4 is the second mission again, and step 6 ends the track. A negative repeats makes the
  // track endless.
  const Json& missions = Child(track, "missions");
  if (!missions.is_array() || missions.empty()) return nullptr;
  const auto count = std::int64_t(missions.size());
  const std::int64_t repeats = Integer(track, "repeats");
  if (repeats >= 0 && step >= count * (repeats + 1)) return nullptr;
  return &missions[size_t(step % count)];
}

bool AnyClaimable(const Json& data, const Json& config) {
  for (const auto& [key, track] : Child(config, "progression").items()) {
    const Json& progress = Child(Child(data, "progression"), key);
    const Json* mission = CurrentMission(track, Integer(progress, "step"));
    // The threshold is at least 1, as in ClaimMissions. The two must agree, or claim_available
    // would promise something that a claim does not pay.
    if (mission &&
        Integer(progress, "value") >= std::max<std::int64_t>(1, Integer(*mission, "threshold")))
      return true;
  }
  return false;
}

// Decodes UTF-8 by hand into the units that MiniGameBucket hashes. A character outside ASCII must
// give the same units here as on the client, or the two would disagree on the bucket.
std::vector<std::uint16_t> Utf16(const std::string& text) {
  std::vector<std::uint16_t> units;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell the length of the sequence, and the mask below strips them.
    // For the bytes C3 A9, the length is 2 and C3 leaves 3; the next byte adds its six low bits,
    // which gives E9.
    const int length = byte < 0x80 ? 1 : byte >> 5 == 6 ? 2 : byte >> 4 == 14 ? 3 : 4;
    std::uint32_t point = length == 1 ? byte : byte & (0x3f >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    }
    i += length;
    // A point beyond 16 bits takes two units: 1F600 less 10000 is F600, which splits into D83D and
    // DE00, all in hexadecimal.
    if (point >= 0x10000) {
      point -= 0x10000;
      units.push_back(std::uint16_t(0xd800 + (point >> 10)));
      units.push_back(std::uint16_t(0xdc00 + (point & 0x3ff)));
    } else {
      units.push_back(std::uint16_t(point));
    }
  }
  return units;
}

// The player's row in the first leaderboard's bucket, best scores first by priority.
void WriteLeaderboardRow(const Call& call, const std::string& id, const Json& config,
                         const Json& data) {
  // A game without leaderboards is played without a row. With several, only the first gets one.
  const Json& boards = Child(config, "leaderboards");
  if (!boards.is_object() || boards.empty()) return;
  const auto first = boards.begin();
  // At least one bucket, whatever the config says.
  const int buckets = int(std::max<std::int64_t>(1, Integer(first.value(), "bucket_count", 1)));
  const std::string bucket =
      MiniGameBucket(call.uid, buckets, int(Integer(config, "leaderboard_shift")));
  const Json& profile = Player(call.services, call.uid).MiniProfile();
  const std::int64_t score = Integer(data, "score");
  // The row is keyed by the player, so a later play overwrites it with the new total. The priority
  // is the negated score, which puts 300 ahead of 200 in ascending order.
  call.services.database.Set(
      Path("MiniGames/Data") / id / "Leaderboards" / first.key() / bucket / call.uid,
      {{"display_name", Text(profile, "DisplayName")},
       {"avatar", Text(profile, "AvatarUrl")},
       {"value", score},
       {".priority", -score}});
}

// Writes the record through one place so that claim_available is worked out again from the current
// config each time. The caller's copy gets the flag too.
void Store(const Call& call, const std::string& id, const Json& config, Json& data) {
  data["claim_available"] = AnyClaimable(data, config);
  call.services.database.Set(PlayerPath(id, call.uid), data);
}

// Bounds a number that the client reports: with a maximum of 5, -3 becomes 0 and 9 becomes 5.
std::int64_t PositiveOrZero(const Json& result, std::string_view key, std::int64_t max) {
  return std::clamp<std::int64_t>(Integer(result, key), 0, max);
}

// Pays one play of `spins`: the free entry first, then the advert's, then the tickets.
void PayForPlay(Json& data, bool free, std::int64_t tickets) {
  // Only the caller's copy changes here, and a refusal comes before any change. DataOf has already
  // put both counters in place and refilled them.
  if (free) {
    for (const char* entry : {"free_entry", "rewarded_entry"}) {
      Json& kept = data[entry];
      if (Integer(kept, "available") > 0) {
        kept["available"] = Integer(kept, "available") - 1;
        return;
      }
    }
    throw Refusal(kConflict, "no free play is left");
  }
  // The whole price or nothing: ten spins with seven tickets are refused, not cut to seven.
  if (Integer(data, "tickets") < tickets) throw Refusal(kConflict, "not enough tickets");
  data["tickets"] = Integer(data, "tickets") - tickets;
}

Json Register(const Call& call) {
  // The construction itself matters here, because a Player cannot be made for an account without
  // ProfileStats.
  Player player = call.Caller();
  const std::string id = MiniGameId(call);
  const Json& config = ActiveConfig(call, id);
  // Without this check, a second registration would reset the tickets, the score and the missions,
  // and refill the free plays.
  const Json& kept = call.services.database.At(PlayerPath(id, call.uid));
  // A repeat from a stale cache finds the record as it stands.
  if (kept.is_object() && Flag(kept, "registered")) return Json::object();
  Json data = FreshData(call.services, config);
  Store(call, id, config, data);
  return Json::object();
}

// Takes the payment first, then applies the result by the kind of game. The answer is empty: a
// wheel's stops are left in the record as claimedRewardsIndex, and the totals stand beside them.
Json Submit(const Call& call) {
  Player player = call.Caller();
  const std::string id = MiniGameId(call);
  const Json& config = ActiveConfig(call, id);
  const Json result = ParseJson(call.form.Required("data"));
  // The flag has to be a real boolean, so a result that leaves it out is refused instead of being
  // charged as a paid play.
  if (!result.is_object() || !Child(result, "is_free_entry").is_boolean()) {
    throw Refusal(kBadRequest, "not a result");
  }
  const bool free = Flag(result, "is_free_entry");
  Json data = DataOf(call, id, config);
  Json& extra = data["extra_data"];
  if (!extra.is_object()) extra = Json::object();
  if (IsWheel(config)) {
    const std::int64_t asked = Integer(result, "spinCount", 1);
    if (std::ranges::find(kSpinCounts, asked) == std::end(kSpinCounts)) {
      throw Refusal(kBadRequest, "not a spin count");
    }
    // A free play is one spin, whatever the count says.
    const std::int64_t spins = free ? 1 : asked;
    PayForPlay(data, free, spins);
    const int slots = int(std::min<size_t>(Child(config, "rewards").size(), kWheelSlots));
    // The payment exists only in the local copy at this point, so this refusal costs the player
    // nothing.
    if (slots == 0) throw Refusal(kNotFound, "the wheel has no prizes");
    const std::int64_t next = Integer(extra, "nextRewardIndex");
    // The first spin lands where the previous call, or the fresh record, had already decided. The
    // stop is drawn anew if it is out of range, for instance after the prize list was shortened.
    int stop = next >= 0 && next < slots ? int(next) : DrawSlot(call.services, config);
    Json claimed = Json::array();
    std::vector<RewardItem> prizes;
    for (std::int64_t spin = 0; spin < spins; ++spin) {
      // Later spins are drawn one by one. Ten spins use the stored stop and nine new draws, and
      // one more draw after the loop becomes the stored stop for the next play.
      if (spin > 0) stop = DrawSlot(call.services, config);
      claimed.push_back(stop);
      const Json& prize = Child(config, "rewards")[size_t(stop)];
      prizes.push_back({Text(prize, "Id"), Integer(prize, "Amount")});
    }
    extra["claimedRewardsIndex"] = claimed;
    extra["nextRewardIndex"] = DrawSlot(call.services, config);
    // A wheel's score is its number of spins, so the leaderboard ranks by spins and not by prizes.
    data["score"] = Integer(data, "score") + spins;
    // The prizes of the mini-game's own currency are its own; the rest goes to the wallet.
    std::vector<RewardItem> wallet;
    for (const RewardItem& prize : prizes) {
      if (LowerCase(prize.id) == "minigamecurrency") {
        data["currency"] = Integer(data, "currency") + prize.amount;
      } else {
        wallet.push_back(prize);
      }
    }
    player.Grant(wallet, "mini_game_" + id);
  } else {
    // A game of shots costs one ticket, whatever its result.
    PayForPlay(data, free, 1);
    const std::int64_t shots = PositiveOrZero(result, "total_shots", kMaxShots);
    // Goals cannot exceed shots, and points cannot exceed goals times the most a shot can bring. A
    // report of 3 shots, 5 goals and 450 points counts as 3 goals, and at 100 a shot as 300
    // points.
    const std::int64_t goals = std::min(PositiveOrZero(result, "goals", kMaxShots), shots);
    const std::int64_t perShot =
        std::max<std::int64_t>(1, Integer(config, "max_points_per_shot", 100));
    const std::int64_t points =
        std::min(PositiveOrZero(result, "total_score", INT32_MAX), goals * perShot);
    data["score"] = Integer(data, "score") + points;
    // The next game starts where this one's goals took it, as the server counts them.
    extra["level"] = std::clamp<std::int64_t>(Integer(extra, "level") + goals, 0, INT32_MAX);
  }
  // Counts plays, not spins: fifty spins in one call add 1.
  data["entries"] = Integer(data, "entries") + 1;
  // The score has to be final before these two writes, since the leaderboard row takes it from the
  // same copy.
  Store(call, id, config, data);
  WriteLeaderboardRow(call, id, config, data);
  return Json::object();
}

// Callers use only the id, to name the tickets in a reply. The tickets themselves are added to the
// record, because Player::Grant would file such an id in the inventory.
RewardItem TicketsReward(const std::string& id, std::int64_t amount) {
  return {"Resources_minigames/" + id + "/tickets", amount};
}

// The store, the item and ownership are checked before any payment. Coins and gems leave the
// player's node at once through Spend, while the game's own currency changes in the local copy
// until Store writes it.
Json BuyStoreItem(const Call& call) {
  Player player = call.Caller();
  const std::string id = MiniGameId(call);
  const Json& config = ActiveConfig(call, id);
  const std::int64_t index = ToInteger(call.form.Required("store_index"), -1, INT32_MAX);
  const Json& stores = Child(config, "stores");
  // The negative case goes first, because the cast to size_t below would turn -1 into a huge
  // index.
  if (index < 0 || !stores.is_array() || index >= std::int64_t(stores.size())) {
    throw Refusal(kNotFound, "no such store");
  }
  const Json& store = stores[size_t(index)];
  // The request only names the item; its price, currency and amount come from the config.
  const Json& item = FindBy(Child(store, "items"), "id", call.form.Required("item_id"));
  // An item without a picture is not shown, and so not sold.
  if (!item.is_object() || Text(Child(item, "extra_data"), "img").empty()) {
    throw Refusal(kNotFound, "no such item");
  }
  Json data = DataOf(call, id, config);
  const std::string type = Text(store, "store_type");
  const std::string itemId = Text(item, "id");
  // This floor suits tickets and currency. For other goods the amount is read again below, since
  // there -1 has a meaning that the floor would destroy.
  const std::int64_t amount = std::max<std::int64_t>(1, Integer(item, "amount", 1));
  // Tickets and currency can be bought again and again; an item already in the inventory is
  // refused before it is charged.
  if (type == "Items" && !Inventory(call.services, player).Find(itemId).is_null()) {
    throw Refusal(kConflict, "already owned");
  }
  const std::int64_t price = Integer(item, "price");
  // A price of zero passes and costs nothing. A negative one must stop here: Spend would report
  // success, and subtracting -50 from the game's currency would add 50.
  if (price < 0) throw Refusal(kBadRequest, "no price");
  // 0 charges coins, 1 gems and 3 the game's own currency; any other number is refused.
  switch (Integer(item, "currency")) {
    case 0:
      if (!player.Spend(kCoins, price, "mini_game_store"))
        throw Refusal(kConflict, "not enough coins");
      break;
    case 1:
      if (!player.Spend(kGems, price, "mini_game_store"))
        throw Refusal(kConflict, "not enough gems");
      break;
    case 3:
      if (Integer(data, "currency") < price) throw Refusal(kConflict, "not enough currency");
      data["currency"] = Integer(data, "currency") - price;
      break;
    default:
      throw Refusal(kBadRequest, "not sold for this currency");
  }
  // Each branch answers in the shape that Player::Grant returns, so the client reads one format
  // for all goods.
  Json reply;
  if (type == "Tickets") {
    data["tickets"] = Integer(data, "tickets") + amount;
    reply = {{"Items", Json::array({{{"Id", TicketsReward(id, amount).id}, {"Amount", amount}}})}};
  } else if (type == "Currency") {
    data["currency"] = Integer(data, "currency") + amount;
    reply = {{"Items", Json::array({{{"Id", "minigamecurrency"}, {"Amount", amount}}})}};
  } else {
    // An item's amount is its days, and -1 for good.
    const std::int64_t days = Integer(item, "amount", Inventory::kPermanent);
    // An amount of 30 grants thirty days, while 0 is turned into a permanent grant.
    reply = player.Grant({{itemId, days == 0 ? Inventory::kPermanent : days}}, "mini_game_store");
  }
  // Written last, so that the price in the game's currency and the tickets or currency bought
  // reach the database together.
  Store(call, id, config, data);
  return reply;
}

// Takes as many missions as the saved progress covers. With thresholds of 5, 10 and 5 and a value
// of 18, the first leaves 13, the second 3, and the third stays open with 3 already counted.
Json ClaimMissions(const Call& call) {
  Player player = call.Caller();
  const std::string id = MiniGameId(call);
  const Json& config = ActiveConfig(call, id);
  Json data = DataOf(call, id, config);
  std::int64_t tickets = 0, currency = 0;
  for (const auto& [key, track] : Child(config, "progression").items()) {
    Json& progress = data["progression"][key];
    // Every mission that the progress covers is claimed, one after the other.
    for (const Json* mission = CurrentMission(track, Integer(progress, "step")); mission;
         mission = CurrentMission(track, Integer(progress, "step"))) {
      // The floor of 1 also ends the loop: an endless track whose thresholds were zero would
      // otherwise be claimed forever.
      const std::int64_t threshold = std::max<std::int64_t>(1, Integer(*mission, "threshold"));
      if (Integer(progress, "value") < threshold) break;
      progress["value"] = Integer(progress, "value") - threshold;
      progress["step"] = Integer(progress, "step") + 1;
      const Json& reward = Child(*mission, "reward");
      // A negative reward counts as zero. The key "tickets", in any letter case, adds tickets, and
      // every other key adds currency.
      const std::int64_t value = std::max<std::int64_t>(0, Integer(reward, "value"));
      (LowerCase(Text(reward, "key")) == "tickets" ? tickets : currency) += value;
    }
  }
  data["tickets"] = Integer(data, "tickets") + tickets;
  data["currency"] = Integer(data, "currency") + currency;
  // Kinds with nothing earned are left out, so a claim with no finished mission answers with an
  // empty list and not with a refusal.
  Json items = Json::array();
  if (tickets > 0) items.push_back({{"Id", TicketsReward(id, tickets).id}, {"Amount", tickets}});
  if (currency > 0) items.push_back({{"Id", "minigamecurrency"}, {"Amount", currency}});
  // No track has a covered mission left after the loops, so Store clears claim_available here.
  Store(call, id, config, data);
  return {{"Items", items}};
}

// A change inside the definitions gives them a new version, so that the clients read them again;
// one that writes them whole, or their version, says the version itself.
void StampDefinitions(Services& services) {
  // The trigger's own write goes to this path, which is why `edits` leaves it out: otherwise each
  // new version would call for another. The trigger keeps a reference to the services, which must
  // outlive it.
  const Path version = kDefinitions / "version";
  services.database.AddTrigger([&services, version](std::span<const Path> written) {
    const auto edits = [&](const Path& path) {
      return path != version && kDefinitions.Covers(path);
    };
    // One new version is enough for a batch, however many paths it wrote.
    if (std::ranges::none_of(written, edits)) return;
    // After the definitions are deleted, setting a version would bring the node back with nothing
    // else in it.
    if (services.database.At(kDefinitions).is_null()) return;
    services.database.Set(version, Integer(services.database.At(kDefinitions), "version") + 1);
  });
}

// The web games' pages and pictures, from the content's "web" folder: "minigames/<game>/<file>".
Response ServeWebGame(const Services& services, const Request& request) {
  request.RequireMethod("GET");
  static const std::regex plain("[A-Za-z0-9_-]{1,64}");
  static const std::regex file("[A-Za-z0-9_-]{1,64}\\.(html|js|css|png|svg)");
  // Neither pattern admits a slash, and the second admits a single dot, before the extension, so
  // the path built from them stays inside the game's folder.
  if (request.segments.size() != 2 || !std::regex_match(request.segments[0], plain) ||
      !std::regex_match(request.segments[1], file)) {
    return Response::Error(kNotFound, "no such page");
  }
  // Pages from the web folder; pictures as the content bakes them.
  const std::string& game = request.segments[0];
  const bool picture = request.segments[1].ends_with(".png");
  // Only PNG files come from the art folder; an SVG is read from the web folder, like the pages.
  const auto bytes = ReadFile((picture ? services.options.contentFolder / "art" / "minigames"
                                       : services.options.contentFolder / "web") /
                              game / request.segments[1]);
  if (!bytes) return Response::Error(kNotFound, "no such page");
  const std::string& name = request.segments[1];
  // The last case relies on the `file` pattern, which leaves only .png. An extension added there
  // needs a type here too, or it would be sent as a PNG.
  const std::string type = name.ends_with(".html")  ? "text/html; charset=utf-8"
                           : name.ends_with(".js")  ? "text/javascript; charset=utf-8"
                           : name.ends_with(".css") ? "text/css; charset=utf-8"
                           : name.ends_with(".svg") ? "image/svg+xml"
                                                    : "image/png";
  return {200, *bytes, {{"Content-Type", type}}, {}};
}

}  // namespace

void PointWebGamesAt(Services& services, const std::string& address) {
  // A copy, because the loop below writes to the same nodes that it walks through.
  const Json configs = services.database.At("MiniGames/Configs");
  if (!configs.is_object()) return;
  const std::string origin = address.starts_with("http") ? address : "http://" + address;
  // A page of this server's, as seeded or as pointed at by an earlier start on this machine,
  // which may have listened on another port.
  static const std::regex earlier(
      R"(https?://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]+)?(/minigames/.*))");
  const auto point = [&](const Path& path, const std::string& url) {
    std::smatch own;
    // A path from the root gets the origin in front. A loopback address, with or without a port,
    // keeps only its path, the third group. An address on another host stays as it is.
    const std::string pointed = url.starts_with("/")                  ? origin + url
                                : std::regex_match(url, own, earlier) ? origin + own[3].str()
                                                                      : url;
    // Only a changed address is written, so a start with the same address as before causes no
    // writes.
    if (pointed != url) services.database.Set(path, pointed);
  };
  services.database.Transact([&] {
    for (const auto& [id, config] : configs.items()) {
      for (const char* key :
           {"base_url", "button_image_url", "ticket_image_url", "currency_image_url"}) {
        point(Path("MiniGames/Configs") / id / key, Text(config, key));
      }
      point(Path("MiniGames/Configs") / id / "popup" / "image_url",
            Text(Child(config, "popup"), "image_url"));
    }
  });
}

std::string MiniGameBucket(const std::string& uid, int bucketCount, int shift) {
  std::uint32_t h = 0;
  // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. For "ab"
  // with a shift of 1, h is 98 and then 98 * 31 + 98 + 1 = 3137, which is Bucket_7 of 10.
  for (const std::uint16_t unit : Utf16(uid)) h = h * 31u + unit + std::uint32_t(shift);
  // The cast brings back the sign before the division, which changes the remainder: -7 with 3
  // buckets gives -1, so bucket 1. A count below 1 is raised to 1 to avoid dividing by zero.
  const std::int64_t remainder = std::int64_t(std::int32_t(h)) % std::max(bucketCount, 1);
  return "Bucket_" + std::to_string(remainder < 0 ? -remainder : remainder);
}

// Asks `amount` once per track, with the track's key as the criterion, and leaves the reward to
// ClaimMissions.
void CountForMiniGames(Player& player,
                       const std::function<std::int64_t(const std::string& criterion)>& amount) {
  Services& services = player.Context();
  const Json& games = Child(services.database.At(kDefinitions), "miniGames");
  if (!games.is_object()) return;
  for (const auto& [id, definition] : games.items()) {
    if (!Flag(definition, "active")) continue;
    const Json& config = services.database.At(Path("MiniGames/Configs") / id);
    const Json& tracks = Child(config, "progression");
    if (!tracks.is_object() || tracks.empty()) continue;
    const Path path = PlayerPath(id, player.Uid());
    Json data = services.database.At(path);
    // Only registered players collect progress; unlike DataOf, this makes no record for the
    // others.
    if (!data.is_object() || !Flag(data, "registered")) continue;
    bool moved = false;
    for (const auto& [key, track] : tracks.items()) {
      const std::int64_t added = amount(key);
      // Read through Child, because operator[] would add an entry even for a track that does not
      // move. A finished track takes no more progress.
      if (added <= 0 ||
          !CurrentMission(track, Integer(Child(Child(data, "progression"), key), "step")))
        continue;
      Json& progress = data["progression"][key];
      // The sum stops at the largest 32-bit value.
      progress["value"] = std::min<std::int64_t>(Integer(progress, "value") + added, INT32_MAX);
      if (!progress.contains("step")) progress["step"] = 0;
      moved = true;
    }
    // A game in which no track moved is not written at all.
    if (!moved) continue;
    // The same refresh that Store does, so that the flag rises as soon as a mission is covered.
    data["claim_available"] = AnyClaimable(data, config);
    services.database.Set(path, data);
  }
}

// The route and the trigger hold the services by reference, so the services must outlive both.
void AddMiniGameFunctions(Services& services) {
  services.functions.Add("MiniGamesRegisterUser", Register);
  services.functions.Add("MiniGamesSubmitMiniGame", Submit);
  services.functions.Add("MiniGamesBuyStoreItem", BuyStoreItem);
  services.functions.Add("MiniGamesClaimMissions", ClaimMissions);
  StampDefinitions(services);
  services.router.Add(
      "minigames", [&services](const Request& request) { return ServeWebGame(services, request); });
}

}  // namespace server
