#include <QThread>

#include "account/screens/linked_accounts_popup.h"
#include "economy/purchases/purchaser.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "kits/store/desktop_store.h"
#include "tests/journeys/account_fixture.h"

namespace {

using Answer = StoreScript::Answer;

// A guest who buys with real money through the payment sheet, against a real server.
class Purchase : public AccountJourney {
 protected:
  void TearDown() override {
    DesktopStore::script = {};
    AccountJourney::TearDown();
  }

  void Enter() {
    SignInAsGuest(Launch(), "Sami");
    pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
  }

  qint64 Wallet(const char* currency) { return Own(QString("ProfileStats/") + currency); }

  // Starts a purchase, and counts what comes back.
  void Buy(const QString& productId, PurchaseCategory category = PurchaseCategory::Product) {
    Purchaser::Instance()->PurchaseProduct(
        productId, {.product_id = productId, .category = category},
        {AppOwner(), [this](const IAPurchaseResponse&) { ++confirmed; }},
        {AppOwner(), [this](const QString& reason) { failures << reason; }});
  }

  void AwaitVeilLifted() {
    pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  }

  // An earlier run buys 300 gems as `store COMMAND` scripts it, and is killed once the order is
  // on disk and the server has charged it. Answers the player's node.
  std::string PayInAnEarlierRun(const QString& command) {
    PilotProcess earlier(".", {"--server", server.Address().c_str()});
    SignInAsGuest(earlier, "Sami");
    earlier.Play({"advance 2", "store " + command, "buy pelmora_gems_5", "advance 2"});
    for (int tries = 0; tries < 500; ++tries) {
      const bool kept = QFile::exists(DataFolder::Path("store/orders.json"));
      if (kept && !Stored("Private/StoreOrders").is_null()) break;
      QThread::msleep(10);
    }
    earlier.Kill();
    return PlayedNode();
  }

  void FulfilledOnceAtTheNextStart(const QString& command) {
    const std::string gems = PayInAnEarlierRun(command) + "/ProfileStats/Gems";
    const qint64 before = Stored(gems.c_str());
    ASSERT_EQ(Stored("Private/StoreOrders").size(), 1);

    Launch();
    AwaitMenu(*pilot);
    pilot->Advance(3.5);
    pilot->Until([&] { return qint64(Stored(gems.c_str())) == before + 300; }, "the gems");
    pilot->Until([] { return !Purchaser::Instance()->AnyPendingPurchases(); }, "the order to end");
    AwaitVeilLifted();

    // A second hand-over finds nothing left to fulfil.
    Scenes::Load(SceneId::Main);
    pilot->Advance(4);
    EXPECT_EQ(qint64(Stored(gems.c_str())), before + 300);
  }

  int confirmed = 0;
  QStringList failures;
};

TEST_F(Purchase, ACoinAndAGemPackAreEachGrantedOnceAtThePriceOfTheirTile) {
  StoredSettings::SetString(DesktopStore::kCurrencyKey, "SAR");
  // The catalogue prices this pack in dollars only, and the store sells it so.
  server.Admin({"remove", "GameData/StorePrices/pelmora_gems_3"});
  Enter();
  const qint64 coins = Wallet("Coins"), gems = Wallet("Gems");
  Buy("pelmora_coins_5");
  pilot->Wait("PaymentPay");
  EXPECT_EQ(pilot->Text("PaymentPrice"), QString("SAR 18.71"));
  EXPECT_TRUE(GenericPopUp::IsLoading());
  pilot->Tap("PaymentPay");
  pilot->Until([&] { return confirmed == 1; }, "the coins");
  AwaitVeilLifted();
  EXPECT_EQ(Wallet("Coins"), coins + 30000);
  const Json order = Stored("Private/StoreOrders").front();
  EXPECT_EQ(order["amount_cents"], 1871);
  EXPECT_EQ(order["currency"], "SAR");
  pilot->Until([&] { return PelmoraPlayer::Stats().Coins == coins + 30000; }, "the statistics");

  DesktopStore::script.answer = Answer::Pay;
  pilot->Advance(6);
  Buy("pelmora_gems_3");
  pilot->Until([&] { return confirmed == 2; }, "the gems");
  AwaitVeilLifted();
  EXPECT_EQ(Wallet("Gems"), gems + 160);
  EXPECT_EQ(Wallet("Coins"), coins + 30000);
  const Json orders = Stored("Private/StoreOrders");
  for (const auto& [id, order] : orders.items()) {
    if (order["product_id"] != "pelmora_gems_3") continue;
    EXPECT_EQ(order["currency"], "USD");
    EXPECT_EQ(order["amount_cents"], 299);
  }
  EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());
  EXPECT_TRUE(failures.isEmpty()) << failures.join(", ").toStdString();
}

