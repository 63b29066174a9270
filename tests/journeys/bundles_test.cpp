/*
 * Drives the store's bundles and the first-time offer from the player's tap to what the server has
 * recorded. The fixture signs in a guest and opens the bundles' category; its helpers then buy a
 * card, go through the reveal or a refusal, and read back the wallet, reset times and orders.
 * Wallet checks compare with an amount read at the start of the test, so they hold whatever a new
 * guest is given. The helpers that see a purchase out end in ExpectNothingHeld, so a veil or back
 * lock left behind fails the test that left it.
 */
#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/player_inventory.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/store/desktop_store.h"
#include "store/bundles/bundle_shelf.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers_popup/purchase_popups.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A new guest, with the wallet that the server gives a new player, at the store's bundles.
class BundlesStore : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
    pilot->WaitAndTap("StoreTab");
    auto* store = LevelOneParent::Get<StorePanelNew>();
    const QVariantList categories = store->categories();
    for (int position = 0; position < categories.size(); ++position) {
      // The category is found by its art, so the tests do not depend on the order of the store's
      // categories.
      if (categories[position].toMap()["art"] == "boxes") store->Select(position);
    }
    pilot->Advance(0.5);
  }
  void TearDown() override {
    // The script is static and outlives the fixture, so it is emptied here to keep one test's
    // setting from reaching the next.
    DesktopStore::script = {};
    AccountJourney::TearDown();
  }

  qint64 Wallet(const char* currency) {
    return Own(QString("/ProfileStats/") + currency).get<qint64>();
  }
  // Null while the shelf is not there or has no such card. Callers use the result at once, so the
  // bundles must be on show; they look the card up anew each time rather than keep the pointer.
  static BundlePackageElement* Card(const QString& id) {
    BundleShelf* shelf = LevelOneParent::Get<BundleShelf>();
    for (int index = 0; shelf && index < shelf->cards()->count(); ++index) {
      auto* card = shelf->cards()->At<BundlePackageElement>(index);
      if (card->bundleId() == id) return card;
    }
    return nullptr;
  }
  // Stops at the accepted question: what follows, a reveal, a payment sheet or a message, is for
  // the caller to await.
  void BuyCard(const QString& id) {
    pilot->WaitAndTap("Bundle_" + id + "/BuyButton");
    pilot->WaitAndTap("AcceptButton");
  }
  // Goes through every stage of the reveal, and sees that nothing is left held.
  void PassTheReveal() {
    auto& panel = *NewGenericRewardsPanel::Instance();
    pilot->Until([&] { return panel.IsUp(); }, "the reveal");
    while (panel.IsUp()) {
      // The wait ends on the panel's closing too, because after the last stage there is nothing
      // more to continue and waiting for that alone would time out. The same reason calls for the
      // second look before the tap.
      pilot->Until([&] { return panel.canContinue() || !panel.IsUp(); }, "the next stage");
      if (panel.IsUp()) pilot->Tap("continueButton");
      pilot->Advance(0.5);
    }
    ExpectNothingHeld();
  }
  void ExpectNothingHeld() {
    pilot->Advance(1);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
  }
  // The gem packs are offered, and the player leaves them.
  void ExpectGemPacksOffered() {
    auto* panel = LevelThreeParent::Get<OutOfGoldPanel>();
    pilot->Until([&] { return panel->IsShowing(); }, "the out-of-gold panel");
    // The second entry holds the Arabic text, and the word looked for is "gems", which tells this
    // panel from one offering another currency.
    EXPECT_TRUE(panel->notEnoughText()[1].contains("جواهر"));
    pilot->Advance(0.5);
    BackManager::Back();
    pilot->Until([&] { return !panel->IsShowing(); }, "the panel closed");
    ExpectNothingHeld();
  }
  QString Message() {
    pilot->Wait("MessageText");
    // Read before the tap, since the text goes away with the popup.
    const QString said = pilot->Text("MessageText");
    pilot->Tap("SingleButton");
    pilot->Gone("MessageText");
    ExpectNothingHeld();
    return said;
  }
  qint64 NextTime(const QString& period, const QString& id) {
    // For the daily purse this gives Resettable/Daily/Bundles/daily_purse/ and the player's id.
    // Its value is a time in milliseconds, comparable with NowTimestamp.
    const QString node =
        "Resettable/" + period + "/Bundles/" + id + "/" + PelmoraPlayer::GetUserId();
    return qint64(Stored(node)["value"]);
  }
  void ExpectLocked(const QString& id) {
    // Waits for the timer's text as well as the lock, so a locked card that cannot say when it
    // opens again does not pass.
    pilot->Until([&] { return Card(id)->locked() && !Card(id)->resetTimer().isEmpty(); },
                 "the lock of " + id);
  }
};

