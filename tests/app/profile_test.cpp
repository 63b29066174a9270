/*
 * Tests the rules on the player's profile: levels, waiting times for rewards, flags, season passes
 * and the device list. Each test changes the profile or catalogue of SignedInTest and asks the
 * record what it now allows. Time limits are tested to the millisecond, which needs a clock that
 * stands still between setting a date and reading it.
 */
#include "app/game_statics.h"
#include "base/social/device_fingerprint.h"
#include "game/seats/player_basic_info.h"
#include "tests/app/fake_player.h"

namespace {

class ProfileTest : public SignedInTest {
 protected:
  // Makes a record that is in force for any app version from 0.1 to 99.0 and ends in one day. The
  // start date is left at its default.
  template <class Record>
  static void AddRunning(std::vector<Record>& records, const QString& id) {
    Record& record = records.emplace_back();
    record.Id = id;
    record.MinVersion = "0.1";
    record.MaxVersion = "99.0";
    record.EndDate = FromNow(kDay);
  }

  ProfileStats& stats = player.profile.ProfileStats;
};

TEST_F(ProfileTest, LevelsFollowTheTableForEverybody) {
  stats.Experience = 450;
  // With an empty experience table everyone is at level 1, whatever their experience.
  EXPECT_EQ(stats.Level(), 1);
  EXPECT_EQ(stats.LevelProgress(), 0);

  catalogue.LevelsExperience = {100, 300, 600};
  const struct {
    int experience, level;
    float progress;
    // Progress counts from the last threshold: 450 lies between 300 and 600, so it is 150 of 300,
    // or 0.5, at level 3. Past the end of the table the level stays at 4 and the bar stays full.
    const char* text;
  } cases[] = {{0, 1, 0, "0/100"},
               {100, 2, 0, "0/200"},
               {450, 3, 0.5, "150/300"},
               {600, 4, 1, "300/300"},
               {9000, 4, 1, "300/300"}};
  for (const auto& c : cases) {
    PlayerMiniProfile other;
    other.Experience = stats.Experience = c.experience;
    EXPECT_EQ(stats.Level(), c.level);
    EXPECT_EQ(other.Level(), c.level);
    EXPECT_EQ(stats.LevelProgress(), c.progress);
    EXPECT_EQ(stats.LevelProgressText(), c.text);
  }
}

TEST_F(ProfileTest, TheThirdAdWaitsThreeHours) {
  stats.AdsWatched = 1;
  // kDay / 8 is three hours. One millisecond short of that is enough after one ad but not after
  // two; after exactly three hours the third is allowed.
  stats.LastAdTime = FromNow(-kDay / 8 + 1);
  EXPECT_TRUE(stats.CanWatchAd());
  stats.AdsWatched = 2;
  EXPECT_FALSE(stats.CanWatchAd());
  stats.LastAdTime = FromNow(-kDay / 8);
  EXPECT_TRUE(stats.CanWatchAd());
}

TEST_F(ProfileTest, ACalendarGivesSevenDaysAndANewOneStartsOver) {
  AddRunning(catalogue.SevenDaysLoginDataObjects, "spring");
  // Exactly one day after a claim is still too early; a millisecond more is enough. After day 7
  // nothing is left in the same calendar, while a stored id other than the running "spring" can be
  // claimed at once.
  const struct {
    const char* calendar;
    int claimed;
    qint64 since;
    bool claimable;
  } cases[] = {{"spring", 3, kDay, false},
               {"spring", 3, kDay + 1, true},
               {"spring", 7, 9 * kDay, false},
               {"winter", 7, 0, true}};
  for (const auto& c : cases) {
    stats.SevenDaysRewardsId = c.calendar;
    stats.LastSevenDaysRewardClaimedIndex = c.claimed;
    stats.LastSevenDaysRewardClaimedDate = FromNow(-c.since);
    EXPECT_EQ(stats.CanClaimeLastSevenDaysReward(), c.claimable) << c.calendar << c.claimed;
  }
  // The stats still name "winter" from the last case, so the getter gives 0 for the running
  // calendar although 7 is stored.
  EXPECT_EQ(stats.LastSevenDaysRewardClaimedIndexGetter(), 0);
}

TEST_F(ProfileTest, AReturningPlayerClaimsOnceADayForThreeDays) {
  // A player who has never claimed may do so at once.
  EXPECT_TRUE(stats.CanClaimChurnReward());
  stats.FirstChurnClaimedDate = stats.LastChurnClaimedDate = FromNow(-kDay);
  EXPECT_FALSE(stats.CanClaimChurnReward());
  stats.FirstChurnClaimedDate = stats.LastChurnClaimedDate = FromNow(-3 * kDay + 1);
  EXPECT_TRUE(stats.CanClaimChurnReward());
  // The first claim sets the limit: at exactly three days the offer is over, even though the last
  // claim is more than a day old.
  stats.FirstChurnClaimedDate = FromNow(-3 * kDay);
  EXPECT_FALSE(stats.CanClaimChurnReward());
}

TEST_F(ProfileTest, AFlagIsWrittenOnceAtTheEndOfTheList) {
  stats.ProfileFlags = {ProfileStats::FLAG_SEEN_LINK_ACCOUNT};
  stats.AddFlag(ProfileStats::FLAG_CREATE_PROFILE);
  stats.AddFlag(ProfileStats::FLAG_CREATE_PROFILE);
  // One flag is there already, so the new one goes to index 1. Adding it again writes nothing.
  EXPECT_EQ(player.calls, QStringList{"ProfileStats/ProfileFlags/1=Created_Profile"});
}

TEST_F(ProfileTest, ASeatShowsThePassOfTheRunningSeasonOnly) {
  auto fetched = std::make_shared<PlayerMiniProfile>();
  fetched->PurchasedSeasonPasses = {"one"};
  GameStatics::PlayerMiniProfiles["huda"] = fetched;
  // The pass "one" is bought, but no season is running yet. The field is worked out when a
  // PlayerBasicInfo is built, so each check builds a new one.
  EXPECT_FALSE(PlayerBasicInfo("huda", "", "").HasSeasonPass);
  AddRunning(catalogue.SeasonPasses, "one");
  EXPECT_TRUE(PlayerBasicInfo("huda", "", "").HasSeasonPass);
  // No profile has been fetched for this player, which counts as having no pass.
  EXPECT_FALSE(PlayerBasicInfo("omar", "", "").HasSeasonPass);
}

TEST_F(ProfileTest, SigningOutDoesNotMakeANewDevice) {
  const QString fingerprint = DeviceFingerprint::GetFingerprint();
  EXPECT_THAT(fingerprint.toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));
  GameStatics::ClearStoredSettings();
  RunFor(1);
  // Runs after the settings are cleared and a second has passed, so the entry must have the old
  // fingerprint and the time of this call.
  player.profile.PlayerInfo.UpdateData();
  const auto& devices = player.profile.PlayerInfo.PlayerDevices.Devices;
  ASSERT_EQ(devices.size(), 1);
  EXPECT_EQ(devices[0].DeviceId, fingerprint);
  EXPECT_EQ(devices[0].LastLogin, FromNow(0));
}

}  // namespace
