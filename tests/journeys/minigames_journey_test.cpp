/*
 * Plays the spin wheel and a web game from the main menu and checks both what the screen shows and
 * what is stored for the player. The wheel test runs as one chain of plays and purchases, so each
 * expected score, ticket count and entry count builds on the steps before it. The web test puts a
 * scripted view in place of a real one, feeds it bridge addresses as a page would, and reads the
 * scripts that the app runs in answer. Both wait for a rewarded advert to be available before they
 * open a game.
 */
#include <gmock/gmock.h>

#include "economy/ads/mediation_advertisments_base.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "kits/ads/desktop_ads.h"
#include "kits/webview/scripted_web_view.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/mini_game_popups.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "minigames/spin_wheel/spin_the_weel_mini_game_panel.h"
#include "minigames/webview/web_view_manager.h"
#include "social/mini_profile/mini_profile.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A guest in the main menu with the seeded mini-games, against the local server.
class MiniGamesJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    // What an earlier test's player had read stays for the run, as a signed-out app's would not.
    PelmoraMiniGamesManager::ForgetAll();
    // Ownership of the view goes to the caller, and the fixture keeps only a raw pointer to drive
    // it. The factory is set before the launch, so no web view can be made without it.
    WebViews::Make = [this] {
      auto view = std::make_unique<ScriptedWebView>();
      views.push_back(view.get());
      return view;
    };
    SignInAsGuest(Launch(), "Sami");
    DesktopAds::script.fills = true;
    // The mini-games start 3 s into the menu and register the player.
    pilot->Until([this] { return Data("spin-wheel").is_object(); }, "registration", 60);
  }
  // The factory captures this fixture but is held outside it, so leaving it set would let a later
  // view write into a destroyed fixture.
  void TearDown() override { WebViews::Make = nullptr; }

  Json Data(const std::string& game) {
    return Stored("MiniGames/Data/" + QString::fromStdString(game) + "/Players/" +
                  PelmoraPlayer::GetUserId());
  }
  // A missing player, a missing key and a value that is not a number all read as 0.
  qint64 Of(const std::string& game, const char* key) {
    const Json data = Data(game);
    return data.is_object() && data.contains(key) && data[key].is_number() ? data[key].get<qint64>()
                                                                           : 0;
  }
  // Gives -1 when the entry or its count is absent, which keeps that case apart from 0, an entry
  // that is used up.
  qint64 Entries(const char* entry) {
    const Json data = Data("spin-wheel");
    const Json kept = data.is_object() && data.contains(entry) ? data[entry] : Json();
    return kept.is_object() ? kept.value("available", qint64(-1)) : -1;
  }

  void OpenFromEvents(const QString& game) {
    pilot->WaitAndTap("EventsButton");
    pilot->Wait("MiniGame_spin-wheel");
    // The row of games scrolls, so it is dragged left up to three times until the wanted button is
    // seen. If it never appears, the tap below is what fails.
    for (int drag = 0; drag < 3 && !pilot->Sees("MiniGame_" + game); ++drag) {
      pilot->Drag("MiniGameButtons", {-300, 0});
      pilot->Advance(1);
    }
    pilot->WaitAndTap("MiniGame_" + game);
  }
  static SpinTheWeelMiniGamePanel& Wheel() {
    auto* wheel = qobject_cast<SpinTheWeelMiniGamePanel*>(
        LevelTwoParent::Get<MiniGamesPanel>()->CurrentPanel());
    // A reference cannot stand for "no wheel", so another panel, or none, ends the test with an
    // error here.
    if (!wheel) throw PilotError("the wheel is not open");
    return *wheel;
  }

  // Every prize revealed in turn, until the reveal has gone.
  void TakePrizes() {
    pilot->Until([] { return NewGenericRewardsPanel::Instance()->IsUp(); }, "the prizes");
    // The limit of 60 taps keeps a reveal that never ends from hanging the run; the check after
    // the loop then fails instead.
    for (int tap = 0; tap < 60 && NewGenericRewardsPanel::Instance()->IsUp(); ++tap) {
      pilot->Until([] { return NewGenericRewardsPanel::Instance()->canContinue(); }, "a prize");
      pilot->WaitAndTap("continueButton");
      pilot->Advance(0.5);
    }
    EXPECT_FALSE(NewGenericRewardsPanel::Instance()->IsUp());
  }
  void Spin(const QString& button) {
    pilot->WaitAndTap(button);
    // The start is awaited before the stop, since a wheel that has not begun to turn would already
    // count as stopped.
    pilot->Until([] { return Wheel().spinning(); }, "the wheel to turn");
    pilot->Until([] { return !Wheel().spinning(); }, "the wheel to stop", 30);
  }
  void Buy(const QString& item) {
    pilot->WaitAndTap("StoreButton");
    pilot->WaitAndTap("Item_" + item);
    pilot->WaitAndTap("AcceptButton");
    TakePrizes();
    pilot->Back();
  }
  void SetGems(int gems) {
    server.Admin({"set", Node("/ProfileStats/Gems"), std::to_string(gems)});
    // The write goes to the server, so the client's own copy has to catch up before a purchase or
    // a comparison relies on it.
    Hear([&] { return PelmoraPlayer::Stats().Gems == gems; }, "the gems");
  }

  // Not owned, in the order they were made; a pointer is no longer valid once the app has let its
  // view go.
  std::vector<ScriptedWebView*> views;
};

