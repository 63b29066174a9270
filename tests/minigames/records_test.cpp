/*
 * Checks how mini-game records are read from JSON and what they answer about themselves: whether a
 * definition is active for this user, what an entry or store holds, which leaderboard comes first,
 * and which ids may stand in a path. Most tests need just the engine, while the criteria test
 * takes the cloud fixture because it loads a player's profile. A common thread is that absent or
 * odd values lead to a fixed fallback instead of an error.
 */
#include "account/player/pelmora_player.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "framework/library/game_version.h"
#include "minigames/mini_game_records.h"
#include "tests/cloud/cloud_fixture.h"

using namespace Pelmora::MiniGames;

namespace {

class MiniGameRecords : public EngineTest {};

// A text that cannot be read is recorded as a failure, and the test goes on with a default
// definition, since a function that returns a value cannot use ASSERT_TRUE.
MiniGameDefinition Definition(const QString& json) {
  const auto definition = FromJsonText<MiniGameDefinition>(json);
  EXPECT_TRUE(definition) << json.toStdString();
  return definition.value_or(MiniGameDefinition{});
}

// Gives no dates, so the version alone decides. The type is in upper case on purpose: the check of
// GetMiniGameType further down relies on it.
QString AtVersion(const QString& minVersion) {
  return R"({"active": true, "miniGame_type": "BASIC", "min_version": ")" + minVersion + R"("})";
}

TEST_F(MiniGameRecords, ADefinitionIsActiveInsideItsWindowOnARecentEnoughApp) {
  // Read from the running app so that the cases around it keep their meaning when the version
  // changes. It must have at least two parts, as parts[1] is used below.
  const QString app = VL_GameVersion::Version().appVersion;
  EXPECT_TRUE(Definition(AtVersion("0.1")).IsActiveForUser());
  EXPECT_TRUE(Definition(AtVersion(app)).IsActiveForUser());
  const QStringList parts = app.split('.');
  EXPECT_EQ(Definition(AtVersion(parts[0] + "." + parts[1])).IsActiveForUser(), true)
      << "1.12 is below 1.12.0";
  EXPECT_FALSE(Definition(AtVersion(app + ".1")).IsActiveForUser());
  EXPECT_FALSE(Definition(AtVersion("99.0")).IsActiveForUser());
  EXPECT_FALSE(Definition(AtVersion("")).IsActiveForUser()) << "a missing version is not enough";
  EXPECT_FALSE(Definition(R"({"active": false, "min_version": "0.1"})").IsActiveForUser());

  const qint64 now = Clock::UnixMs();
  // One definition is moved through the window by changing its dates in milliseconds;
  // IsActiveForUser works from the present values, so nothing has to be read again.
  MiniGameDefinition windowed = Definition(AtVersion("0.1"));
  windowed.date_end.value = now - 1000;
  EXPECT_FALSE(windowed.IsActiveForUser()) << "ended a second ago";
  windowed.date_end.value = 0;
  windowed.date_start.value = now + 1000;
  EXPECT_FALSE(windowed.IsActiveForUser()) << "starts in a second";
  windowed.date_start.value = now - 1000;
  windowed.date_end.value = now + 1000;
  EXPECT_TRUE(windowed.IsActiveForUser());
  EXPECT_EQ(windowed.GetMiniGameType(), MiniGameType::basic) << "the type's case does not count";
  // An unknown type gives no value at all, so a caller has to handle nullopt before using it.
  EXPECT_EQ(Definition(R"({"miniGame_type": "arcade"})").GetMiniGameType(), std::nullopt);
}

// The second range, 0 to 0, can hold only if a statistic that does not exist counts as zero.
const char* kWinsCriteria = R"({"active": true, "min_version": "0.1",
    "criteria": {"Wins": {"min": 10, "max": 100}, "NoSuchField": {"min": 0, "max": 0}}})";

TEST_F(MiniGameRecords, CriteriaLeaveOutEveryoneWhileNobodyIsSignedIn) {
  EXPECT_FALSE(Definition(kWinsCriteria).IsActiveForUser());
}

class MiniGameCriteria : public CloudTest {};

TEST_F(MiniGameCriteria, EveryRangeMustHoldAndAnUnknownStatisticCountsAsZero) {
  const MiniGameDefinition definition = Definition(kWinsCriteria);
  EXPECT_FALSE(definition.IsActiveForUser()) << "no profile is loaded";
  CollectiveProfile profile;
  // Nine is one below the lowest allowed value, and 10 further down is exactly on it, which shows
  // that the minimum is included.
  profile.ProfileStats.Wins = 9;
  PelmoraPlayer::UseProfile(profile, {});
  EXPECT_FALSE(definition.IsActiveForUser());
  // Stats() gives access to the loaded profile itself, so this change reaches the next check
  // without another UseProfile.
  PelmoraPlayer::Stats().Wins = 10;
  EXPECT_TRUE(definition.IsActiveForUser());
  MiniGameDefinition above = definition;
  (*above.criteria)["NoSuchField"] = {1, 5};
  EXPECT_FALSE(above.IsActiveForUser());
}

