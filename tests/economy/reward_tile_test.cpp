#include "economy/reveal/generic_reward_item.h"
#include "engine/world.h"
#include "framework/text/language.h"
#include "tests/app/fake_player.h"

namespace {

using RewardTile = SignedInTest;
using Type = GenericRewardType;

// "+N" as the tile writes it, whose sign stays before the number on a right-to-left line.
QString Plus(int amount) { return QString("\u2066+%1\u2069").arg(amount); }

// The long line of a tile counts in Arabic as the glossary does: one and two by the word alone,
// the plural from 3 to 10 and the accusative singular from 11.
TEST_F(RewardTile, ArabicCountsAgreeWithTheirNumber) {
  struct Case {
    Type type;
    int amount;
    QString arabic;
  };
  const Case cases[] = {
      {Type::Gem, 1, "جوهرة واحدة"},
      {Type::Gem, 2, "جوهرتان"},
      {Type::Gem, 3, Plus(3) + "\nجواهر"},
      {Type::Gem, 10, Plus(10) + "\nجواهر"},
      {Type::Gem, 50, Plus(50) + "\nجوهرة"},
      {Type::Box, 1, "صندوق واحد"},
      {Type::Box, 2, "صندوقان"},
      {Type::Box, 5, Plus(5) + "\nصناديق"},
      {Type::Box, 11, Plus(11) + "\nصندوقًا"},
      {Type::Voice, 1, "بطاقة صوت واحدة"},
      {Type::Voice, 2, "بطاقتا صوت"},
      {Type::Voice, 7, Plus(7) + "\nبطاقات صوت"},
      {Type::Voice, 15, Plus(15) + "\nبطاقة صوت"},
      {Type::Shards, 1, "قطعة واحدة"},
      {Type::Shards, 2, "قطعتان"},
      {Type::Shards, 4, "4\nقطع"},
      {Type::Shards, 20, "20\nقطعة"},
      // Gold is not counted.
      {Type::Coins, 1, Plus(1) + "\nالذهب"},
      // After a thousand the noun stays single; the sign stays with the number.
      {Type::Gem, 12500, "\u2067\u2066+12.5\u2069 ألف\u2069\nجوهرة"},
      {Type::Box, 15000, "\u2067\u2066+15\u2069 ألفًا\u2069\nصندوق"},
      {Type::Box, 103, Plus(103) + "\nصناديق"},
  };
  Language::Set(Language::Arabic);
  auto* tile = World::Scene()->Add<GenericRewardItem>();
  for (const Case& test : cases) {
    tile->SetItem({.Amount = test.amount, .RewardType = test.type}, true);
    EXPECT_EQ(tile->amount(), test.arabic) << int(test.type) << " " << test.amount;
  }

  Language::Set(Language::English);
  tile->SetItem({.Amount = 1, .RewardType = Type::Box}, true);
  EXPECT_EQ(tile->amount(), "+1\nBoxes");
  tile->SetItem({.Amount = 12500, .RewardType = Type::Coins}, true);
  EXPECT_EQ(tile->amount(), "+12.5k\nCoins");
}

TEST_F(RewardTile, ACosmeticsDaysAreCountedUnderItsName) {
  const std::pair<int, QString> cases[] = {
      {1, "+يوم واحد"}, {2, "+يومان"}, {7, Plus(7) + " أيام"}, {30, Plus(30) + " يومًا"}};
  Language::Set(Language::Arabic);
  auto* tile = World::Scene()->Add<GenericRewardItem>();
  for (const auto& [days, arabic] : cases) {
    const std::vector<Reward> rewards = ReadRewardItems({{"Cardback_Falcon_4", days}});
    ASSERT_EQ(rewards.size(), 1u);
    tile->SetItem(rewards[0], true);
    EXPECT_TRUE(tile->amount().endsWith('\n' + arabic)) << tile->amount().toStdString();
  }
}

}  // namespace
