/*
 * Brings up the main menu's prompts over a sample catalogue and checks that each passes the popup
 * queue's turn on when it closes. A test loads the menu, lets a prompt come or queues it, leaves
 * it by one of its ways out, then looks at the queue and the count of back locks. A counter queued
 * behind the prompt is the probe: it must read 0 while the prompt is up and 1 once it has gone.
 * Settings, player stats and remote values are shared by the whole process, so the tests put each
 * in place before the step that reads it.
 */
#include "tests/journeys/start_up_prompts.h"

#include <gtest/gtest.h>

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/links.h"
#include "economy/redeem/redeem_panel.h"
#include "engine/device.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/home/home_panel.h"
#include "menu/rate_us/rate_us_popup.h"
#include "menu/season_pass/season_pass_manager.h"
#include "menu/season_pass/season_pass_news_popup.h"
#include "menu/start_up/deep_link_manager.h"
#include "store/season_pass/season_pass_purchase.h"
#include "tests/journeys/journey.h"
#include "tools/gallery/sample_menu.h"

namespace {

// Sami's main menu under a sample catalogue, without a launch or a server.
class StartUpPromptsMenu : public testing::Test {
 protected:
  StartUpPromptsMenu() {
    // Both settings are global and outlast a test, so the fixture, built anew for each one, sets
    // them again. Members are built before this body runs, so the pilot already exists when the
    // language changes.
    Language::Set(Language::English);
    PassBySeasonOnSignIn = false;
  }

  // Looked up at each call, not kept, so that a test that loads the menu several times asks for
  // the current panel. The result is dereferenced unchecked: load the menu first.
  static HomePanel& home() { return *LevelOneParent::Get<HomePanel>(); }
  static RateUsPopup& rateUs() { return *LevelThreeParent::Get<RateUsPopup>(); }

