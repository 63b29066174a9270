/*
 * Tests the catalogue's rules on small hand-made data, then checks the shipped seed database for
 * consistency. The first group fills the empty catalogue of SignedInTest and asks it about
 * versions, seasons, names, sales and boxes. The second, built on SeedTest, parses the seed files
 * and compares them with the catalogue types, the shipped art and each other, so an edit to the
 * seed that breaks a reference fails here.
 */
#include <QRegularExpression>

#include "economy/rewards.h"
#include "engine/files.h"
#include "engine/json.h"
#include "framework/library/game_version.h"
#include "game/looks/unlockables.h"
#include "tests/app/fake_player.h"

namespace {

using CatalogueTest = SignedInTest;

TEST_F(CatalogueTest, VersionsCompareByComponent) {
  using Order = std::partial_ordering;
  // Components compare as numbers, so 1.10 is above 1.9 and 1.02 equals 1.2, and a missing third
  // component ranks below a 0. Text with one component, five components, a letter, a sign or
  // nothing at all is unordered, so neither less nor greater holds for it.
  const struct {
    const char *a, *b;
    Order order;
  } cases[] = {
      {"1.2", "1.2.0", Order::less},      {"1.10", "1.9", Order::greater},
      {"1.02", "1.2", Order::equivalent}, {"1", "1.0", Order::unordered},
      {"1.x", "1.0", Order::unordered},   {"1.0", "1.0.0.0.0", Order::unordered},
      {"", "1.0", Order::unordered},      {"1.-1", "1.0", Order::unordered},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(CompareVersions(c.a, c.b) == c.order) << c.a << ' ' << c.b;
}

// A season must have started before now and end after now; both limits are exclusive. The version
// limits are inclusive: MaxVersion is the app's own version throughout, and "first" has it as its
// minimum too.
TEST_F(CatalogueTest, TheFirstRunningSeasonIsTheActiveOne) {
  const auto add = [&](const QString& id, const QString& minVersion, qint64 start, qint64 end) {
    SeasonPassData& season = catalogue.SeasonPasses.emplace_back();
    season.Id = id;
    season.MinVersion = minVersion;
    season.MaxVersion = VL_GameVersion::Version().appVersion;
    season.StartDate = FromNow(start);
    season.EndDate = FromNow(end);
  };
  add("starts this instant", "0.1", 0, kDay);
  add("ends this instant", "0.1", -kDay, 0);
  add("for a later app", "99.0", -1, 1);
  // "soon" does not parse as a version, so it compares as unordered and the season is left out.
  add("unreadable", "soon", -1, 1);
  EXPECT_FALSE(catalogue.ActiveSeasonPass());

  add("first", VL_GameVersion::Version().appVersion, -1, 1);
  add("second", "0.1", -1, 1);
  EXPECT_EQ(catalogue.ActiveSeasonPass()->Id, "first");
  // Rewards are found by the active season's Id, not by position, so an entry for "second" does
  // not serve "first".
  catalogue.SeasonPassesRewards.emplace_back().Id = "second";
  EXPECT_FALSE(catalogue.ActiveSeasonPassRewards());
  catalogue.SeasonPassesRewards.emplace_back().Id = "first";
  EXPECT_EQ(catalogue.ActiveSeasonPassRewards()->Id, "first");
}

TEST_F(CatalogueTest, ReservedNamesCatchEveryCapitalisation) {
  // An empty name is refused even when the list of reserved names is empty.
  EXPECT_TRUE(catalogue.IsNameReserved(""));
  EXPECT_FALSE(catalogue.IsNameReserved("Admin"));
  catalogue.ReservedPlayerNames = {"admin"};
  EXPECT_TRUE(catalogue.IsNameReserved("AdMiN"));
}

TEST_F(CatalogueTest, ASaleRoundsTheAmountUp) {
  // The amount is divided by the discount and rounded up: 1000 / 0.3 is 3333.3, which gives 3334.
  // At 0.995 the amount still grows to 1006 but no badge is shown. A discount of 0 leaves the 1000
  // as it is.
  const struct {
    int amount;
    float discount;
    int delivered;
    bool badge;
  } cases[] = {{1000, 0.8f, 1250, true},
               {1000, 0.3f, 3334, true},
               {1000, 0.995f, 1006, false},
               {1000, 0, 1000, true}};
  for (const auto& c : cases) {
    InAppPurchase pack;
    pack.Amount = c.amount;
    pack.Discount = c.discount;
    EXPECT_EQ(pack.DiscountedAmount(), c.delivered);
    EXPECT_EQ(pack.HasDiscount(), c.badge);
  }
}

TEST_F(CatalogueTest, ABoxSummarisesItsDrops) {
  const auto box = FromJsonText<MysteryBoxData>(QString(R"({"Price": 200,
      "RolledDrops": [{"MinAmount": 5, "MaxAmount": 10}, {"MinAmount": 3, "MaxAmount": 20}],
      "ExtraDrops": [{"Id": "Coins", "MinAmount": 90}, {"Id": "Gems", "MinAmount": 5}]})"));
  // The minimum is the lowest MinAmount of the rolled drops and the maximum their highest
  // MaxAmount, even from different drops. The 5 gems against a price of 200 are 2.5 percent, which
  // comes out as 2; the coins do not count.
  EXPECT_EQ(box->MinShardsAmount(), 3);
  EXPECT_EQ(box->MaxShardsAmount(), 20);
  EXPECT_EQ(box->GemsPercentage(), 2);
}

// The seed as the server publishes it, but for its dates, which all become 1.
class SeedTest : public EngineTest {
 protected:
  // Any quoted text that starts with @ is replaced, quotes included, by the bare number 1 before
  // parsing. A file that is missing or does not parse ends in value() on an empty result, so the
  // test fails at once.
  static Json Seed(const QString& node) {
    QString text = ReadFile(Content::Path("seed/database/" + node + ".json")).value();
    return ParseJson(text.replace(QRegularExpression(R"("@[^"]*")"), "1")).value();
  }

  // Must stay above `catalogue`, which is parsed from it during construction.
  const Json seed = Seed("GameData");
  const GameData catalogue = FromJson<GameData>(seed).value();
  const Unlockables& art = Unlockables::Shipped();
};

TEST_F(SeedTest, HoldsEveryKeyAndNoMisspeltOne) {
  // Parsing drops keys that the types do not know, so writing the catalogue back shows the
  // difference. The first loop finds top-level keys that the seed lacks; the second finds any path
  // in the seed, at any depth, that did not survive the round trip.
  const Json rewritten = ToJson(catalogue);
  for (const auto& [key, value] : rewritten.items()) EXPECT_TRUE(seed.contains(key)) << key;
  const Json leaves = seed.flatten();
  for (const auto& [path, value] : leaves.items()) {
    EXPECT_TRUE(rewritten.contains(Json::json_pointer(path))) << path;
  }
}

TEST_F(SeedTest, SellsExactlyTheCosmeticsThatShip) {
  // Relies on the kinds being numbered without gaps from 0 up to Frame. A kind added after Frame
  // would not be checked until this limit is moved.
  for (int value = 0; value <= static_cast<int>(Stats::Type::Frame); ++value) {
    const auto kind = static_cast<Stats::Type>(value);
    int position = 0;
    for (const Item& item : catalogue.Items.OfKind(kind)) {
      const Stats* stats = art.FindStatsObjectByType(position, kind);
      ASSERT_TRUE(stats) << qPrintable(item.Id);
      EXPECT_EQ(stats->Id, item.Id);
      EXPECT_EQ(stats->index, item.Index);
      // The first item of each kind must be a default one. The increment sits in the left operand,
      // so it runs for every item.
      EXPECT_TRUE(position++ > 0 || item.IsDefault) << qPrintable(item.Id);
    }
    // `position` is now the number of items sold, so art found there would be a cosmetic that the
    // catalogue does not list.
    EXPECT_FALSE(art.FindStatsObjectByType(position, kind));
  }
}

TEST_F(SeedTest, GrantsOnlyWhatExists) {
  // Wrapping both files in one array lets a single loop cover them; their paths then start with /0
  // and /1.
  const Json leaves = Json::array({seed, Seed("LevelRewards")}).flatten();
  // Matches the end of a path that names something granted, such as /1/Level5/0/Id or a listing's
  // ItemId. A new kind of list that grants items must be added here, or its ids go unchecked.
  const QRegularExpression grant(R"((RewardId|ThemeId|(Listings|SeasonPasses)/\d+/ItemId|)"
                                 R"((/Items|Data|Contents|Drops|Level\d+|Otherwise)/\d+/Id)$)");
  for (const auto& [path, value] : leaves.items()) {
    if (!grant.match(QString::fromStdString(path)).hasMatch()) continue;
    const QString id = FromJson<QString>(value).value();
    const auto rewards = ConsumeRewardItems(std::vector<RewardItem>{{id, 1}});
    ASSERT_EQ(rewards.size(), 1) << path;
    // Only rewards of type Item have to be in the catalogue; for the others it is enough that the
    // id turns into exactly one reward.
    EXPECT_TRUE(rewards[0].RewardType != GenericRewardType::Item ||
                catalogue.Items.FindItemWithId(id))
        << path;
  }
}

TEST_F(SeedTest, TheGuidedMatchEndsOnboardingEvenWhenLost) {
  const int needed = catalogue.GetExperieceForLevel(catalogue.UnlockLevels.StartTutorial - 2);
  const auto tier = std::ranges::find(catalogue.Tiers, Tier::Type::Onboarding, &Tier::TierType);
  ASSERT_NE(tier, catalogue.Tiers.end());
  // The smaller of the two payouts is compared, so the level is reached whatever the result of the
  // match.
  EXPECT_GE(std::min(tier->WinExperience, tier->LoseExperience), needed);
}

// Whoever a seeded post is from is a seeded player, shown under the name of their profile; the
// administrators whose posts are styled apart are among them, with a welcome in both languages.
TEST_F(SeedTest, ChatPostsComeFromSeededPlayersUnderTheirNames) {
  const Json players = Seed("Users-V2");
  // Gives an empty name for an unknown player and for one without a DisplayName, which is what the
  // check on administrators below looks for.
  const auto nameOf = [&](const std::string& uid) {
    if (!players.contains(uid)) return std::string();
    return players.at(uid).at("ProfileData").at("MiniProfile").value("DisplayName", "");
  };
  const Json chats = Seed("Chat-Threads");
  std::map<std::string, int> posts;
  for (const auto& [chat, messages] : chats.items()) {
    // The live chats keep a history; the threads' nodes are laid out otherwise.
    if (!chat.starts_with("Messages_V3/")) continue;
    for (const auto& [id, message] : messages.at("History").items()) {
      const std::string uid = message["UserId"];
      EXPECT_EQ(message["DisplayName"], nameOf(uid)) << chat << " " << id << " from " << uid;
      ++posts[uid];
    }
  }
  for (const QString& admin : catalogue.PrevUsers) {
    EXPECT_NE(nameOf(admin.toStdString()), "") << qPrintable(admin);
    // Indexing the map gives 0 for an administrator who has no posts, so the check fails with the
    // name instead of throwing.
    EXPECT_GE(posts[admin.toStdString()], 2) << qPrintable(admin);
  }
}

}  // namespace
