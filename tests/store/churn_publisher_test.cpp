#include <gtest/gtest.h>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "store/publisher/sorvane_plus_redeem_popup.h"

namespace {

struct Line {
  GenericRewardType type;
  int graphic;
  int amount;
  bool operator==(const Line&) const = default;
};

// What the popup lists for perks of these catalogue codes.
std::vector<Line> Lines(const std::vector<std::vector<RewardItem>>& contents,
                        const std::vector<QString>& codes) {
  auto catalogue = std::make_shared<GameData>();
  for (size_t i = 0; i < contents.size(); ++i) {
    catalogue->SorvanePlusItems.push_back({"plus_" + QString::number(i), contents[i]});
  }
  Catalogue::Current = catalogue;
  SorvaneConnect::InventoryDTO inventory;
  for (const QString& code : codes) inventory.items.push_back({"id-" + code, code, code});
  std::vector<Line> lines;
  for (const Reward& reward : SorvanePlusRedeemPopup::RewardsOf(inventory)) {
    lines.push_back({reward.RewardType, reward.graphicIndex, reward.Amount});
  }
  Catalogue::Current = nullptr;
  return lines;
}

using enum GenericRewardType;

TEST(ChurnPublisherPerks, OneLineForEachKindOfReward) {
  const struct {
    std::vector<std::vector<RewardItem>> contents;
    std::vector<QString> codes;
    std::vector<Line> expected;
  } cases[] = {
      // Two perks of coins add up; a code the catalogue lacks adds nothing.
      {{{{"Coins", 100}}, {{"Coins", 50}}}, {"plus_0", "plus_1", "plus_9"}, {{Coins, 0, 150}}},
      // Boxes of different kinds keep their own lines.
      {{{{"Rare_Box", 1}}, {{"Normal_Box", 2}, {"Rare_Box", 1}}},
       {"plus_0", "plus_1"},
       {{Box, 1, 2}, {Box, 0, 2}}},
      // A permanent item stays permanent; days add up.
      {{{{"Frame_Pearl_3", -1}}, {{"Frame_Pearl_3", 7}}}, {"plus_0", "plus_1"}, {{Item, 0, -1}}},
      {{{{"Frame_Pearl_3", 7}}}, {"plus_0", "plus_0"}, {{Item, 0, 14}}},
      // An item that no catalogue record names is left out.
      {{{{"Frame_Nothing_99", 7}, {"RemoveAds", 1}}}, {"plus_0", "plus_0"}, {{RemoveAds, 0, 1}}},
  };
  for (const auto& test : cases) EXPECT_EQ(Lines(test.contents, test.codes), test.expected);
}

}  // namespace
