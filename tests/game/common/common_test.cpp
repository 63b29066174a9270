#include <gtest/gtest.h>

#include "game/common/card_names.h"
#include "game/common/season_levels.h"

namespace {

// Where the level sizes change from 123 to 184 to 246, and the skip's price from 50 to 60 to 80.
TEST(SeasonLevels, TheBandsMeetWhereTheLevelSizesAndTheSkipPricesChange) {
  const struct {
    std::int64_t experience;
    int level, price;
  } cases[] = {
      {-40, 0, 50},   {0, 0, 50},     {122, 0, 50},   {123, 1, 50},
      {1475, 11, 50}, {1476, 12, 60}, {3315, 21, 60}, {3316, 22, 80},
      {5037, 28, 80}, {5038, 29, 80}, {5284, 30, 80},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::SeasonLevel(c.experience), c.level) << c.experience;
    EXPECT_EQ(common::SeasonSkipPrice(c.experience), c.price) << c.experience;
  }
  for (const int level : {0, 1, 11, 12, 21, 22, 29}) {
    EXPECT_EQ(common::SeasonLevel(common::SeasonLevelStart(level)), level);
    EXPECT_EQ(common::SeasonLevel(common::SeasonLevelStart(level + 1) - 1), level);
  }
  EXPECT_EQ(common::SeasonBandStart(1475), 0);
  EXPECT_EQ(common::SeasonBandStart(2000), 1476);
  EXPECT_EQ(common::SeasonBandStart(9000), 3316);
}

// Each of the thirteen values has its words in both languages, one and many; no other value has.
TEST(CardNames, EveryValueIsNamedInBothLanguagesAndNoOtherIs) {
  for (int value = 1; value <= 13; ++value) {
    for (const bool plural : {false, true}) {
      const common::CardWords* words = common::CardNameOf(value, plural);
      ASSERT_NE(words, nullptr) << value;
      EXPECT_FALSE(words->english.empty()) << value;
      // Arabic letters take two bytes in UTF-8, each starting above ASCII.
      ASSERT_FALSE(words->arabic.empty()) << value;
      EXPECT_GE(static_cast<unsigned char>(words->arabic[0]), 0xD8) << value;
    }
  }
  EXPECT_EQ(common::CardNameOf(1)->english, "Ace");
  EXPECT_EQ(common::CardNameOf(13, true)->english, "Kings");
  EXPECT_EQ(common::CardNameOf(11)->arabic, "الشب");
  EXPECT_EQ(common::CardNameOf(0), nullptr);
  EXPECT_EQ(common::CardNameOf(14, true), nullptr);
}

}  // namespace
