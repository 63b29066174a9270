// The login calendar's daily claims and the promotional codes. Both are decided here alone: the
// calendar's progress lives in the player's statistics, and the codes are kept out of "GameData",
// which every client reads.

#include "server/base/refusal.h"
#include "server/functions/boxes.h"
#include "server/functions/catalogue.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kCalendarDays = 7;
constexpr int kWrongCode = 211;
constexpr int kCodeInactive = 213;
constexpr int kCodeUsed = 214;
constexpr int kCodeUsedUp = 215;
constexpr int kNoCalendar = 216;
constexpr int kNotDue = 218;
constexpr int kTooManyTries = 429;
constexpr size_t kLongestCode = 64;
// Wrong codes that one player may try in an hour before each further one locks the codes for
// twice as long as the one before, from a second up to a quarter of an hour.
constexpr std::int64_t kFreeWrongTries = 5;
constexpr std::int64_t kFirstLockMs = 1000, kLongestLockMs = 15 * 60 * 1000;
constexpr std::int64_t kTriesForgottenMs = 60 * 60 * 1000;
constexpr auto kSeasonPass = "season_pass";

bool InWindow(const Json& record, std::int64_t now) {
  const Json& start = Child(record, "StartDate");
  const Json& end = Child(record, "EndDate");
  return (start.is_null() || Date(record, "StartDate") <= now) &&
         (end.is_null() || now <= Date(record, "EndDate"));
}

// The first calendar whose dates hold now, as the client picks it.
Json ActiveCalendar(const Services& services) {
  const Json& calendars = Child(services.database.At("GameData"), "SevenDaysLoginDataObjects");
  if (calendars.is_array()) {
    for (const Json& calendar : calendars) {
      if (calendar.is_object() && InWindow(calendar, services.Now())) return calendar;
    }
  }
  throw Refusal(kNoCalendar, "no login calendar is running");
}

// Days one to six hold the one reward that their cell shows; the seventh holds all of its own.
RewardList DayRewards(const Json& calendar, int index) {
  const Json& days = Child(calendar, "SevenDaysLoginRewardData");
  if (!days.is_array() || index >= int(days.size())) {
    throw Refusal(kNoCalendar, "the calendar has no such day");
  }
  RewardList rewards;
  for (const Json& reward : Child(days[size_t(index)], "Data")) {
    rewards.Add(RequiredText(reward, "Id"), Integer(reward, "Amount"));
    if (index < kCalendarDays - 1) break;
  }
  return rewards;
}

// A claim comes a day after the last one, on the server's clock; a new calendar starts over at
// its first day. An advert doubles the day's amounts while the player may still watch one.
Json ClaimSevenDaysRewardItems(const Call& call) {
  Player player = call.Caller();
  const Json calendar = ActiveCalendar(call.services);
  const std::string id = Text(calendar, "Id");
  const Json& stats = player.Stats();
  const bool sameCalendar = Text(stats, "SevenDaysRewardsId") == id;
  const int claimed = sameCalendar ? int(Integer(stats, "LastSevenDaysRewardClaimedIndex")) : 0;
  const std::int64_t now = call.services.Now();
  if (sameCalendar && (claimed >= kCalendarDays || claimed < 0 ||
                       now <= Date(stats, "LastSevenDaysRewardClaimedDate") + kDayMs)) {
    throw Refusal(kNotDue, "today's login gift was claimed");
  }
  RewardList rewards = DayRewards(calendar, claimed);
  if (call.form.Get("watchAds") == "1" && player.CanWatchAd()) {
    player.CountAd();
    for (RewardItem& reward : rewards) reward.amount *= reward.amount > 0 ? 2 : 1;
  }
  player.SetStat("SevenDaysRewardsId", id);
  player.SetStat("LastSevenDaysRewardClaimedIndex", claimed + 1);
  player.SetStat("LastSevenDaysRewardClaimedDate", MakeDate(now));
  return player.Grant(rewards, "ClaimedSevenDays_Day_" + std::to_string(claimed + 1));
}