// Without localized prices every tile shows the catalogue's dollars, and so does the sheet.
TEST_F(Purchase, WithoutLocalizedPricesTheSheetChargesTheCatalogueDollarsOfAnyProduct) {
  server.Admin({"config", "LocalizedCurrency", "false"});
  StoredSettings::SetString(DesktopStore::kCurrencyKey, "SAR 3.75");
  Enter();
  const struct {
    PurchasePayload payload;
    const char* price;
  } cases[] = {
      {{.product_id = "pelmora_coins_5"}, "$4.99"},
      {{.product_id = "pelmora_offer_5",
        .offer_segment_id = "0",
        .offer_id = "desert_week",
        .category = PurchaseCategory::Offer},
       "$4.99"},
      {{.product_id = "pelmora_bundle_monthly",
        .bundle_id = "monthly_treasure",
        .category = PurchaseCategory::Bundle},
       "$9.99"},
  };
  for (const auto& c : cases) {
    failures.clear();
    Purchaser::Instance()->PurchaseProduct(
        c.payload.product_id, c.payload, {},
        {AppOwner(), [this](const QString& reason) { failures << reason; }});
    pilot->Wait("PaymentPay");
    EXPECT_EQ(pilot->Text("PaymentPrice"), QString(c.price)) << c.payload.product_id.toStdString();
    pilot->Back();
    pilot->Until([&] { return failures.size() == 1; }, "the cancel");
    AwaitVeilLifted();
  }
}

TEST_F(Purchase, EveryWayOutOfThePaymentLiftsTheVeilAndReachesTheFailurePathOnce) {
  Enter();
  const qint64 gems = Wallet("Gems");
  const struct {
    Answer answer;
    const char* product;
    QStringList failures;
  } cases[] = {
      {Answer::Cancel, "pelmora_gems_1", {DesktopStore::kUserCancelled}},
      {Answer::Fail, "pelmora_gems_3", {DesktopStore::kPaymentDeclined}},
      {Answer::Later, "pelmora_gems_5", {}},
      {Answer::Pay, "pelmora_gems_404", {"The product is not available for purchase."}},
  };
  for (const auto& c : cases) {
    failures.clear();
    DesktopStore::script.answer = c.answer;
    GenericPopUp::ShowLoading();
    Buy(c.product);
    pilot->Advance(1);
    AwaitVeilLifted();
    pilot->Gone("PaymentSheet");
    EXPECT_EQ(failures, c.failures) << c.product;
  }
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(Wallet("Gems"), gems);

  // The deferred payment is approved, and handed over with the other unfinished orders.
  const Json orders = Stored("Private/StoreOrders");
  ASSERT_EQ(orders.size(), 1);
  server.Admin({"store-settle", orders.begin().key(), "paid"});
  ASSERT_TRUE(Purchaser::Instance()->AnyPendingPurchases());
  Purchaser::Instance()->ProcessAllPending();
  pilot->Until([&] { return Wallet("Gems") == gems + 300; }, "the approved gems");
  pilot->Until([] { return !Purchaser::Instance()->AnyPendingPurchases(); }, "the order to end");
}