  Pilot pilot{TestOptions()};
  // The queued entry holds this counter's address, so a test must let the queue run past it before
  // the fixture goes.
  TurnCounter behind;
};

TEST_F(StartUpPromptsMenu, EveryWayOutOfTheRateUsPopupGivesTheTurnBackOnceAndStopsTheRadar) {
  // The count stands at 5 before each opening; only the first opening of the run counts.
  const struct {
    QString way;
    bool never;
    // What APP_OPENED_COUNT reads once the popup has closed. The 6 is 5 + 1 for the first opening
    // and has nothing to do with LaterButton, so the rows can't be reordered freely: further down,
    // LaterButton would leave 5. Rating and refusing for good replace the count with -1.
    int count;
  } cases[] = {
      {"LaterButton", false, 6}, {"RateUsButton", true, -1}, {"NeverButton", true, -1},
      {"background", false, 5},  {"back", false, 5},
  };
  QList<QUrl> opened;
  Device::UrlOpened.Subscribe(AppOwner(), [&](const QUrl& url) { opened << url; });
  UseSampleMenu(7);
  LoadMenu(pilot);
  for (const auto& c : cases) {
    // RateUsButton and NeverButton both leave a 1 here. Without the reset, the background row,
    // which expects 0, would read the 1 of the row before it.
    StoredSettings::DeleteKey("RATE_US_NEVER_SHOW");
    StoredSettings::SetInt("APP_OPENED_COUNT", 5);
    opened.clear();
    // The popup has to enter the queue before the counter. The other way round, the counter would
    // be reached while the popup is still up, and the check for 0 would fail.
    home().RateUs();
    behind.QueueBehind();
    pilot.Advance(1);
    ASSERT_TRUE(rateUs().IsShowing()) << c.way.toStdString();
    EXPECT_EQ(behind.reached, 0);
    const double angle = rateUs().radarAngle();
    pilot.Advance(0.25);
    EXPECT_NE(rateUs().radarAngle(), angle) << "the radar turns while the popup is up";

    if (c.way == "background") {
      pilot.Tap(QPointF(20, 120));
    } else if (c.way == "back") {
      pilot.Back();
    } else {
      pilot.Tap(c.way);
    }
    pilot.Advance(1);
    EXPECT_FALSE(rateUs().IsShowing()) << c.way.toStdString();
    EXPECT_EQ(behind.TakeReached(), 1) << c.way.toStdString();
    EXPECT_EQ(StoredSettings::GetInt("RATE_US_NEVER_SHOW"), c.never ? 1 : 0) << c.way.toStdString();
    EXPECT_EQ(GameStatics::APP_OPENED_COUNT(), c.count) << c.way.toStdString();
    EXPECT_EQ(opened,
              c.way == "RateUsButton" ? QList<QUrl>{Links::Get().StorePage} : QList<QUrl>{});
    // The same quarter of a second in which the angle had to change above. An equal reading after
    // it shows that the animation has ended, not merely that the popup is hidden.
    const double stopped = rateUs().radarAngle();
    pilot.Advance(0.25);
    EXPECT_EQ(rateUs().radarAngle(), stopped) << c.way.toStdString();
  }
  // Nothing in the loop resets the lock count, so a lock left by any of the five closings would
  // still show here.
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

// Two conditions must hold together: a win, and a count that has reached the next eligible
// session. The second row misses by one session, 9 against 10, and the third has the count but no
// win.
TEST_F(StartUpPromptsMenu, OnlyAWinnerWhoseCountIsDueIsAskedToRate) {
  const struct {
    bool won;
    int count;
    int next;
    bool asked;
  } cases[] = {{true, 10, 10, true}, {true, 9, 10, false}, {false, 10, 10, false}};
  RemoteValues::RateUsSessionInterval = 3;
  for (const auto& c : cases) {
    UseSampleMenu(2);
    StoredSettings::SetInt("APP_OPENED_COUNT", c.count);
    GameStatics::SetNextRateUsEligibleSession(c.next);
    GameStatics::SetDidWinGame(c.won);
    LoadMenu(pilot);
    // Loading the menu uses the win up, whether or not the player is then asked, so one win can't
    // lead to a second request on a later load.
    EXPECT_FALSE(GameStatics::DidWinGame());
    // Brackets the delay: nothing yet at 0.8 seconds after the load, the popup by 1.8.
    pilot.Advance(0.8);
    EXPECT_FALSE(rateUs().IsShowing()) << "before its delay";
    pilot.Advance(1);
    EXPECT_EQ(rateUs().IsShowing(), c.asked) << c.count;
    // Read before Later is called, so it is the asking that moves the next session on, not the
    // answer. With the interval at 3, a count of 10 gives 16, while players who aren't asked keep
    // 10.
    EXPECT_EQ(GameStatics::NextRateUsEligibleSession(), c.asked ? c.count + 6 : c.next);
    if (c.asked) rateUs().Later();
    pilot.Advance(1);
  }
}

// Each case in a run of its own, since the offer comes once per run.
TEST(StartUpPromptsSeasonPass, IsOfferedOncePerRunToPlayersWhoDoNotOwnItAndAnyWayOutMovesOn) {
  // A plain TEST has no fixture to set this flag and the language, so both are set here.
  PassBySeasonOnSignIn = false;
  const struct {
    const char* what;
    bool hasNews;
    bool claimedALevel;
    bool owned;
    // Empty where no offer is expected, which makes it the expected result as well as the way to
    // close the popup.
    QString wayOut;
  } cases[] = {
      {"a season without news", false, false, false, "background"},
      {"news, but a level of the track claimed", true, true, false, "CloseButton"},
      {"a season without news", false, false, false, "back"},
      {"news for the season", true, false, false, {}},
      {"an owned pass", false, false, true, {}},
  };
  Language::Set(Language::English);
  for (const auto& c : cases) {
    // Built and destroyed within one pass of the loop. Moved out of it, all rows would share a
    // run, and only the first could see the offer.
    Pilot pilot{TestOptions()};
    GameData& catalogue = UseSeededMenu(7);
    catalogue.SeasonPasses[0].HasPopup = c.hasNews;
    auto& progress = PelmoraPlayer::LocalPlayer().MissionsStats.SeasonPass;
    // Player stats outlive the pilot. Without this, the level claimed in the second row would keep
    // the news from coming in the fourth.
    progress.reset();
    // The claim belongs to another season than the catalogue's and still counts: this player gets
    // the offer, not the news.
    if (c.claimedALevel) progress = {.Id = "an_earlier_season", .ClaimedNormalRewardLevels = {1}};
    PelmoraPlayer::Stats().PurchasedSeasonPasses.clear();
    if (c.owned) PelmoraPlayer::Stats().PurchasedSeasonPasses = {catalogue.SeasonPasses[0].Id};
    LoadMenu(pilot);
    pilot.Advance(2);
    auto& popup = *LevelThreeParent::Get<SeasonPassPurchase>();
    auto& news = *LevelThreeParent::Get<SeasonPassNewsPopup>();
    // The season's news comes in the offer's place, to a player who has claimed nothing yet.
    const bool told = c.hasNews && !c.claimedALevel;
    EXPECT_EQ(news.IsShowing(), told) << c.what;
    EXPECT_EQ(popup.IsShowing(), !c.wayOut.isEmpty()) << c.what;
    EXPECT_EQ(QueuingManager::Instance()->IsShowing(), popup.IsShowing() || told) << c.what;
    if (told) {
      pilot.Back();
      pilot.Advance(1);
      EXPECT_FALSE(QueuingManager::Instance()->IsShowing()) << c.what;
    }
    if (c.wayOut.isEmpty()) continue;

    if (c.wayOut == "background") {
      pilot.Tap(QPointF(20, 120));
    } else if (c.wayOut == "back") {
      pilot.Back();
    } else {
      pilot.Tap(c.wayOut);
    }
    pilot.Advance(1);
    EXPECT_FALSE(popup.IsShowing()) << c.wayOut.toStdString();
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing()) << c.wayOut.toStdString();
    EXPECT_EQ(BackManager::CanBackLocker(), 0) << c.wayOut.toStdString();
    // The same pilot loads the menu a second time, so this is still the same run and the offer
    // must stay away. The popup is looked up afresh below, as the earlier reference was taken
    // before this load.
    LoadMenu(pilot);
    pilot.Advance(2);
    EXPECT_FALSE(LevelThreeParent::Get<SeasonPassPurchase>()->IsShowing()) << "again in the run";
  }
}

TEST_F(StartUpPromptsMenu, WithoutASeasonThePassSaysSoAndEitherWayOutGivesTheTurnBack) {
  GameData& catalogue = UseSampleMenu(7);
  catalogue.SeasonPasses.clear();
  LoadMenu(pilot);
  for (const QString way : {"SingleButton", "background"}) {
    // The entry doesn't dequeue itself. Its turn comes back only through the message that
    // OpenSeasonPass(true) ends in, and the counter behind it tells when.
    QueuingManager::Instance()->Enqueue(
        {AppOwner(), [] { LevelOneParent::Get<HomePanel>()->OpenSeasonPass(true); }});
    behind.QueueBehind();
    pilot.Wait("MessageText");
    EXPECT_EQ(pilot.Text("MessageText"), Translation::GetRaw("No_Active_SeasonPass"));
    pilot.Advance(1);
    EXPECT_EQ(behind.reached, 0) << "the message holds the turn while it is up";
    way == "background" ? pilot.Tap(QPointF(20, 120)) : pilot.Tap(way);
    pilot.Gone("MessageText");
    pilot.Advance(0.5);
    EXPECT_EQ(behind.TakeReached(), 1) << way.toStdString();
  }
  // The home screen's own button holds no turn.
  pilot.Tap("SeasonPassButton");
  pilot.WaitAndTap("SingleButton");
  pilot.Gone("MessageText");
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
}

// The season's news gives the queue its turn back once however it closes: by the background, the
// back key or its close button at once; by Play when the page that it opens closes, or the message
// that no season runs.
TEST_F(StartUpPromptsMenu, EveryWayOutOfTheSeasonNewsGivesTheTurnBackOnce) {
  GameData& catalogue = UseSeededMenu(7);
  // Keeps the start from showing the news by itself; the loop below queues it by hand instead.
  catalogue.SeasonPasses[0].HasPopup = false;
  // No server here: the page need not wait for the player's missions.
  PelmoraPlayer::MissionsStatsUpdated = true;
  LoadMenu(pilot);
  pilot.Advance(2);
  // The start-up's offer of the pass.
  BackManager::UnwindAll();
  pilot.Advance(1);
  ASSERT_FALSE(QueuingManager::Instance()->IsShowing());
  auto& news = *LevelThreeParent::Get<SeasonPassNewsPopup>();
  auto& page = *LevelTwoParent::Get<SeasonPassManager>();
  // A copy, since the last row empties the catalogue's list. Each pass restores the list from it
  // first, so the rows don't depend on their order.
  const std::vector<SeasonPassData> seasons = catalogue.SeasonPasses;
  for (const QString way : {"background", "back", "CloseButton", "play", "play without season"}) {
    catalogue.SeasonPasses = seasons;
    // The turn is handed over as a Hold that moves into the news popup, so giving it back is up to
    // whatever holds it and not to this entry.
    QueuingManager::Instance()->EnqueueHeld(
        {AppOwner(), [&news](Hold turn) { news.Show(std::move(turn)); }});
    behind.QueueBehind();
    pilot.Advance(1);
    ASSERT_TRUE(news.IsShowing()) << way.toStdString();
    EXPECT_EQ(behind.reached, 0);
    if (way == "background") {
      pilot.Tap(QPointF(20, 60));
    } else if (way == "back") {
      pilot.Back();
    } else if (way == "CloseButton") {
      pilot.Tap(way);
    } else {
      // Emptied only once the news is up, so that Play is what finds no season and shows the
      // message in the page's place.
      if (way != "play") catalogue.SeasonPasses.clear();
      pilot.Tap("playButton");
      pilot.Advance(1);
      EXPECT_FALSE(news.IsShowing()) << way.toStdString();
      EXPECT_EQ(behind.reached, 0) << "what Play opens holds the turn: " << way.toStdString();
      if (way == "play") {
        EXPECT_TRUE(page.IsShowing());
        pilot.Back();
      } else {
        pilot.WaitAndTap("SingleButton");
      }
    }
    pilot.Advance(1);
    EXPECT_FALSE(news.IsShowing()) << way.toStdString();
    EXPECT_FALSE(page.IsShowing()) << way.toStdString();
    EXPECT_EQ(behind.TakeReached(), 1) << way.toStdString();
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing()) << way.toStdString();
  }
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

TEST_F(StartUpPromptsMenu, ADeepLinkClosesWhatIsUpOneBackPressEveryHalfSecondThenOpensThePass) {
  // Without news the start brings the offer of the pass, the lower of the two popups that the link
  // has to close.
  UseSeededMenu(7).SeasonPasses[0].HasPopup = false;
  PelmoraPlayer::MissionsStatsUpdated = true;
  LoadMenu(pilot);
  pilot.Advance(2);
  auto* offer = LevelThreeParent::Get<SeasonPassPurchase>();
  auto* redeem = LevelThreeParent::Get<RedeemPanel>();
  ASSERT_TRUE(offer->IsShowing()) << "the start-up's offer of the pass";
  redeem->Open();
  pilot.Advance(0.5);
  ASSERT_TRUE(redeem->IsShowing());

  DeepLinkManager::SetSeasonPassDeepLinkActionActivated(true);
  // Already false straight after being set to true: the request is taken up within the call, so a
  // later look at the flag can't start it again.
  EXPECT_FALSE(DeepLinkManager::SeasonPassDeepLinkActionActivated());
  pilot.Advance(0.3);
  EXPECT_FALSE(redeem->IsShowing());
  EXPECT_TRUE(offer->IsShowing()) << "one back press at a time";
  // By 0.8 seconds after the link a second back press has closed the offer, but the page waits for
  // one more try, which has come by 1.3 seconds.
  pilot.Advance(0.5);
  EXPECT_FALSE(offer->IsShowing());
  auto* page = LevelTwoParent::Get<SeasonPassManager>();
  EXPECT_FALSE(page->IsShowing()) << "not before the next try";
  pilot.Advance(0.5);
  EXPECT_TRUE(page->IsShowing());
  EXPECT_TRUE(pilot.Sees("SeasonHeader"));
  pilot.Advance(1);
  pilot.Back();
  pilot.Advance(1);
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

}  // namespace