TEST_F(MiniGameRecords, EntriesStoresAndExtraDataReadSafely) {
  // The odd values are deliberate: a number held as text, an index past the last slot, a list with
  // a word and a 9 in it, and an object where a number is expected.
  const auto data = FromJsonText<BasicMiniGameUserData>(QString(R"({
      "registered": true, "tickets": 3,
      "rewarded_entry": {"available": 0, "reset": {"value": 1}},
      "extra_data": {"level": "4", "nextRewardIndex": 12, "claimedRewardsIndex": [1, "x", 9, 2],
                     "bad": {"a": 1}}})"));
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->free_entry.IsAvailable()) << "a missing free entry has no refill time";
  EXPECT_TRUE(data->rewarded_entry.IsAvailable()) << "its refill time has passed";
  EXPECT_EQ(data->ExtraInteger("level"), 4);
  // The arguments after the key are the fallback, the lowest and the highest allowed value. 12 is
  // above 7, so the fallback 0 comes back and not the nearest limit.
  EXPECT_EQ(data->ExtraInteger("nextRewardIndex", 0, 0, 7), 0) << "outside the wheel";
  EXPECT_EQ(data->ExtraInteger("bad", -1), -1);
  EXPECT_EQ(data->ExtraInteger("missing"), 0);
  // Entries that are no number or lie outside 0 to 7 are dropped one by one, and the rest keep
  // their order.
  EXPECT_EQ(data->ExtraIntegers("claimedRewardsIndex", 0, 7), (std::vector<qint64>{1, 2}));

  const auto store = FromJsonText<MiniGameStore>(QString(R"({"store_type": "items", "items": [
      {"id": "a", "price": 12500, "currency": 3, "extra_data": {"img": "x.png"}}, {"id": "b"}]})"));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetStoreType(), StoreType::Unidentified) << "a store's type is case-sensitive";
  EXPECT_EQ(store->items[0].currency, Item::CurrencyTypes::MiniGameCurrency);
  EXPECT_EQ(store->items[0].Image(), "x.png");
  EXPECT_EQ(store->items[1].Image(), "");
  MiniGameStore items;
  items.store_type = "Items";
  EXPECT_EQ(items.GetStoreType(), StoreType::Items);
}

TEST_F(MiniGameRecords, MapsKeepTheOrderOfTheirKeysAndTheFirstLeaderboardIsTheDefault) {
  // The keys are out of alphabetical order so that a sorting map would be noticed: it would put
  // "mid" before "zeta". The null entry must not spoil the others.
  const auto definitions = FromJsonText<MiniGamesDefinitions>(QString(R"({"version": 3,
      "miniGames": {"zeta": {"active": true, "min_version": "0.1"}, "alpha": null,
                    "mid": {"active": true, "min_version": "0.1"}}})"));
  ASSERT_TRUE(definitions);
  EXPECT_EQ(definitions->GetActive(), (std::vector<QString>{"zeta", "mid"}));
  EXPECT_EQ(JsonText(ToJson(*definitions)).indexOf("zeta") <
                JsonText(ToJson(*definitions)).indexOf("mid"),
            true);

  // "weekly" is written first but sorts after "all", so finding it as the default shows that the
  // written order counts.
  const auto config = FromJsonText<SpinTheWheel::SpinTheWheelMiniGameConfig>(QString(
      R"({"leaderboards": {"weekly": {"bucket_count": 4}, "all": {"bucket_count": 1}},
          "rewards": [{"Id": "Coin", "Amount": 5}], "max_free_entries": 1})"));
  ASSERT_TRUE(config);
  QString id;
  const MiniGameLeaderboardConfig* leaderboard = nullptr;
  ASSERT_TRUE(config->TryGetDefaultLeaderboard(id, leaderboard));
  EXPECT_EQ(id, "weekly");
  EXPECT_EQ(leaderboard->bucket_count, 4);
  // A config without leaderboards must also clear the pointer, which still holds the result of the
  // call above.
  EXPECT_FALSE(MiniGameConfigBase{}.TryGetDefaultLeaderboard(id, leaderboard));
  EXPECT_EQ(leaderboard, nullptr);
}

TEST_F(MiniGameRecords, AnIdOrKeyStandsInAPathOnlyAsOnePlainSegment) {
  EXPECT_EQ(MiniGamePaths::Config("spin-wheel"), "MiniGames/Configs/spin-wheel");
  EXPECT_EQ(MiniGamePaths::Resource("moonshot", "tickets"), "minigames/moonshot/tickets");
  // A bad segment empties the whole path; it is not trimmed or escaped, so callers can test for an
  // empty result. Resource checks both of its parts.
  for (const QString bad : {"", "..", "a/b", "../panel", "a b", "a\\b", "é"}) {
    EXPECT_EQ(MiniGamePaths::Config(bad), "") << bad.toStdString();
    EXPECT_EQ(MiniGamePaths::Resource(bad, "panel"), "") << bad.toStdString();
    EXPECT_EQ(MiniGamePaths::Resource("moonshot", bad), "") << bad.toStdString();
  }
  EXPECT_EQ(MiniGamePaths::Player("g", "u/v"), "");
}

}  // namespace
