/*
 * Exercises the panels around a match: results, the advert countdown, the guide, card options,
 * stored settings and the experience bar. Most tests add a panel straight to the scene and use it
 * as a player would, through the pilot's taps and texts, with counters standing behind the
 * callbacks. The level bar is tested without a match, against a signed-in player's profile.
 */
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/stored_settings.h"
#include "framework/text/language.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/ending/level_bar.h"
#include "match_ui/ending/panels/result_panel.h"
#include "match_ui/ending/panels/rewarded_interstitial_popup.h"
#include "match_ui/guide/game_rules_sub_menu.h"
#include "match_ui/popups/in_game_options.h"
#include "tests/app/fake_player.h"
#include "tests/match_ui/match_screen_test.h"
#include "tools/pilot/items.h"

namespace {

using MatchPanels = MatchScreenTest;
using LevelBarTest = SignedInTest;

TEST_F(MatchPanels, AResultPanelCountsItsGainsAndItsOfferRunsOut) {
  // Adverts have to be made available first, and the wait below has to succeed, or the panel would
  // have no offer to show.
  DesktopAds::script.fills = true;
  pilot.Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  int watched = 0;
  auto* won = scene().Add<GameEndWon>();
  won->Show(Counting(watched), {}, 2, 0, 190, 0);
  pilot.Advance(1);
  EXPECT_FALSE(pilot.Sees("ContinueButton"));
  pilot.Advance(11);
  EXPECT_EQ(pilot.Text("CoinsGained"), "190");
  // A gain of 0 is hidden rather than counted up to zero, while the 190 coins are shown.
  EXPECT_FALSE(pilot.Sees("ExperienceGained"));
  EXPECT_TRUE(pilot.Sees("WatchAdButton"));
  // The offer is still there 12 s after Show and has to be gone by 14 s.
  pilot.Gone("WatchAdButton", 2);
  EXPECT_EQ(won->glowAngle(), 0) << "the rays stand still unless asked";
  won->RotateGlow();
  pilot.Advance(13);
  // At 30 degrees a second, 13 s make 390 degrees, which wraps to 30.
  EXPECT_NEAR(won->glowAngle(), std::fmod(13 * 30.0, 360), 1) << "half a degree a frame";
  EXPECT_GE(won->glowScale(), 0.85);
  EXPECT_LE(won->glowScale(), 1.05);
  // Both result panels use the same item names, so the first goes before the second is searched
  // for its button.
  won->Destroy();

  scene().Add<GameEndLost>()->Show(Counting(watched), {}, 0, 15);
  pilot.WaitAndTap("WatchAdButton");
  EXPECT_FALSE(pilot.Sees("WatchAdButton"));
  EXPECT_EQ(watched, 1);
}

TEST_F(MatchPanels, AResultPanelInALowWindowGoesBesideItsTitleRatherThanShrink) {
  scene().Add<GameEndLost>()->Show({}, {}, 0, 15);
  pilot.Wait("ContinueButton");
  pilot.Advance(2);
  const QRectF upright = pilot.Box("ContinueButton");
  pilot.app().stage().resize(1020, 470);
  pilot.Advance(1);
  const QRectF low = pilot.Box("ContinueButton");
  // The button must keep its size, give or take a unit, and stand wholly in the right half of the
  // window, beyond 510.
  EXPECT_NEAR(low.width(), upright.width(), 1);
  EXPECT_NEAR(low.height(), upright.height(), 1);
  EXPECT_GT(low.left(), 1020 / 2) << "the title and the player take the left";
}

TEST_F(MatchPanels, TheCountdownEndsInTheAdvertUnlessSkipped) {
  int watched = 0, skipped = 0;
  auto* popup = scene().Add<RewardedInterstitialPopup>();
  popup->Show(true, Counting(watched), Counting(skipped));
  pilot.Advance(1.5);
  EXPECT_EQ(pilot.Text("CountDownText"), "Video starts in 2...");
  pilot.Tap("SkipButton");
  // Five seconds is longer than the countdown, so a skip that failed to stop it would show up as a
  // watched advert.
  pilot.Advance(5);
  EXPECT_EQ(std::pair(watched, skipped), std::pair(0, 1));

  // Without the skip button the same popup runs its countdown to the end, and the count of skips
  // stays at the 1 from before.
  popup->Show(false, Counting(watched), Counting(skipped));
  pilot.Advance(3.2);
  EXPECT_EQ(std::pair(watched, skipped), std::pair(1, 1));
  EXPECT_FALSE(pilot.Sees("SkipButton"));
}

TEST_F(MatchPanels, TheGuideAlwaysOpensOnItsFirstPageAndItsFirstCard) {
  auto* guide = scene().Add<GameRulesSubMenu>();
  pilot.WaitAndTap("Tab1");
  pilot.WaitAndTap("RuleCard3");
  EXPECT_EQ(pilot.Text("cardRulesTxt"), "Move one of your stones 4 steps backwards");

  pilot.Tap("CloseButton");
  // The closed guide is the same object shown again, so its old tab and card could linger. It must
  // open on the goal page, and the card tab must be back on its first card rather than the fourth
  // one tapped above.
  guide->SetActive(true);
  pilot.Wait("GoalPage", 1);
  pilot.WaitAndTap("Tab1");
  EXPECT_FALSE(pilot.Sees("GoalPage"));
  EXPECT_EQ(pilot.Text("cardRulesTxt"), "* Place a new stone\n* Move one of your stones 1 step");
}

TEST_F(MatchPanels, TheGuidesTeamsSitWhereTheBoardSeatsThemInBothLanguages) {
  for (const int language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    auto* guide = scene().Add<GameRulesSubMenu>();
    pilot.WaitAndTap("Tab2");
    pilot.Advance(0.5);
    // Seat 1 stays to the right of seat 3 in Arabic too, where the reading order runs the other
    // way: the seats follow the board, not the text.
    EXPECT_GT(pilot.Box("TeamSeat1").center().x(), pilot.Box("TeamSeat3").center().x()) << language;
    // The old guide is removed and given time to go, so that the next round finds the items of its
    // own guide.
    guide->Destroy();
    pilot.Advance(0.5);
  }
}

TEST_F(MatchPanels, EveryPageOfTheGuideIsWhollyInSightInALowWindow) {
  pilot.app().stage().resize(1020, 470);
  scene().Add<GameRulesSubMenu>();
  for (const auto& [tab, page] : {std::pair("Tab0", "GoalPage"), std::pair("Tab2", "TeamsPage")}) {
    pilot.WaitAndTap(tab);
    pilot.Advance(0.5);
    // A box is cut to what the popup's scrolling column shows.
    const QQuickItem& item = *items::Find(*pilot.app().stage().canvas(), page);
    // The visible height is compared with the item's full height; any part scrolled out of view
    // would make the first smaller.
    EXPECT_NEAR(pilot.Box(page).height(), item.height(), 0.5) << page;
  }
}

TEST_F(MatchPanels, TheCompactOptionButtonsPlayTheCard) {
  SampleTable::Play(pilot, seat(), 4);
  PilotCommand::Run(pilot, "panel card-options");
  pilot.Advance(1);
  EXPECT_EQ(pilot.WhyNotTappable("CardOption2"), "CardOption2 is disabled");
  pilot.Tap("CardOption0");
  // The choice ends at the tap itself, before the buttons have gone.
  EXPECT_FALSE(seat().IsChoosingOption());
  pilot.Gone("CardOptions", 1);
}

TEST_F(MatchPanels, TheVolumesAreStoredOnClosingUnderKeysOfTheirOwn) {
  StoredSettings::SetFloat("background", 0.25);
  scene().Add<InGameOptions>();
  // A tap on the slider sets it to about 0.5, the value expected under "soundeffects". The music
  // volume was not touched and must come back as the 0.25 stored before.
  pilot.WaitAndTap("soundSlider");
  pilot.Tap("hintsToggle");
  pilot.Tap("CloseButton");
  EXPECT_NEAR(StoredSettings::GetFloat("soundeffects"), 0.5, 0.01);
  EXPECT_EQ(StoredSettings::GetFloat("background"), 0.25);
  EXPECT_EQ(StoredSettings::GetInt("hints", 1), 0);
  // This panel's hints switch is stored under "hints"; the key "Hints-Enabled" keeps its own value
  // and must not follow it.
  EXPECT_EQ(StoredSettings::GetInt("Hints-Enabled"), 1);
}

TEST_F(LevelBarTest, TheCountEndsOnTheProfileAfterATinyGainAndAcrossALevel) {
  // Starting from 10, the gains lead to 13, 13 again, and 163, so the last one passes the first
  // threshold of 100.
  catalogue.LevelsExperience = {100, 300, 600};
  ProfileStats& stats = player.profile.ProfileStats;
  stats.Experience = 10;
  for (const int gain : {3, 0, 150}) {
    auto* bar = scene().Add<LevelBar>();
    // The bar is added and given a moment before the gain is booked, so it has the old experience
    // to count up from. `stats` is a reference, so the gain goes straight into the player's
    // profile.
    RunFor(0.1);
    stats.Experience += gain;
    bar->Start(bar->FillExpText());
    RunFor(2);
    EXPECT_EQ(QString("%1/%2").arg(bar->experience()).arg(bar->span()), stats.LevelProgressText());
    EXPECT_EQ(bar->level(), stats.Level());
    EXPECT_FLOAT_EQ(bar->fill(), stats.LevelProgress());
  }
  EXPECT_GT(stats.Level(), 1);
}

}  // namespace
