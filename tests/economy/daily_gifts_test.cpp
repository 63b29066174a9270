/*
 * Checks the cells that show daily gifts, the redeem panel's refusal texts and the rule for when
 * the seven-day calendar opens. A Pelmora_RewardItem is filled through one of its Init methods and
 * read back as picture, texts and flags. The texts follow the global Language, so a test that
 * changes it sets it back to 0, English, at its end. The calendar test works on the fixture's
 * catalogue and the player's stats, from which SevenDaysLoginPopup::IsDue() gets its answer.
 */
#include "account/player/pelmora_player.h"
#include "economy/gifts/pelmora_reward_item.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/redeem/redeem_panel.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "tests/app/fake_player.h"

namespace {

using DailyGiftsCell = SignedInTest;

struct Shown {
  QString icon, amount;
  bool visible;
};

// Uses a new cell each time, so that nothing from an earlier reward can show through.
Shown Fill(const QString& id, int amount) {
  Pelmora_RewardItem cell;
  cell.InitRewardData({.Amount = amount, .Id = id});
  return {cell.icon(), cell.amountText(), cell.cellVisible()};
}

TEST_F(DailyGiftsCell, EachKindOfRewardHasItsPictureAndAmount) {
  // Currencies show the bare number and hide the cell when it is not above zero, as with 0 and -2
  // here. Catalogue items read the amount as days, with -1 for permanent, and stay visible.
  const struct {
    const char* id;
    int amount;
    const char* icon;  // Null for a catalogue item, whose picture is the catalogue's.
    const char* text;
    bool visible;
  } cases[] = {
      {"Coins", 300, "currency/coins_2", "300", true},
      {"Coin", 0, "currency/coins_2", "0", false},
      {"Gems", -2, "currency/gems_2", "-2", false},
      {"Voice", 1, "currency/voice_tickets", "1", true},
      {"Rare_Box", 2, "boxes/rare", "2", true},
      {"Odd_Box", 1, "boxes/normal", "1", true},
      // Exact case: these are no currency.
      {"coins", 5, "", "5", true},
      {"Shards_1", 10, "", "10", true},
      {"Marble_Unknown_9", -1, nullptr, "Permanent", true},
      {"Cardback_Unknown_9", 7, nullptr, "7 Days", true},
  };
  for (const auto& c : cases) {
    const Shown shown = Fill(c.id, c.amount);
    // Null skips the check, while an empty string demands that there be no picture.
    if (c.icon) EXPECT_EQ(shown.icon, c.icon) << c.id;
    EXPECT_EQ(shown.amount, c.text) << c.id;
    EXPECT_EQ(shown.visible, c.visible) << c.id;
  }
}

TEST_F(DailyGiftsCell, DaysBeforeTodayAreClaimedAndTodaySaysSoInBothLanguages) {
  for (const int language : {0, 1}) {
    Language::Set(language);
    const bool arabic = language == 1;
    // Places count from 0 and today is given as 3, so 1 lies behind, 3 is ready and 5 is still to
    // come. The label adds one: place 5 reads "DAY 6".
    Pelmora_RewardItem before(1), today(3), later(5);
    for (Pelmora_RewardItem* cell : {&before, &today, &later}) {
      cell->InitSevenDaysLoginReward({.Amount = 300, .Id = "Coins"}, 3);
    }
    EXPECT_TRUE(before.claimed());
    EXPECT_FALSE(before.readyToClaim());
    EXPECT_TRUE(today.readyToClaim() && today.dayTextColored() && !today.claimed());
    EXPECT_FALSE(later.claimed() || later.readyToClaim() || later.dayTextColored());
    EXPECT_EQ(today.dayText(), arabic ? FixRtlLetters("اليوم") : "TODAY");
    EXPECT_EQ(later.dayText(), arabic ? FixRtlLetters("يوم 6") : "DAY 6");
    Pelmora_RewardItem item;
    // One length for each Arabic form: words alone for 1 and 2, the plural for 7, and two
    // different singulars for 11 and 100.
    const std::tuple<int, const char*, const char*> durations[] = {{7, "7 Days", "7 أيام"},
                                                                   {1, "1 Day", "يوم واحد"},
                                                                   {2, "2 Days", "يومان"},
                                                                   {11, "11 Days", "11 يومًا"},
                                                                   {100, "100 Days", "100 يوم"}};
    for (const auto& [days, english, arabicText] : durations) {
      item.InitRewardData({.Amount = days, .Id = "Marble_Unknown_9"});
      EXPECT_EQ(item.amountText(), arabic ? FixRtlLetters(arabicText) : QString(english));
    }
  }
  // The language is global, and the tests that follow expect English.
  Language::Set(0);
}

TEST_F(DailyGiftsCell, APermanentItemOffersItsPreviewAndAGenericCellCopiesItsAmount) {
  Pelmora_RewardItem cell;
  cell.InitSevenDaysLoginReward({.Amount = -1, .Id = "Frame_Unknown_3"}, 0);
  EXPECT_TRUE(cell.infoShown());
  // The same cell is filled again, so the preview offer must also be taken away, not only given.
  cell.InitSevenDaysLoginReward({.Amount = 4, .Id = "Frame_Unknown_3"}, 0);
  EXPECT_FALSE(cell.infoShown());
  cell.InitGenericReward({.Amount = 250, .Id = "Gems"});
  EXPECT_EQ(cell.amountShadowText(), "250");
}

TEST_F(DailyGiftsCell, TheServersRefusalsReadAsTheirBanners) {
  EXPECT_EQ(RedeemPanel::FailureText(211), "Wrong Code");
  EXPECT_EQ(RedeemPanel::FailureText(214), "Already used");
  EXPECT_EQ(RedeemPanel::FailureText(429), "Too many tries, try later");
  // 213 and 215 lie right beside a code with its own banner, and still get the general text.
  for (const int other : {-1, 213, 215, 500}) {
    EXPECT_EQ(RedeemPanel::FailureText(other), "Code not active") << other;
  }
  Language::Set(1);
  EXPECT_EQ(RedeemPanel::FailureText(214), FixRtlLetters("الرمز مستعمل"));
  Language::Set(0);
}

// The calendar opens from the second level on, with a claim due on a running calendar.
TEST_F(DailyGiftsCell, TheCalendarIsDueOnceADayFromTheSecondLevel) {
  // The versions and dates reach well to both sides of the present, so the calendar counts as
  // running throughout.
  SevenDaysLoginRewardDataObject calendar{.Id = "week",
                                          .MinVersion = "0.1",
                                          .MaxVersion = "99.0",
                                          .StartDate = FromNow(-kDay),
                                          .EndDate = FromNow(kDay)};
  calendar.SevenDaysLoginRewardData.resize(7);
  catalogue.SevenDaysLoginDataObjects = {calendar};
  ProfileStats& stats = PelmoraPlayer::Stats();
  // The calendar is already in the catalogue, yet a player without experience is refused.
  stats.Experience = 0;
  EXPECT_FALSE(SevenDaysLoginPopup::IsDue());
  catalogue.LevelsExperience = {100, 200, 300};
  stats.Experience = 250;
  // These check the conditions one by one, so that a failure points to the level, the calendar or
  // the claim.
  ASSERT_GT(stats.Level(), 1);
  ASSERT_NE(catalogue.ActiveSevenDaysLoginDataObject(), nullptr);
  ASSERT_TRUE(stats.CanClaimeLastSevenDaysReward());
  EXPECT_TRUE(SevenDaysLoginPopup::IsDue());
  // Two days of this very calendar are claimed, the last one half a day ago, which is too soon for
  // the next.
  stats.SevenDaysRewardsId = "week";
  stats.LastSevenDaysRewardClaimedIndex = 2;
  stats.LastSevenDaysRewardClaimedDate = FromNow(-kDay / 2);
  EXPECT_FALSE(SevenDaysLoginPopup::IsDue());
  // Just over a day has passed, so the third may be claimed.
  stats.LastSevenDaysRewardClaimedDate = FromNow(-kDay - 1000);
  EXPECT_TRUE(SevenDaysLoginPopup::IsDue());
  // The date would still allow a claim, but all seven days are taken.
  stats.LastSevenDaysRewardClaimedIndex = 7;
  EXPECT_FALSE(SevenDaysLoginPopup::IsDue());
}

}  // namespace
