// The three-day gift for young accounts that look likely to leave. Whether a player qualifies,
// which day it is and whether that day is due are all read off the player's statistics and the
// server's clock; the client only says which bundle it picked.

#include <ctime>

#include "server/base/refusal.h"
#include "server/functions/boxes.h"
#include "server/functions/functions.h"
#include "server/functions/player.h"
#include "server/remote_config.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNotDue = 218;
constexpr int kNotOffered = 219;
constexpr int kNoSuchBundle = 216;
constexpr int kLastDay = 2;
constexpr std::int64_t kYoungAccountMs = 10 * kDayMs;
// The estimate: a player who has played nothing yet is at the top of the band that is offered
// the gift, and each game played lowers it, down to the floor.
constexpr int kUntriedRisk = 70;
constexpr int kRiskPerGame = 5;
constexpr int kLowestRisk = 10;
constexpr int kLowestOffered = 40;
constexpr int kHighestOffered = 70;

std::string DayText(std::int64_t unixMs) {
  const std::time_t seconds = unixMs / kSecondMs;
  std::tm day{};
  gmtime_r(&seconds, &day);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return text;
}

std::int64_t AccountAge(const Call& call) {
  return call.services.Now() - Integer(call.services.accounts.Describe(call.uid), "createdAt");
}

// The record in the statistics, made on the first question while the account is young, from its
// second day on: nobody is leaving on the day they came. An account on its first day, or an older
// one, gets an empty record, which offers nothing, and nothing is stored for it.
Json ChurnRecord(const Call& call, Player& player) {
  const Json& kept = Child(player.Stats(), "ChurnData");
  if (!Text(kept, "Dum_Date").empty()) return kept;
  const std::int64_t age = AccountAge(call);
  if (age < kDayMs || age >= kYoungAccountMs) {
    return {{"Dum_Date", ""}, {"TOTAL", 0}, {"percentage", 0}};
  }
  const std::int64_t games = std::max<std::int64_t>(0, Integer(player.Stats(), "Games"));
  const std::int64_t risk = std::max<std::int64_t>(
      kLowestRisk, kUntriedRisk - kRiskPerGame * std::min<std::int64_t>(games, kUntriedRisk));
  const Json record = {
      {"Dum_Date", DayText(call.services.Now())}, {"TOTAL", games}, {"percentage", risk}};
  player.SetStat("ChurnData", record);
  return record;
}

Json GetChurnData(const Call& call) {
  Player player = call.Caller();
  return ChurnRecord(call, player);
}

// The day of this claim, 0 to 2, once the player may claim at all.
int DueDay(const Call& call, Player& player) {
  const std::int64_t percentage = Integer(ChurnRecord(call, player), "percentage");
  if (percentage < kLowestOffered || percentage > kHighestOffered) {
    throw Refusal(kNotOffered, "the gift is not offered to this player");
  }
  const Json& stats = player.Stats();
  const std::int64_t first = Date(stats, "FirstChurnClaimedDate");
  const std::int64_t now = call.services.Now();
  if (first == 0) {
    if (AccountAge(call) >= kYoungAccountMs) throw Refusal(kNotOffered, "the account is too old");
    return 0;
  }
  const std::int64_t day = (now - first) / kDayMs;
  if (day < 0 || day > kLastDay) throw Refusal(kNotDue, "the three days are over");
  if (now - Date(stats, "LastChurnClaimedDate") <= kDayMs) {
    throw Refusal(kNotDue, "today's gift was claimed");
  }
  return static_cast<int>(day);
}

// A day past the catalogue's last uses the last.
const Json& DayEntry(const Json& days, int day) {
  if (!days.is_array() || days.empty()) throw Refusal(kNoSuchBundle, "no gift is set up");
  return days[std::min<size_t>(size_t(day), days.size() - 1)];
}

int Segment(const Call& call) {
  try {
    return static_cast<int>(std::stod(Text(RemoteConfig(call.services.database), "ChurnSegment")));
  } catch (const std::exception&) {
    return 0;
  }
}

// Segment 0 picks one of three boxes, all alike; any other picks one of the day's bundles.
RewardList DayRewards(const Call& call, int day) {
  const Json& catalogue = call.services.database.At("GameData");
  const bool boxes = Segment(call) == 0;
  const Json& entry =
      DayEntry(Child(catalogue, boxes ? "ChurnMysteryRewards" : "ChurnBundleRewards"), day);
  const Json* bundle = &entry;
  if (!boxes) {
    const Json& bundles = Child(entry, "DataObject");
    const std::string picked = call.form.Get("bundleIndex");
    std::int64_t index = -1;
    try {
      index = std::stoll(picked);
    } catch (const std::exception&) {
    }
    if (!bundles.is_array() || index < 0 || index >= std::int64_t(bundles.size())) {
      throw Refusal(kNoSuchBundle, "no such bundle");
    }
    bundle = &bundles[size_t(index)];
  }
  RewardList rewards;
  for (const Json& reward : Child(*bundle, "Data")) {
    rewards.Add(RequiredText(reward, "Id"), Integer(reward, "Amount"));
  }
  return rewards;
}

Json ClaimChurnRewardItems(const Call& call) {
  Player player = call.Caller();
  const int day = DueDay(call, player);
  const RewardList rewards = DayRewards(call, day);
  const std::int64_t now = call.services.Now();
  if (Date(player.Stats(), "FirstChurnClaimedDate") == 0) {
    player.SetStat("FirstChurnClaimedDate", MakeDate(now));
  }
  player.SetStat("LastChurnClaimedDate", MakeDate(now));
  player.SetStat("LastChurnClaimedIndex", day);
  return player.Grant(rewards, "Churn_Day" + std::to_string(day + 1) + "_Claimed");
}

}  // namespace

void AddChurnFunctions(Services& services) {
  services.functions.Add("GetChurnData", GetChurnData);
  services.functions.Add("ClaimChurnRewardItems", ClaimChurnRewardItems);
}

}  // namespace server