TEST_F(Purchase, AFulfilmentWithoutARecordShowsTheErrorAndKeepsTheOrderForTheNextHandOver) {
  Enter();
  const qint64 gems = Wallet("Gems");
  DesktopStore::script.answer = Answer::Pay;
  const struct {
    const char* status;
    const char* body;
    const char* product;
  } replies[] = {{"200", R"({"success": false})", "pelmora_gems_1"},
                 {"204", "", "pelmora_gems_3"},
                 {"216", R"({"error": "what was paid for is no longer sold"})", "pelmora_gems_5"}};
  for (const auto& reply : replies) {
    server.Admin({"fail", "ProcessIAPV2", reply.status, reply.body});
    failures.clear();
    Buy(reply.product);
    pilot->Until([&] { return failures.size() == 1; }, "the failure");
    AwaitVeilLifted();
    pilot->Wait("MessageText");
    EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("General-Error-Occurred-Message"));
    pilot->Tap("SingleButton");
    pilot->Gone("MessageText");
    EXPECT_FALSE(Purchaser::Instance()->onPurchaseFailed);
  }
  EXPECT_EQ(Wallet("Gems"), gems);

  server.Admin({"fail", "ProcessIAPV2", "0"});
  Purchaser::Instance()->ProcessAllPending();
  pilot->Until([] { return !Purchaser::Instance()->AnyPendingPurchases(); }, "the orders to end");
  EXPECT_EQ(Wallet("Gems"), gems + 50 + 160 + 300);
  EXPECT_EQ(confirmed, 0);
}

TEST_F(Purchase, AnOrderPaidByAnAppKilledBeforeTheGrantIsFulfilledOnceAtTheNextStart) {
  FulfilledOnceAtTheNextStart("drop");
}

// The store asks again by the order's id, so what was lost on the way ends in this run.
TEST_F(Purchase, AChargeWhoseReplyOrRequestWasLostEndsInTheSameRunWithOneOutcome) {
  Enter();
  const qint64 gems = Wallet("Gems");
  DesktopStore::script = {.answer = Answer::Pay, .dropReply = true};
  Buy("pelmora_gems_5");
  pilot->Until([&] { return confirmed == 1; }, "the gems of the charge whose reply was lost");
  AwaitVeilLifted();
  EXPECT_EQ(Wallet("Gems"), gems + 300);
  EXPECT_TRUE(failures.isEmpty()) << failures.join(", ").toStdString();

  DesktopStore::script = {.answer = Answer::Pay, .dropRequest = true};
  Buy("pelmora_gems_3");
  pilot->Until([&] { return failures.size() == 1; }, "the failure of the lost charge");
  AwaitVeilLifted();
  EXPECT_EQ(Stored("Private/StoreOrders").size(), 1) << "nothing more was charged";
  EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());

  // With the store out of reach the order waits, and the next hand-over ends it.
  network.cut = "functions/Store";
  DesktopStore::script = {.answer = Answer::Pay};
  Buy("pelmora_gems_10");
  pilot->Until([&] { return failures.size() == 2; }, "the failure of the unreachable store");
  AwaitVeilLifted();
  EXPECT_TRUE(Purchaser::Instance()->AnyPendingPurchases());
  Purchaser::Instance()->ProcessAllPending();
  pilot->Advance(2);
  EXPECT_TRUE(Purchaser::Instance()->AnyPendingPurchases()) << "still out of reach";
  network.cut.clear();
  Purchaser::Instance()->ProcessAllPending();
  pilot->Until([] { return !Purchaser::Instance()->AnyPendingPurchases(); }, "the order to end");
  EXPECT_EQ(Stored("Private/StoreOrders").size(), 1);
  EXPECT_EQ(Wallet("Gems"), gems + 300);
  EXPECT_EQ(confirmed, 1);
}

// Either way of closing the popup leads on: here the guest who switched ads off is asked to keep
// the account by linking it.
TEST_F(Purchase, ThePopupOfAPurchaseLeadsOnAlsoWhenATapBesideItClosesIt) {
  Enter();
  DesktopStore::script.answer = Answer::Pay;
  Buy("pelmora_no_ads_5");
  pilot->Until([&] { return confirmed == 1; }, "the purchase");
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Purchasing-NoAds-Message"));
  const QRectF panel = pilot->Box("PanelHolder");
  pilot->Tap(QPointF(panel.center().x(), panel.top() - 40));
  pilot->Gone("MessageText");
  pilot->Advance(1.5);
  EXPECT_TRUE(LevelThreeParent::Get<LinkedAccountsPopup>()->IsShowing());
  EXPECT_GT(Own("ProfileStats/ActiveNoAdsPurchaseTime")["value"].get<qint64>(),
            QDateTime::currentMSecsSinceEpoch());
}

