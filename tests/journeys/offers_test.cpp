#include "account/player/pelmora_player.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers_popup/offer_counts.h"
#include "store/offers_popup/offers_panel.h"
#include "store/offers_popup/offers_popup.h"
#include "store/offers_popup/purchase_popups.h"
#include "store/small_offer/small_offer.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A guest whose offers come from the local server's remote configuration and catalogue: two
// running offers and one offered only once.
class OffersPopupJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    server.Admin({"config", "OffersMenuVisitInterval", "3"});
  }

  static OffersPopup& popup() { return *LevelThreeParent::Get<OffersPopup>(); }
  static OffersPanel& strip() { return *LevelThreeParent::Get<OffersPanel>(); }

  qint64 Wallet(const char* currency) {
    const Json value = Own(QString("/ProfileStats/") + currency);
    return value.is_number() ? value.get<qint64>() : 0;
  }
  Json Bought() { return Own("/ProfileStats/BoughtOffers"); }
  static bool Holds(const Json& list, const char* id) {
    return list.is_array() && std::ranges::count(list, Json(id)) > 0;
  }

  // Pays on the store's sheet and goes through the rewards, which the server granted.
  void Pay() {
    pilot->WaitAndTap("PaymentPay");
    auto& reveal = *NewGenericRewardsPanel::Instance();
    pilot->Until([&] { return reveal.IsUp(); }, "the rewards", 30);
    while (reveal.IsUp()) {
      pilot->Until([&] { return reveal.canContinue() || !reveal.IsUp(); }, "the next stage");
      if (reveal.IsUp()) pilot->Tap("continueButton");
      pilot->Advance(0.5);
    }
  }
  // No veil, no back lock, and nothing holding the popup queue.
  void ExpectFree(const QString& step) {
    SCOPED_TRACE(step.toStdString());
    pilot->Advance(1);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  }
  // A later run of this installation: it reaches the menu, joins the offers, and says what shows.
  Json RunAgain() {
    PilotProcess run(".", {"--server", server.Address().c_str()});
    for (int step = 0; step < 60; ++step) {
      run.Do("advance 0.5");
      const Json offers = run.Do("offers");
      if (offers.is_object() && !offers["loading"].get<bool>()) {
        run.Do("advance 3");
        return run.Do("offers");
      }
    }
    ADD_FAILURE() << "the offers were never joined";
    return {};
  }
  // A new guest in the menu, past the strip that opens by itself at the first start.
  void SignIn() {
    SignInAsGuest(Launch(), "Sami");
    pilot->Until([] { return strip().IsShowing(); }, "the strip by itself", 30);
    pilot->Advance(0.5);
    BackManager::Back();
    pilot->Until([] { return !strip().IsShowing(); }, "the strip to close");
    ExpectFree("the start");
  }
};

TEST_F(OffersPopupJourney, AReturningPlayerSeesTheStripByItselfOnceEveryThirdStartAndBuysACard) {
  // The first run opens the strip by itself; the next two do not.
  {
    PilotProcess first(".", {"--server", server.Address().c_str()});
    SignInAsGuest(first, "Sami");
    first.Do("wait OffersPanel/CloseButton");
    const Json offers = first.Do("offers");
    EXPECT_TRUE(offers["strip"].get<bool>());
    EXPECT_EQ(offers["cards"], Json({"desert_week", "falcon_chest"}));
    EXPECT_EQ(offers["sessionCount"], 0);
    first.Do("back");
    first.Do("advance 1");
    EXPECT_FALSE(first.Do("offers")["queue"].get<bool>());
  }
  for (int run = 2; run <= 3; ++run) {
    const Json offers = RunAgain();
    EXPECT_FALSE(offers["strip"].get<bool>()) << run;
    EXPECT_TRUE(offers["indicator"].get<bool>()) << run;
    EXPECT_EQ(offers["sessionCount"], run - 1) << run;
  }

  // The fourth opens it again, 2.5 s into the menu.
  Launch();
  AwaitMenu(*pilot);
  pilot->Until([] { return strip().IsShowing(); }, "the strip by itself", 30);
  EXPECT_TRUE(FileText("analytics.jsonl").contains("viewed_offer"));
  EXPECT_EQ(OfferCounts::OffersSessionCount(), 0);
  pilot->Advance(0.5);
  const qint64 coins = Wallet("Coins");
  pilot->WaitAndTap("SmallOffer_desert_week/BuyButton");
  Pay();
  pilot->Until([] { return strip().SmallOffers().size() == 1; }, "the bought card to leave");
  EXPECT_TRUE(strip().IsShowing());
  EXPECT_EQ(strip().SmallOffers().front()->offerId(), "falcon_chest");
  EXPECT_TRUE(Holds(Bought(), "desert_week"));
  // The server granted the segment's coins (and a box, which may hold more).
  EXPECT_GE(Wallet("Coins"), coins + 40000);
  BackManager::Back();
  pilot->Until([] { return !strip().IsShowing(); }, "the strip to close");
  ExpectFree("the strip");

  // A return to the menu in the same run fills the strip again, without the bought offer, and
  // leaves it shut.
  Scenes::Load(SceneId::Main);
  AwaitMenu(*pilot);
  pilot->Until([] { return !strip().loading(); }, "the offers again");
  pilot->Advance(4);
  EXPECT_FALSE(strip().IsShowing());
  ASSERT_EQ(strip().SmallOffers().size(), 1u);
  EXPECT_EQ(strip().SmallOffers().front()->offerId(), "falcon_chest");
  pilot->WaitAndTap("OffersButton");
  pilot->Until([] { return strip().IsShowing(); }, "the strip from its button");
  pilot->Advance(0.5);
  BackManager::Back();
  ExpectFree("the strip from its button");
}

