/*
 * Drives the mission progress banner through its queue and its timed steps. A record goes in with
 * Enqueue, RunFor moves the time on, and the bar, texts, reward and size are read back at chosen
 * moments. The other tests cover the titles, the choice of an icon's source and a record that is
 * refused.
 */
#include "menu/notifications/mission_progress_popup.h"
#include "tests/support/engine_test.h"

namespace {

using Record = MissionProgressPopup::MissionProgressData;

class MissionProgress : public EngineTest {
 protected:
  // Bound while the fixture object is constructed, which is before SetUp runs, so Instance() must
  // already give a banner by then.
  MissionProgressPopup& banner = *MissionProgressPopup::Instance();
};

TEST_F(MissionProgress, TheBarFillsFromTheOldToTheNewProgressAndTheRewardPops) {
  // Old progress 3 and new progress 9 of a target of 10: the bar starts at 3 / 10 = 0.3 and has
  // reached 9 / 10 = 0.9 after a second.
  banner.Enqueue({"events/prize_wheel", "games_win", 3, 9, 10, false, 0, "currency", {}, {}});
  EXPECT_TRUE(banner.shown());
  EXPECT_NEAR(banner.progressSlider(), 0.3, 1e-6);
  EXPECT_EQ(banner.progressText(), "3 / 10");
  RunFor(1);
  EXPECT_NEAR(banner.progressSlider(), 0.9, 1e-6);
  EXPECT_EQ(banner.progressText(), "9 / 10");
  EXPECT_DOUBLE_EQ(banner.rewardScale(), 0) << "no reward, no pop";
  EXPECT_DOUBLE_EQ(banner.sizeW(), 400);
  RunFor(2);
  EXPECT_FALSE(banner.shown());

  banner.Enqueue({"events/prize_wheel", "gems_spent", 100, 400, 400, true, 12500, "gems", {}, {}});
  // 12500 is shortened to 12.5k, while the 9999 of the next test is written whole.
  EXPECT_EQ(banner.rewardValue(), "+12.5k");
  RunFor(1.3);
  EXPECT_EQ(banner.progressText(), "400 / 400");
  EXPECT_NEAR(banner.rewardScale(), 1, 1e-9);
}

TEST_F(MissionProgress, NoticesComeOneAfterAnotherAndATapDropsTheRest) {
  (banner.TEST)();
  EXPECT_EQ(banner.statName(), "Win Matches");
  EXPECT_EQ(banner.Queued(), 2);
  // Long enough for the first notice to run out and the second to take its place.
  RunFor(2.7);
  EXPECT_EQ(banner.statName(), "Spend Gems");
  banner.Tap();
  EXPECT_EQ(banner.Queued(), 0);
  // The tapped notice's own steps must not cut off one that comes after it.
  RunFor(0.5);
  banner.Enqueue({"e", "gifts_sent", 0, 1, 5, false, 9999, "tickets", {}, {}});
  EXPECT_EQ(banner.rewardValue(), "+9999");
  // Still shown at its full width of 400 after this wait, the new notice runs on its own steps
  // alone.
  RunFor(1.2);
  EXPECT_TRUE(banner.shown());
  EXPECT_DOUBLE_EQ(banner.sizeW(), 400);
}

// The server sends a mission's criterion as its key; the events send statistics of their own.
TEST_F(MissionProgress, EachKeyHasItsTitleInEachLanguageAndOnlyAnUnknownOneShowsAsItCame) {
  const struct {
    const char *key, *english, *arabic;
  } cases[] = {
      {"wins", "Win Competitive Games", "اكسب العاب منافسة"},
      {"SpendVoice", "Use Voice Tickets", "استخدم بطاقات الصوت"},
      {"games_win", "Win Matches", "فُز في المباريات"},
      {"gifts_sent", "Send Gifts", "أرسِل الهدايا"},
      {"stones_polished", "stones_polished", "stones_polished"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MissionProgressPopup::TitleOf(c.key, false), QString::fromUtf8(c.english));
    EXPECT_EQ(MissionProgressPopup::TitleOf(c.key, true), QString::fromUtf8(c.arabic));
  }
}

TEST_F(MissionProgress, OnlyBundledIconsAndWebAddressesAreLoaded) {
  // At most one source is set. A storage path wins over a web address, and a web address over the
  // bundled picture of the reward key. An unknown key falls back to the general reward picture,
  // but a refused address gives no icon at all, not even the bundled gems.
  const struct {
    Record record;
    const char *picture, *url, *storage;
  } cases[] = {
      {{"e", "s", 0, 1, 2, false, 1, "gems", {}, {}}, "missions/gems", "", ""},
      {{"e", "s", 0, 1, 2, false, 1, "odd_kind", {}, {}}, "missions/reward", "", ""},
      {{"../..", "s", 0, 1, 2, false, 1, "../../secret", {}, {}}, "", "", ""},
      {{"e", "s", 0, 1, 2, false, 1, "gems", "file:///etc/passwd", {}}, "", "", ""},
      {{"e", "s", 0, 1, 2, false, 1, "gems", "https://example.org/a.png", {}},
       "",
       "https://example.org/a.png",
       ""},
      {{"e", "s", 0, 1, 2, false, 1, "gems", "https://x.org/a.png", "Icons/a.png"},
       "",
       "",
       "Icons/a.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.reward_key.toStdString() + " " + c.record.reward_icon_url.toStdString());
    banner.Enqueue(c.record);
    EXPECT_EQ(banner.iconPicture(), c.picture);
    EXPECT_EQ(banner.iconUrl(), c.url);
    EXPECT_EQ(banner.iconStoragePath(), c.storage);
    // The tap and the pause clear the banner, so the next record is shown at once and not queued
    // behind this one.
    banner.Tap();
    RunFor(0.5);
  }
}

TEST_F(MissionProgress, ANoticeWithoutATargetIsDropped) {
  // The bar shows a share of the target, and 1 / 0 has no value, so the record never becomes a
  // notice.
  banner.Enqueue({"e", "s", 0, 1, 0, false, 1, "gems", {}, {}});
  EXPECT_FALSE(banner.shown());
  EXPECT_FALSE(banner.Active());
}

}  // namespace