// A payload of a kind that this version does not know still ends in one popup and the new things.
TEST_F(Purchase, AnOrderOfAnUnknownKindIsConfirmedWithThePlainPopup) {
  Enter();
  const qint64 gems = Wallet("Gems");
  DesktopStore::script.answer = Answer::Pay;
  Buy("pelmora_gems_1", PurchaseCategory(3));
  pilot->Until([&] { return confirmed == 1; }, "the purchase");
  AwaitVeilLifted();
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("PanelHolder/PanelTitle"),
            Translation::Get("Purchasing-PurchaseSuccess-Title"));
  EXPECT_EQ(Wallet("Gems"), gems + 50);
  pilot->Tap("SingleButton");
  pilot->Gone("MessageText");
  EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());
}

// The message counts what the tile sold and the server granted: the amount after the discount.
TEST_F(Purchase, AVoicePackStatesTheTicketsThatItGrants) {
  server.Admin({"set", "GameData/VoiceTicketPurchases/1/Discount", "0.75"});
  Enter();
  const qint64 tickets = Wallet("VoiceTickets");
  DesktopStore::script.answer = Answer::Pay;
  Buy("pelmora_voice_ticket_15");
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("MessageText"), "You have successfully purchased 20 voice tickets");
  EXPECT_EQ(Wallet("VoiceTickets"), tickets + 20);
}

// What is sold once is refused at the payment while an earlier order of it is on its way, and an
// order that was paid all the same is refunded; the player is told each in her language.
TEST_F(Purchase, ABundleSoldOnceIsRefusedOrRefundedAndThePlayerIsToldSo) {
  Enter();
  const PurchasePayload bundle = {.product_id = "pelmora_bundle_monthly",
                                  .bundle_id = "monthly_treasure",
                                  .category = PurchaseCategory::Bundle};
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  const std::string lock = "Resettable/Monthly/Bundles/monthly_treasure/" + uid;
  const qint64 coins = Wallet("Coins");
  const struct {
    int language;
    const char* refused;
    const char* refunded;
  } cases[] = {
      {Language::English, "You have bought this already, so nothing was charged",
       "You had bought this already, so the store has given your money back"},
      {Language::Arabic, "اشتريت هذا من قبل، فلم يُخصم منك شيء",
       "سبق أن اشتريت هذا، فأعاد المتجر إليك ما دفعته"},
  };
  const auto buy = [&] {
    Purchaser::Instance()->PurchaseProduct(
        bundle.product_id, bundle, {},
        {AppOwner(), [this](const QString& reason) { failures << reason; }});
  };
  for (const auto& c : cases) {
    Language::Set(c.language);
    // The first payment waits for an approval.
    DesktopStore::script = {.answer = Answer::Later};
    const size_t orders = Stored("Private/StoreOrders").size();
    buy();
    pilot->Until([&] { return Stored("Private/StoreOrders").size() == orders + 1; }, "the charge");
    AwaitVeilLifted();
    std::string waiting;
    const Json recorded = Stored("Private/StoreOrders");
    for (const auto& [id, order] : recorded.items()) {
      if (order["state"] == "deferred") waiting = id;
    }

    // Past the seconds in which a second payload is taken for a double tap.
    DesktopStore::script = {.answer = Answer::Pay};
    server.Admin({"remove", "Private/Players/" + uid + "/PayloadSaved"});
    buy();
    EXPECT_EQ(Translation::GetRaw("Purchase_AlreadyBought"), QString(c.refused));
    ExpectToast("FaliurePopUp", "Purchase_AlreadyBought");
    AwaitVeilLifted();
    EXPECT_EQ(Stored("Private/StoreOrders").size(), orders + 1);

    // Granted by another order of this month meanwhile, the one approved now is refunded.
    server.Admin({"set", lock, R"({"value": 99999999999999})"});
    ASSERT_EQ(server.Admin({"store-settle", waiting, "paid"}), "ok");
    Purchaser::Instance()->ProcessAllPending();
    pilot->Wait("MessageText");
    EXPECT_EQ(pilot->Text("MessageText"), QString(c.refunded));
    pilot->Tap("SingleButton");
    pilot->Gone("MessageText");
    AwaitVeilLifted();
    EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());
    server.Admin({"remove", lock});
  }
  EXPECT_EQ(Wallet("Coins"), coins);
  // Each refusal reaches its purchase's failure path; the refunds come with none in progress.
  EXPECT_EQ(failures.size(), 2) << failures.join(", ").toStdString();
}

}  // namespace