TEST_F(OffersPopupJourney, TheOneTimeOfferComesFirstAndOnceThenARunningOfferIsBoughtFromThePopup) {
  SignIn();

  PurchasePopups::ShowOffer();
  pilot->Until([] { return popup().IsShowing(); }, "the one-time offer");
  EXPECT_EQ(popup().Offer().OfferId, "gems_once");
  EXPECT_TRUE(popup().oneTime());
  EXPECT_TRUE(OfferCounts::ShownOffers().contains("gems_once"));
  // The back key waits while the popup comes in.
  BackManager::Back();
  pilot->Advance(0.5);
  EXPECT_TRUE(popup().IsShowing());
  BackManager::Back();
  pilot->Until([] { return !popup().IsShowing(); }, "the one-time offer to close");
  ExpectFree("the one-time offer");

  PurchasePopups::ShowOffer();
  pilot->Until([] { return popup().IsShowing(); }, "a running offer");
  const QString id = popup().Offer().OfferId;
  EXPECT_NE(id, "gems_once");
  EXPECT_FALSE(popup().timer().isEmpty());
  pilot->Advance(0.5);
  pilot->WaitAndTap("OffersPopup/BuyButton");
  Pay();
  pilot->Until([] { return !popup().IsShowing(); }, "the popup to close after the purchase");
  EXPECT_TRUE(Holds(Bought(), id.toUtf8()));
  ExpectFree("the purchase");

  // What is bought is not offered again.
  for (int time = 0; time < 4; ++time) {
    PurchasePopups::ShowOffer();
    pilot->Until([] { return popup().IsShowing(); }, "the other offer");
    EXPECT_NE(popup().Offer().OfferId, id);
    EXPECT_NE(popup().Offer().OfferId, "gems_once");
    pilot->Advance(0.5);
    BackManager::Back();
    pilot->Until([] { return !popup().IsShowing(); }, "the popup to close");
  }
  ExpectFree("the other offers");
}

TEST_F(OffersPopupJourney, AnOfferThatEndsWhileShownClosesAndTheNextPopupTakesItsTurn) {
  SignIn();
  QueuingManager* queue = QueuingManager::Instance();
  const MergedOffer offer = PurchasePopups::Offers().front();
  queue->Enqueue(queue->Bind(
      [offer] { popup().Show(offer, JDateTime(JDateTime::NowTimestamp().value + 2'500)); }));
  queue->Enqueue(
      queue->Bind([] { LevelThreeParent::Get<GenericBuyPopup>()->ShowFirstTimeOffer(); }));
  pilot->Until([] { return popup().IsShowing(); }, "the ending offer");
  auto* next = LevelThreeParent::Get<GenericBuyPopup>();
  EXPECT_FALSE(next->IsShowing());
  pilot->Until([] { return !popup().IsShowing(); }, "the offer to end", 10);
  pilot->Until([&] { return next->IsShowing(); }, "the next popup");
  pilot->Advance(0.5);
  BackManager::Back();
  pilot->Until([&] { return !next->IsShowing(); }, "the next popup to close");
  ExpectFree("the ended offer");
}

}  // namespace
