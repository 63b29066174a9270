/*
 * Checks how reward ids turn into rewards, and how cosmetics are looked up by id or number. The
 * same lists go through the claim reader and the offer readers, which differ in the ids they
 * accept and in that a claim also adds to the player's inventory.
 */
#include "economy/rewards.h"

#include "game/looks/unlockables.h"
#include "tests/app/fake_player.h"

namespace {

using RewardsTest = SignedInTest;
using Type = GenericRewardType;

// Looks at the first reward only; an id that was refused leaves the list empty and gives no type.
std::optional<Type> TypeOf(const std::vector<Reward>& rewards) {
  return rewards.empty() ? std::nullopt : std::optional(rewards[0].RewardType);
}

TEST_F(RewardsTest, OffersReadIdsMoreStrictlyThanClaims) {
  // Claims accept other letter cases, as in "COIN", where offers want the exact id. "Shards_Box"
  // is a box in spite of its beginning. "Marble_Missing_9" is an item although no such marble
  // exists, while "Frame_Short" lacks a part and is refused.
  const struct {
    const char* id;
    std::optional<Type> claim, offer, firstTimeOffer;
  } cases[] = {
      {"Coins", Type::Coins, Type::Coins, Type::Coins},
      {"COIN", Type::Coins, {}, {}},
      {"Coins_Bonus", {}, {}, {}},
      {"season_pass", Type::SeasonPass, Type::SeasonPass, {}},
      {"SEASON_PASS", Type::SeasonPass, {}, {}},
      {"pelmora_no_ads_5", {}, Type::NoAds, {}},
      {"Shards_Box", Type::Box, Type::Box, Type::Box},
      {"shards_0", Type::Shards, {}, {}},
      {"marble_Solid_0", Type::Item, {}, {}},
      {"Marble_Missing_9", Type::Item, Type::Item, Type::Item},
      {"Shards", {}, {}, {}},
      {"Shards_x", {}, {}, {}},
      {"Shards_6", {}, {}, {}},
      {"Resources", {}, {}, {}},
      {"Frame_Short", {}, {}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<RewardItem> items = {{c.id, 1}};
    EXPECT_EQ(TypeOf(ConsumeRewardItems(items)), c.claim) << c.id;
    EXPECT_EQ(TypeOf(ReadOfferRewards(items)), c.offer) << c.id;
    EXPECT_EQ(TypeOf(ReadFirstTimeOfferRewards(items)), c.firstTimeOffer) << c.id;
  }
}

TEST_F(RewardsTest, OnlyAClaimFillsTheInventory) {
  const std::vector<RewardItem> items = {
      {"legendary_box", 2}, {"?", 1}, {"Shards_5", 9}, {"Resources_Star", 1}, {"Gift_Dates_2", 7}};
  // A reference to the player's own inventory, so it shows what the claim adds later.
  const PlayerInventory& inventory = player.inventory.emplace();
  ReadOfferRewards(items);
  EXPECT_FALSE(inventory.ContainsItem("Gift_Dates_2"));

  const auto rewards = ConsumeRewardItems(items);
  // Five ids give four rewards, as "?" is dropped and the rest keep their order.
  ASSERT_EQ(rewards.size(), 4);
  EXPECT_EQ(rewards[0].graphicIndex, 2);
  EXPECT_EQ(rewards[1].ShardType, ShardType::Frames);
  EXPECT_EQ(rewards[1].Amount, 9);
  EXPECT_EQ(rewards[2].Id, "Star");
  EXPECT_EQ(rewards[3].ItemStats->Id, "Gift_Dates_2");
  // The amount of 7 became the item's days.
  EXPECT_EQ(inventory.GetItem("Gift_Dates_2")->EndDate, FromNow(7 * kDay));
}

TEST_F(RewardsTest, OnlyWhatAMatchNeedsFallsBackToItsDefault) {
  const Unlockables& all = Unlockables::Shipped();
  EXPECT_EQ(all.FindStatsObjectWithId("Battleground_Missing_9")->Id, "Battleground_Normal_0");
  EXPECT_EQ(all.Find<CharacterStats>(99)->Id, "Character_Male_0");
  for (const char* id : {"Marble_Missing_9", "battleground_Normal_0", "Bundle_A_0", ""}) {
    EXPECT_FALSE(all.FindStatsObjectWithId(id)) << id;
  }
  EXPECT_FALSE(all.FindStatsObjectByType(-1, Stats::Type::Cardback));
}

}  // namespace