TEST_F(BundlesStore, AGemBundleIsPaidOnTheServerShownOnceAndLockedUntilItsReset) {
  // With a rental in it, which the reply's inventory holds already.
  server.Admin({"set", "GameData/Bundles/0/BundleContents",
                R"([{"Id": "Coins", "Amount": 2000}, {"Id": "Voice", "Amount": 1},
                    {"Id": "Cardback_Palm_3", "Amount": 7}])"});
  // The admin command changes the server's bundle alone. The game's catalogue is copied, given the
  // same rental and put in place of the current one, so that both sides agree on the contents.
  auto catalogue = std::make_shared<GameData>(*Catalogue::Current);
  catalogue->Bundles[0].BundleContents.push_back({"Cardback_Palm_3", 7});
  Catalogue::Current = catalogue;
  // Has the open store go through its groups again now that the catalogue is another object.
  LevelOneParent::Get<StorePanelNew>()->SwitchItemGroups();
  pilot->Advance(0.5);

  const qint64 gems = Wallet("Gems"), coins = Wallet("Coins"), voice = Wallet("VoiceTickets");
  // The purse costs 20 gems; with fewer, the purchase would end at the gem packs and the checks
  // below would mean nothing.
  ASSERT_GE(gems, 20);
  BuyCard("daily_purse");
  PassTheReveal();
  const InventoryItem* rental = PelmoraPlayer::Inventory().GetItem("Cardback_Palm_3");
  ASSERT_TRUE(rental);
  // Seven days are 7 * 86,400,000 = 604,800,000 ms. A rental added once more on top of the reply's
  // inventory would end about fourteen days from now and fail here.
  EXPECT_LE(rental->EndDate.value, JDateTime::NowTimestamp().value + 7 * 86'400'000LL);
  EXPECT_EQ(Wallet("Gems"), gems - 20);
  EXPECT_EQ(Wallet("Coins"), coins + 2000);
  EXPECT_EQ(Wallet("VoiceTickets"), voice + 1);
  EXPECT_GT(NextTime("Daily", "daily_purse"), JDateTime::NowTimestamp().value);
  // The checks above read the server; this one waits until the game's own copy of the wallet has
  // caught up.
  Hear([&] { return PelmoraPlayer::Stats().Gems == gems - 20; }, "the wallet's push");
  ExpectLocked("daily_purse");

  // Too dear for what is left: the player is told so, and the server is not asked.
  BuyCard("weekly_chest");
  ExpectGemPacksOffered();
  EXPECT_EQ(Wallet("Gems"), gems - 20);
  EXPECT_FALSE(Card("weekly_chest")->locked());
}

TEST_F(BundlesStore, AMoneyBundleChargesWhatItsCardShowsOnceAndLocksIt) {
  const qint64 gems = Wallet("Gems"), coins = Wallet("Coins");
  // The store's own price, a cent off.
  const QString shown = Card("monthly_treasure")->price();
  EXPECT_EQ(shown, "USD 9.99");
  BuyCard("monthly_treasure");
  pilot->Wait("PaymentPay");
  EXPECT_EQ(pilot->Text("PaymentPrice"), shown);
  pilot->Tap("PaymentPay");
  // Counted before the reveal opens the bundle's box, which gives more.
  pilot->Until([&] { return Wallet("Gems") == gems + 500; }, "the bundle's gems");
  // Has no wait of its own: the coins must already be there when the gems are.
  EXPECT_EQ(Wallet("Coins"), coins + 60000);
  PassTheReveal();
  // The order is kept in cents, so 999 is the USD 9.99 that the card and the payment sheet showed.
  EXPECT_EQ(Stored("Private/StoreOrders").front()["amount_cents"], 999);
  EXPECT_GT(NextTime("Monthly", "monthly_treasure"), JDateTime::NowTimestamp().value);
  ExpectLocked("monthly_treasure");
  EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());

  // The buy popup does not ask first; the server keeps the bundle from being paid again.
  pilot->Advance(6);
  LevelThreeParent::Get<GenericBuyPopup>()->ShowBundle(Card("monthly_treasure")->Data(), false);
  pilot->Advance(0.5);
  LevelThreeParent::Get<GenericBuyPopup>()->Buy();
  pilot->Advance(2);
  ExpectNothingHeld();
  pilot->Gone("PaymentSheet");
  // Still the one order from the first purchase.
  EXPECT_EQ(Stored("Private/StoreOrders").size(), 1);
}

