#include "server/base/refusal.h"
#include "server/functions/catalogue.h"
#include "server/functions/matches.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoSuchReward = 216;
constexpr int kAlreadyClaimed = 218;

// Amounts of one id are added up, in the order in which the ids first came. An item given for good
// has a negative amount, and a line of its own.
class RewardList : public std::vector<RewardItem> {
 public:
  void Add(const std::string& id, std::int64_t amount) {
    if (amount == 0) return;
    const auto line = std::find_if(begin(), end(), [&](const RewardItem& item) {
      return item.id == id && item.amount > 0 && amount > 0;
    });
    (line == end() ? emplace_back(RewardItem{id, 0}) : *line).amount += amount;
  }
};

// Coins from the catalogue's range for the reward. A percentage is taken of `base`.
std::int64_t RollCoins(const Call& call, const std::string& id, std::int64_t base = 0) {
  const Json range = Catalogue(call.services).Reward(id);
  if (range.is_null()) throw Refusal(kNoSuchReward, "no such reward");
  const auto roll =
      call.services.RandomBetween(Integer(range, "Minimum"), Integer(range, "Maximum"));
  return Flag(range, "Percentage") ? base * roll / 100 : roll;
}

// A repeat is answered with the same amount, and pays nothing.
std::int64_t ClaimAfterMatch(const Call& call, Player& player, const std::string& id) {
  const bool won = id == "Double_Coins";
  Entry entry = Entry::Of(player);
  if (entry.tierId != call.form.Required("tierId") || !entry.booked ||
      entry.result != (won ? Entry::Result::kWon : Entry::Result::kLost)) {
    throw Refusal(kNoSuchEntry, "no match ended that way");
  }
  if (entry.adReward == 0) {
    const Json tier = Catalogue(call.services).Tier(entry.tierId);
    entry.adReward = RollCoins(call, id, Integer(tier, won ? "Reward" : "Price"));
    entry.Save(player);
    player.Earn(kCoins, entry.adReward, id);
    player.CountAd();
  }
  return entry.adReward;
}

// Refuses a reward that is not due, and notes that this one was taken.
void UseUp(const Call& call, Player& player, const std::string& id) {
  const std::int64_t now = call.services.Now();
  if (id == "Daily_Gift") {
    if (now < Date(player.Stats(), "LastDailyGift") + kDayMs) {
      throw Refusal(kAlreadyClaimed, "today's gift was claimed");
    }
    player.SetStat("LastDailyGift", MakeDate(now));
  } else if (id == "Watch_Ad") {
    if (!player.CanWatchAd()) throw Refusal(kAlreadyClaimed, "no advertisements are left for now");
    player.CountAd();
  } else if (id.find("One_Time_Gift") != id.npos) {
    Json claimed = player.Private("OneTimeGifts");
    if (Holds(claimed, id)) throw Refusal(kAlreadyClaimed, "this gift was claimed");
    claimed.push_back(id);
    player.SetPrivate("OneTimeGifts", claimed);
  } else {
    throw Refusal(kNoSuchReward, "this reward is not claimed here");
  }
}

Json ClaimReward(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("rewardId");
  if (id == "Double_Coins" || id == "Minimize_Losses") {
    return {{"RewardValue", ClaimAfterMatch(call, player, id)}};
  }
  const std::int64_t coins = RollCoins(call, id);
  UseUp(call, player, id);
  player.Earn(kCoins, coins, id);
  return {{"RewardValue", coins}};
}

// TODO(store): the store's daily and weekly gifts, which hold more than coins.
Json ClaimRewardItems(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("rewardId");
  RewardList rewards;
  rewards.Add("Coins", RollCoins(call, id));
  UseUp(call, player, id);
  return player.Grant(rewards, id);
}

const Json& RewardsForLevel(const Database& database, int level) {
  const Json& own = database.At("LevelRewards/ByLevel/Level" + std::to_string(level));
  return own.is_null() ? database.At("LevelRewards/Otherwise") : own;
}

Json ClaimLevelUpReward(const Call& call) {
  Player player = call.Caller();
  const int claimed = Integer(player.Stats(), "LastClaimedLevelReward", 1);
  const int reached = player.Level();
  RewardList rewards;
  for (int level = claimed + 1; level <= reached; ++level) {
    for (const Json& reward : RewardsForLevel(call.services.database, level)) {
      rewards.Add(Text(reward, "Id"), Integer(reward, "Amount"));
    }
  }
  player.SetStat("LastClaimedLevelReward", std::max(claimed, reached));
  return player.Grant(rewards, "levelup_rewards");
}

void OpenBox(Services& services, const Json& box, RewardList& rewards) {
  const auto amountOf = [&](const Json& drop) {
    return services.RandomBetween(Integer(drop, "MinAmount"), Integer(drop, "MaxAmount"));
  };
  const Json& drops = Child(box, "RolledDrops");
  std::vector<double> chances;
  for (const Json& drop : drops) chances.push_back(std::max(0.0, Number(drop, "Percentage")));
  if (std::accumulate(chances.begin(), chances.end(), 0.0) > 0) {
    std::discrete_distribution<size_t> pick(chances.begin(), chances.end());
    for (int roll = 0; roll < Integer(box, "RollsAmount"); ++roll) {
      const Json& drop = drops[pick(services.random)];
      rewards.Add("Shards_" + std::to_string(Integer(drop, "Type")), amountOf(drop));
    }
  }
  for (const Json& drop : Child(box, "ExtraDrops")) rewards.Add(Text(drop, "Id"), amountOf(drop));
}

// Boxes that the catalogue no longer has go too: the client asks until the list is empty.
Json ClaimRewardedMysteryBoxes(const Call& call) {
  Player player = call.Caller();
  RewardList rewards;
  for (const Json& id : Child(player.Stats(), "RewardedMesteryBoxesIDs")) {
    if (id.is_string()) OpenBox(call.services, Catalogue(call.services).MysteryBox(id), rewards);
  }
  player.SetStat("RewardedMesteryBoxesIDs", nullptr);
  return player.Grant(rewards, "mystery_box_rewarded");
}

}  // namespace

void AddRewardFunctions(Services& services) {
  services.functions.Add("ClaimReward", ClaimReward);
  services.functions.Add("ClaimRewardItems", ClaimRewardItems);
  services.functions.Add("ClaimLevelUpReward", ClaimLevelUpReward);
  services.functions.Add("ClaimRewardedMysteryBox_V2", ClaimRewardedMysteryBoxes);
}

}  // namespace server
