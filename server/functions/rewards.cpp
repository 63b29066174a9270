/*
 * Answers the calls with which a player collects gifts, coins after a match, level rewards and
 * boxes. The gift handlers first work out what the reward holds, then check and record the claim,
 * and pay last, so an unknown or inactive reward is refused before the player's record changes.
 * Claims are remembered in the player's stats and private data or in the match entry, and waits
 * are measured on the server's clock.
 */
#include "server/base/refusal.h"
#include "server/functions/boxes.h"
#include "server/functions/catalogue.h"
#include "server/functions/matches.h"
#include "server/functions/player.h"
#include "server/functions/rewarded_gifts.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoSuchReward = 216;
constexpr int kAlreadyClaimed = 218;

// Coins from the catalogue's range for the reward. A percentage is taken of `base`.
std::int64_t RollCoins(const Call& call, const std::string& id, std::int64_t base = 0) {
  const Json range = Catalogue(call.services).Reward(id);
  if (range.is_null()) throw Refusal(kNoSuchReward, "no such reward");
  const auto roll =
      call.services.RandomBetween(Integer(range, "Minimum"), Integer(range, "Maximum"));
  // For a range of 20 to 30 and a base of 300, a roll of 25 pays 75; the division drops any
  // fraction. Callers that pass no base get 0 from a percentage range.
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
  // A stored amount of 0 marks the reward as not yet paid. The first claim rolls it from the
  // tier's Reward after a win or its Price after a loss and saves it in the entry, so asking again
  // cannot roll a better one.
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
    // Matches the words anywhere in the id, and the list keeps the full id, so several one-time
    // gifts can exist and are tracked separately.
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
  // Rolling comes first because it refuses an id without a range; UseUp could otherwise have
  // marked it as taken.
  const std::int64_t coins = RollCoins(call, id);
  UseUp(call, player, id);
  player.Earn(kCoins, coins, id);
  return {{"RewardValue", coins}};
}

// The store's two gift slots: each comes back some time after its last claim, and holds what the
// catalogue's record of it says.
struct StoreGift {
  const char* id;
  const char* lastClaim;
  std::int64_t waitMs;
  // Claims granted ahead of the wait are counted down in "DailyClaimCount".
  bool claimsAhead;
};
constexpr std::array kStoreGifts = {
    StoreGift{"Daily_Gift_V3", "LastDailyGift", kDayMs, true},
    StoreGift{"Weekly_Gift_V4", "LastWeeklyGift", 6 * kHourMs, false}};

// Compares ids by their text; null tells ClaimRewardItems to try the other kinds. The pointer
// stays valid because the table lasts as long as the program.
const StoreGift* StoreGiftOf(const std::string& id) {
  const auto gift = std::ranges::find(kStoreGifts, id, &StoreGift::id);
  return gift == kStoreGifts.end() ? nullptr : &*gift;
}

void UseUpStoreGift(const Call& call, Player& player, const StoreGift& gift) {
  const std::int64_t now = call.services.Now();
  const bool due = Date(player.Stats(), gift.lastClaim) + gift.waitMs <= now;
  const std::int64_t ahead = gift.claimsAhead ? Integer(player.Stats(), "DailyClaimCount") : 0;
  if (!due && ahead <= 0) throw Refusal(kAlreadyClaimed, "this gift is not ready");
  // A claim before its time uses up one granted ahead: with a count of 2 it leaves 1. A claim that
  // is due leaves the count alone. Both restart the wait from now.
  if (!due) player.SetStat("DailyClaimCount", ahead - 1);
  player.SetStat(gift.lastClaim, MakeDate(now));
}

RewardList GiftContents(const Json& gifts, const std::string& id) {
  const Json& record = Child(gifts, id);
  if (!record.is_object() || !Flag(record, "Active")) {
    throw Refusal(kNoSuchReward, "this gift is not given now");
  }
  RewardList rewards;
  rewards.Add(kCoins, Integer(record, "CoinsAmount"));
  rewards.Add(kGems, Integer(record, "GemsAmount"));
  for (const Json& item : Child(record, "Items")) {
    rewards.Add(RequiredText(item, "Id"), Integer(item, "Amount"));
  }
  return rewards;
}

Json ClaimRewardItems(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("rewardId");
  if (const StoreGift* gift = StoreGiftOf(id)) {
    const RewardList rewards = GiftContents(Catalogue(call.services).RewardItems(), id);
    UseUpStoreGift(call, player, *gift);
    return player.Grant(rewards, id);
  }
  if (IsRewardedGift(id)) {
    const RewardList rewards = GiftContents(RewardedGifts(call), id);
    const std::string number = id.substr(std::string_view("Rewarded_Gift_").size());
    // "Rewarded_Gift_7" gives 6. An ending that is empty, longer than two characters or not all
    // digits gives -1, which is no place in the row, so the claim is refused; the length limit
    // also keeps std::stoi within range.
    const int index = number.size() < 3 && !number.empty() &&
                              std::ranges::all_of(
                                  number, [](char c) { return std::isdigit(c); })
                          ? std::stoi(number) - 1
                          : -1;
    UseUpRewardedGift(call, player, index);
    return player.Grant(rewards, id);
  }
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
  // Level 1 counts as claimed for a player without the stat. With 3 claimed and 6 reached, the
  // loop gathers levels 4, 5 and 6 into one grant.
  const int claimed = Integer(player.Stats(), "LastClaimedLevelReward", 1);
  const int reached = player.Level();
  RewardList rewards;
  for (int level = claimed + 1; level <= reached; ++level) {
    for (const Json& reward : RewardsForLevel(call.services.database, level)) {
      rewards.Add(Text(reward, "Id"), Integer(reward, "Amount"));
    }
  }
  // Taking the larger value keeps the mark from moving back, which would let levels be paid twice.
  player.SetStat("LastClaimedLevelReward", std::max(claimed, reached));
  return player.Grant(rewards, "levelup_rewards");
}

// Boxes that the catalogue no longer has go too: the client asks until the list is empty.
Json ClaimRewardedMysteryBoxes(const Call& call) {
  Player player = call.Caller();
  RewardList rewards;
  for (const Json& id : Child(player.Stats(), "RewardedMesteryBoxesIDs")) {
    if (id.is_string()) OpenBox(player, Catalogue(call.services).MysteryBox(id), rewards);
  }
  // Cleared after the loop because the loop reads the ids from these stats; an entry that is not
  // text is skipped but removed too.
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