TEST_F(BundlesStore, AServerThatRefusesFailsOrIsGoneLiftsTheVeilAndSaysWhy) {
  const qint64 gems = Wallet("Gems");
  const struct {
    const char* status;
    const char* key;
  } replies[] = {{"212", nullptr},
                 {"215", "General-Error-Occurred-Message"},
                 {"500", "General-Error-Occurred-Message"}};
  for (const auto& reply : replies) {
    server.Admin({"fail", "BuyBundle", reply.status, "{}"});
    BuyCard("daily_purse");
    // No key stands for the refusal that leads to the gem packs instead of a message.
    if (!reply.key) {
      ExpectGemPacksOffered();
      continue;
    }
    EXPECT_EQ(Message(), Translation::GetRaw(reply.key)) << reply.status;
  }
  // Status 0 lifts the forced failure, so the money bundle below meets the server's real answer.
  server.Admin({"fail", "BuyBundle", "0"});
  EXPECT_EQ(Wallet("Gems"), gems);
  EXPECT_FALSE(Card("daily_purse")->locked());

  // A money bundle bought on another device meanwhile: its fresh read locks the card, and
  // nobody pays.
  server.Admin(
      {"set",
       "Resettable/Monthly/Bundles/monthly_treasure/" + PelmoraPlayer::GetUserId().toStdString(),
       R"({"value": 99999999999999})"});
  // The time just set lies some three thousand years ahead, so the bundle counts as already bought
  // this month.
  BuyCard("monthly_treasure");
  EXPECT_EQ(Message(), Translation::GetRaw("General-Error-Occurred-Message"));
  pilot->Gone("PaymentSheet");
  // Null means that no order was ever written, not merely that none was paid.
  EXPECT_TRUE(Stored("Private/StoreOrders").is_null());
  ExpectLocked("monthly_treasure");
}

TEST_F(BundlesStore, TheFirstTimeOfferIsBoughtOnceAndItsRewardsFollowHoweverTheMessageCloses) {
  const qint64 coins = Wallet("Coins");
  auto* popup = LevelThreeParent::Get<GenericBuyPopup>();
  popup->ShowFirstTimeOffer(false);
  pilot->Advance(0.5);
  const QString shown = popup->price();
  EXPECT_EQ(shown, "USD 0.99");
  popup->Buy();
  pilot->Wait("PaymentPay");
  EXPECT_EQ(pilot->Text("PaymentPrice"), shown);
  pilot->Tap("PaymentPay");
  pilot->Wait("MessageText");
  pilot->Advance(0.5);
  // Closed by a tap beside it rather than by its button.
  pilot->Tap(QPointF(8, 8));
  pilot->Gone("MessageText");
  PassTheReveal();
  EXPECT_EQ(Wallet("Coins"), coins + 15000);
  const Json bought = Own("/ProfileStats/BoughtOffers");
  // The whole list is compared, so an offer recorded twice would fail as surely as one not
  // recorded.
  EXPECT_EQ(bought.dump(), R"(["FirstTimeOffer"])");
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Marble_Swirl_1"));
}

TEST_F(BundlesStore, AfterEnoughMovesTheHomeScreenOffersTheFirstTimeOfferUntilItIsBought) {
  auto* popup = LevelThreeParent::Get<GenericBuyPopup>();
  // Set by hand in place of playing the moves, and before the tap, because it is the arrival at
  // the home screen that brings the offer.
  GameStatics::HappyEvents = 6;
  pilot->WaitAndTap("HomeTab");
  pilot->Until([&] { return popup->IsShowing(); }, "the first-time offer");
  EXPECT_EQ(popup->title().value(0), "First Time Offer");
  // Showing the offer uses the count up, so it has to build up again from zero.
  EXPECT_EQ(GameStatics::HappyEvents, 0);
  BackManager::Back();
  pilot->Until([&] { return !popup->IsShowing(); }, "the popup to close");
  pilot->Advance(1);
  // Closing the popup must also give its turn in the queue back, or whatever waits behind it would
  // never show.
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());

  // The seeded schedule's offers, joined with the catalogue's: a one-time one among them.
  pilot->Until([] { return PurchasePopups::Offers().size() == 3; }, "the offers");
  // Taken once, so that all the offers are judged at the same moment.
  const qint64 now = JDateTime::NowTimestamp().value;
  for (const MergedOffer& offer : PurchasePopups::Offers()) {
    EXPECT_TRUE(offer.Started(now) && !offer.TimedOut(now)) << offer.OfferId.toStdString();
  }
  EXPECT_TRUE(PurchasePopups::Offers()[2].IsOneTime);
}

}  // namespace