TEST_F(MiniGamesJourney, EachSpinIsPaidOnceAndCreditedOnceAlsoWhenASubmissionFails) {
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  OpenFromEvents("spin-wheel");
  pilot->Until([] { return Wheel().loaded(); }, "the wheel");
  ASSERT_EQ(Entries("free_entry"), 1);
  // Kept as a baseline, because the number of advert entries is the server's to set; later checks
  // are relative to it.
  const int rewarded = int(Entries("rewarded_entry"));

  // The free spin, with a second tap while the wheel turns: one play.
  pilot->WaitAndTap("FreePlayButton");
  pilot->Until([] { return Wheel().spinning(); }, "the wheel to turn");
  // One attempt taps the button's position and the other calls the panel directly, so a disabled
  // button alone would not be enough to pass. A second play would show below as a score of 2 or a
  // spent advert entry.
  pilot->Tap(pilot->Box("FreePlayButton").center());
  Wheel().FreePlay();
  pilot->Until([] { return !Wheel().spinning(); }, "the wheel to stop", 30);
  TakePrizes();
  EXPECT_EQ(Entries("free_entry"), 0);
  EXPECT_EQ(Entries("rewarded_entry"), rewarded);
  EXPECT_EQ(Of("spin-wheel", "score"), 1);

  // A refused submission pays nothing, stops the wheel and says so.
  server.Admin({"fail", "MiniGamesSubmitMiniGame", "500"});
  pilot->WaitAndTap("FreePlayButton");
  // The free entry is now at 0, so the same button leads through an advert before the play is
  // submitted.
  pilot->WaitAndTap("AdFinish");
  pilot->Until([] { return FeedbackManager::Instance()->faliurePopUp()->up(); }, "the banner");
  pilot->Until([] { return !Wheel().spinning(); }, "the wheel to stop");
  EXPECT_TRUE(Wheel().freePlayEnabled());
  // The advert was watched but the play was refused, so neither the entry nor the score may move,
  // and the button stays enabled for another try.
  EXPECT_EQ(Entries("rewarded_entry"), rewarded);
  EXPECT_EQ(Of("spin-wheel", "score"), 1);
  server.Admin({"fail", "MiniGamesSubmitMiniGame", "0"});

  // After an advert.
  pilot->Advance(3);
  pilot->WaitAndTap("FreePlayButton");
  pilot->WaitAndTap("AdFinish");
  pilot->Until([] { return Wheel().spinning(); }, "the wheel to turn");
  pilot->Until([] { return !Wheel().spinning(); }, "the wheel to stop", 30);
  TakePrizes();
  EXPECT_EQ(Entries("rewarded_entry"), rewarded - 1);
  EXPECT_EQ(Of("spin-wheel", "score"), 2);

  // Twelve tickets for gems, then ten spins for ten of them.
  SetGems(500);
  Buy("tickets_12");
  EXPECT_EQ(Of("spin-wheel", "tickets"), 12);
  // The twelve tickets cost 45 gems: 500 - 45 = 455.
  EXPECT_EQ(PelmoraPlayer::Stats().Gems, 455);
  pilot->WaitAndTap("showMultiplierPanelButton");
  pilot->WaitAndTap("x10SpinToggle");
  EXPECT_EQ(Wheel().SpinCount(), 10);
  Spin("TicketPlayButton");
  TakePrizes();
  // Ten spins take ten tickets, 12 - 10 = 2, and add ten to the score, 2 + 10 = 12.
  EXPECT_EQ(Of("spin-wheel", "tickets"), 2);
  EXPECT_EQ(Of("spin-wheel", "score"), 12);
  // Two tickets left cut the count down to one.
  EXPECT_EQ(Wheel().SpinCount(), 1);

  // An item of the store, owned once bought.
  const int gems = PelmoraPlayer::Stats().Gems;
  Buy("Cardback_Palm_3");
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Cardback_Palm_3"));
  EXPECT_EQ(PelmoraPlayer::Stats().Gems, gems - 150);

  // The board of the player's bucket, with the own row, and another player's card.
  pilot->WaitAndTap("LeaderboardButton");
  pilot->Wait("Row_1");
  const QVariantList rows = Wheel().leaderboardPopup()->rows();
  const auto own = std::ranges::find_if(
      rows, [](const QVariant& row) { return row.toMap().value("own").toBool(); });
  ASSERT_NE(own, rows.end());
  // The board shows the stored score: one free spin, one after an advert and ten for tickets.
  EXPECT_EQ(own->toMap().value("value").toLongLong(), 12);
  const auto rival = std::ranges::find_if(
      rows, [](const QVariant& row) { return !row.toMap().value("own").toBool(); });
  ASSERT_NE(rival, rows.end()) << "the seeded rivals";
  // Rows are named by rank, so a rival ranked 3 is tapped as Row_3.
  pilot->WaitAndTap("Row_" + rival->toMap().value("rank").toString());
  pilot->Until([] { return MiniProfile::Current() && MiniProfile::Current()->IsShowing(); },
               "the rival's card");
}

