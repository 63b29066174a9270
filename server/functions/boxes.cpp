/*
 * Sells mystery boxes for gems and gives free ones, chosen at random by the catalogue's chances.
 * Both handlers settle the cost or the claim first, then have OpenBox roll the contents into a
 * RewardList, and book that list with a single Grant whose result is the reply. Bought boxes raise
 * a counter in the player's stats that the threshold claim checks and sets back to zero.
 */
#include "server/functions/boxes.h"

#include <numeric>
#include <random>

#include "server/base/refusal.h"
#include "server/functions/catalogue.h"
#include "server/functions/functions.h"
#include "server/functions/rewarded_gifts.h"
#include "server/functions/season.h"
#include "server/services.h"

// Mystery boxes sold for gems, and the free one that every tenth purchase earns.

namespace server {
namespace {

constexpr int kNotEnoughGems = 212;
constexpr int kNoSuchBox = 216;
constexpr int kNotDue = 218;
// Bought boxes beyond this count make the next box free.
constexpr std::int64_t kBoxesBeforeFree = 8;

// A box on sale: one the catalogue has, with a price.
Json BoxOnSale(const Call& call, const std::string& id) {
  Json box = Catalogue(call.services).MysteryBox(id);
  // A box priced at 0 or less counts as not on sale, so Spend is not reached with such a price.
  if (box.is_null() || Integer(box, "Price") <= 0) throw Refusal(kNoSuchBox, "no such box");
  return box;
}

Json BuyMysteryBox(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("mysteryBoxId");
  const Json box = BoxOnSale(call, id);
  const std::string reason = "mystery_box_" + id;
  // Payment comes before the counters and the roll, so a refused purchase neither counts towards a
  // free box nor opens anything.
  if (!player.Spend(kGems, Integer(box, "Price"), reason)) {
    throw Refusal(kNotEnoughGems, "not enough gems");
  }
  player.AddToStat("CurrentMysteryBoxes", 1);
  player.AddToStat("TotalPurchasedMysteryBoxes", 1);
  RewardList rewards;
  OpenBox(player, box, rewards);
  return player.Grant(rewards, reason);
}

// Which box is given free: by the catalogue's chances, the first box when none has one.
Json FreeBox(const Call& call) {
  const Json& boxes = Child(call.services.database.At("GameData"), "MysteryBoxes");
  // These point into the database's own tree, so nothing may write to the catalogue until the
  // chosen box is copied out by the return.
  std::vector<const Json*> candidates;
  std::vector<double> chances;
  for (const Json& box : boxes) {
    if (Text(box, "Id").empty()) continue;
    candidates.push_back(&box);
    // Negative chances become 0, as discrete_distribution needs weights of 0 or more. They are
    // relative and need not add up to 100: 30 and 10 give 75% and 25%.
    chances.push_back(std::max(0.0, Number(box, "FreePercentage")));
  }
  if (candidates.empty()) throw Refusal(kNoSuchBox, "there are no boxes");
  if (std::accumulate(chances.begin(), chances.end(), 0.0) <= 0) return *candidates.front();
  std::discrete_distribution<size_t> pick(chances.begin(), chances.end());
  return *candidates[pick(call.services.random)];
}

Json ClaimFreeMysteryBox(const Call& call) {
  Player player = call.Caller();
  const std::string kind = call.form.Required("id");
  if (kind == "Daily") {
    // The last place of the free gifts' row.
    UseUpRewardedGift(call, player, RewardedGiftCount(call));
  } else if (kind == "Threshold") {
    // A count of 8 is refused and 9 passes. The claim then sets the count to 0, so purchases past
    // the ninth are not carried over: 12 becomes 0, not 3.
    if (Integer(player.Stats(), "CurrentMysteryBoxes") <= kBoxesBeforeFree) {
      throw Refusal(kNotDue, "not enough boxes were bought");
    }
    player.SetStat("CurrentMysteryBoxes", 0);
    player.SetStat("LastFreeMysteryBoxTime", MakeDate(call.services.Now()));
  } else {
    throw Refusal(kNoSuchBox, "this free box is not given here");
  }
  const Json box = FreeBox(call);
  RewardList rewards;
  OpenBox(player, box, rewards);
  Json reply = player.Grant(rewards, "mystery_box_free");
  // The caller named only a kind of free box, so the reply has to say which box was drawn.
  reply["MysteryBoxId"] = Text(box, "Id");
  return reply;
}

}  // namespace

// Only positive amounts merge: adding 50 and then 20 of one id leaves one line of 70, while a
// following -1 gets a second line. Zero adds no line.
void RewardList::Add(const std::string& id, std::int64_t amount) {
  if (amount == 0) return;
  const auto line = std::find_if(begin(), end(), [&](const RewardItem& item) {
    return item.id == id && item.amount > 0 && amount > 0;
  });
  (line == end() ? emplace_back(RewardItem{id, 0}) : *line).amount += amount;
}

void OpenBox(Player& player, const Json& box, RewardList& rewards) {
  if (!box.is_object()) return;
  Services& services = player.Context();
  // Counted before the roll, so a box that yields no rewards still counts.
  CountAction(player, {"Box", Text(box, "Id")});
  const auto amountOf = [&](const Json& drop) {
    return services.RandomBetween(Integer(drop, "MinAmount"), Integer(drop, "MaxAmount"));
  };
  const Json& drops = Child(box, "RolledDrops");
  std::vector<double> chances;
  // One chance per drop, zeros included, keeps the picked index in step with the drops' own
  // positions.
  for (const Json& drop : drops) chances.push_back(std::max(0.0, Number(drop, "Percentage")));
  if (std::accumulate(chances.begin(), chances.end(), 0.0) > 0) {
    std::discrete_distribution<size_t> pick(chances.begin(), chances.end());
    // Rolls are independent, so the same drop can come up again; Add then sums its shards into one
    // line.
    for (int roll = 0; roll < Integer(box, "RollsAmount"); ++roll) {
      const Json& drop = drops[pick(services.random)];
      rewards.Add("Shards_" + std::to_string(Integer(drop, "Type")), amountOf(drop));
    }
  }
  // Extra drops are given once each, whatever the number of rolls and even when no shard drop has
  // a chance.
  for (const Json& drop : Child(box, "ExtraDrops")) rewards.Add(Text(drop, "Id"), amountOf(drop));
}

void AddBoxFunctions(Services& services) {
  services.functions.Add("BuyMysteryBox", BuyMysteryBox);
  services.functions.Add("ClaimFreeMysteryBox", ClaimFreeMysteryBox);
}

}  // namespace server