// Each code is good once for each player, for as many players as its total allows, and within
// its dates. The code is compared as typed. Each player's wrong codes lock them out for longer each
// time, and the accounts of the last day share one allowance of claims by their address blocks,
// so that guessing with fresh accounts gets no further and leaves a share to other newcomers.
// Counts a wrong code against the player, in the same transaction as the answer, which is kept.
Json WrongCode(const Call& call, Player& player, Json tries) {
  const std::int64_t now = call.services.Now();
  if (!tries.is_object() || now - Integer(tries, "At") > kTriesForgottenMs) tries = Json::object();
  const std::int64_t count = Integer(tries, "Count") + 1;
  tries["Count"] = count;
  tries["At"] = now;
  if (count > kFreeWrongTries) {
    const std::int64_t doublings = std::min<std::int64_t>(count - kFreeWrongTries - 1, 20);
    tries["LockedUntil"] = now + std::min(kFirstLockMs << doublings, kLongestLockMs);
  }
  player.SetPrivate("RedeemCodeTries", tries);
  call.status = kWrongCode;
  return {{"error", "wrong code"}};
}

Json ClaimRedeemCode(const Call& call) {
  Player player = call.Caller();
  const Json tries = player.Private("RedeemCodeTries");
  if (Integer(tries, "LockedUntil") > call.services.Now()) {
    throw Refusal(kTooManyTries, "too many wrong codes; try again later");
  }
  if (call.services.accounts.IsNewcomer(call.uid) &&
      !call.services.throttles.newcomersCodes.Take(call.address, call.services.Now())) {
    throw Refusal(kTooManyTries, "too many codes were tried; try again later");
  }
  const std::string code = call.form.Get("code");
  const Json& codes = call.services.database.At("RedeemCodes");
  const bool plausible = !code.empty() && code.size() <= kLongestCode && codes.is_array();
  const Json& record = plausible ? FindBy(codes, "Id", code) : codes;
  if (!plausible || !record.is_object()) return WrongCode(call, player, tries);
  if (!InWindow(record, call.services.Now())) throw Refusal(kCodeInactive, "code not active");
  Json used = player.Private("RedeemedCodes");
  if (Holds(used, code)) throw Refusal(kCodeUsed, "already used");
  Json uses = call.services.database.At("Private/RedeemCodeUses");
  const std::int64_t count = Integer(uses, code);
  const Json& total = Child(record, "TotalLimit");
  if (total.is_number() && count >= total.get<std::int64_t>()) {
    throw Refusal(kCodeUsedUp, "the code is used up");
  }

  // The reply keeps the code's order: a season pass listed first tells the client to open it.
  Json items = Json::array();
  for (const Json& reward : Child(record, "Rewards")) {
    const std::string id = RequiredText(reward, "Id");
    if (id != kSeasonPass) {
      const Json granted = player.Grant({{id, Integer(reward, "Amount")}}, "Redeem_Code");
      for (const Json& item : granted["Items"]) items.push_back(item);
      continue;
    }
    const Json season = Catalogue(call.services).ActiveSeason();
    if (season.is_null()) throw Refusal(kCodeInactive, "no season is running");
    Json passes = Child(player.Stats(), "PurchasedSeasonPasses");
    if (!passes.is_array()) passes = Json::array();
    if (!Holds(passes, Text(season, "Id"))) passes.push_back(Text(season, "Id"));
    player.SetStat("PurchasedSeasonPasses", passes);
    items.push_back({{"Id", kSeasonPass}, {"Amount", 1}});
  }
  if (!used.is_array()) used = Json::array();
  used.push_back(code);
  player.SetPrivate("RedeemedCodes", used);
  if (!uses.is_object()) uses = Json::object();
  uses[code] = count + 1;
  call.services.database.Set("Private/RedeemCodeUses", uses);
  return {{"Items", items}};
}

}  // namespace

void AddDailyGiftFunctions(Services& services) {
  services.functions.Add("ClaimSevenDaysRewardItems_V2", ClaimSevenDaysRewardItems);
  services.functions.Add("ClaimRedeemCode", ClaimRedeemCode);
}

}  // namespace server