TEST_F(MiniGamesJourney, TheWebGamesBridgeServesItsOwnPageAndNoOther) {
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  // Locks are counted, so the test compares with the count at the start: one more while the page
  // is open, and the same again at the end.
  const int locks = BackManager::CanBackLocker();
  OpenFromEvents("lantern-lights");
  // The view is made first and given its address afterwards, so both are awaited before `front()`
  // is read.
  pilot->Until([this] { return !views.empty() && !views.back()->loaded.empty(); }, "the page");
  // This reference is valid only while the app keeps the view, so nothing may use it after the
  // back button below.
  ScriptedWebView& page = *views.back();
  const QUrl address = page.loaded.front();
  EXPECT_EQ(address.path(), "/minigames/lantern-lights/index.html");
  EXPECT_EQ(BackManager::CanBackLocker(), locks + 1);
  // Picks out the scripts that call one callback. The list grows through the test, so each
  // callback's answers pile up until it is cleared.
  const auto answers = [&page](const QString& callback) {
    return page.scripts.filter("window.HostBridge." + callback + "(");
  };

  page.Finish(address);
  pilot->Until([&] { return !page.scripts.filter("window.onHostAuth(\"").isEmpty(); }, "the token");
  // Checked without a wait, so the answer has to be given while the message is being handled.
  page.Send("pelmora-bridge://host/checkRewardedAd");
  EXPECT_EQ(answers("onRewardedAdAvailability"),
            QStringList{R"(window.HostBridge.onRewardedAdAvailability({"available":true});)"});

  // The advert and the payment are the game's, which the page must not cover meanwhile.
  page.Send("pelmora-bridge://host/showRewardedAd?callbackId=7&placement=time");
  EXPECT_FALSE(page.shown);
  pilot->WaitAndTap("AdFinish");
  pilot->Until([&] { return !answers("onRewardedAdResult").isEmpty(); }, "the advert's answer");
  // The callback id comes back as a string, which lets the page match the answer to its request.
  EXPECT_EQ(
      answers("onRewardedAdResult"),
      QStringList{R"(window.HostBridge.onRewardedAdResult({"callbackId":"7","success":true});)"});
  EXPECT_TRUE(page.shown);

  page.Send("pelmora-bridge://host/fetchIAPProducts");
  ASSERT_EQ(answers("onIAPProductsFetched").size(), 1);
  const QString product = Purchaser::Instance()->GetAllProducts().front().id;
  const qint64 coins = PelmoraPlayer::Stats().Coins;
  page.Send("pelmora-bridge://host/purchaseProduct?productId=" + product +
            "&itemId=lanterns&storeId=lantern-lights&callbackId=8");
  EXPECT_FALSE(page.shown);
  pilot->WaitAndTap("PaymentPay");
  pilot->Until([&] { return !answers("onPurchaseResult").isEmpty(); }, "the purchase's answer");
  // Only the start of the answer is compared, as the product's id follows it.
  EXPECT_THAT(answers("onPurchaseResult").front().toStdString(),
              testing::HasSubstr(R"({"callbackId":"8","success":true,"productId")"));
  // The answer arrives before the rewards have been revealed, so the page stays hidden until they
  // are taken.
  EXPECT_FALSE(page.shown) << "over what the purchase brought";
  TakePrizes();
  pilot->Advance(0.5);
  EXPECT_TRUE(page.shown);
  EXPECT_GT(PelmoraPlayer::Stats().Coins, coins);

  // A page of another origin is shown, and told nothing.
  page.scripts.clear();
  // The same view now reports a page with a different origin; the earlier answers were cleared so
  // that any script found below belongs to this page.
  page.Finish(QUrl("http://localhost:9/elsewhere.html"));
  page.Send("pelmora-bridge://host/checkRewardedAd");
  page.Send("pelmora-bridge://host/fetchIAPProducts");
  // Silence cannot be awaited, so two seconds are allowed for a late answer to turn up.
  pilot->Advance(2);
  EXPECT_EQ(page.scripts.filter("onHostAuth").size(), 0);
  EXPECT_EQ(page.scripts.filter("HostBridge").size(), 0);

  // The host's back button closes the page and the panel, and lets the web view go.
  pilot->WaitAndTap("WebViewManager/backButton");
  pilot->Until([] { return !LevelTwoParent::Get<MiniGamesPanel>()->IsShowing(); }, "the panel");
  EXPECT_EQ(WebViewManager::Instance()->webView(), nullptr);
  EXPECT_EQ(BackManager::CanBackLocker(), locks);
}

}  // namespace
