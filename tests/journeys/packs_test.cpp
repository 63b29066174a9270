/*
 * Buys packs, the no-adverts bundle and the season pass at the store of a guest, with a local
 * server, a scripted app store and scripted adverts. A purchase runs from a tile to the payment
 * sheet, then to the server, which grants it, and last to the player's own stats, which a push
 * brings up to date. The tests therefore check the server's wallet and the client's copy at
 * separate moments. They also follow what the popups share: the back handlers, the back lock, the
 * loading veil and the popup queue.
 */
#include "account/player/pelmora_player.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/preview/items_preview.h"
#include "economy/purchases/purchaser.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "kits/store/desktop_store.h"
#include "store/no_ads/no_ads_bundle_purchace.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/packs/collection_items.h"
#include "store/packs/store_coins_page.h"
#include "store/season_pass/season_pass_purchase.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

using Answer = StoreScript::Answer;
using Currency = Item::CurrencyTypes;

// A new guest, with the wallet that the server gives a new player, at the store's Coins page.
class PacksStore : public AccountJourney {
 protected:
  // The order matters: the server's setting must be there before the app launches, and the product
  // list before the store is opened, so that the page is built with its packs. The two panels are
  // looked up last, when the running app has them.
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
    pilot->WaitAndTap("StoreTab");
    pilot->Advance(0.5);
    store = LevelOneParent::Get<StorePanelNew>();
    outOfGold = LevelThreeParent::Get<OutOfGoldPanel>();
  }

  // Both scripts are static and outlive the test, so they are put back to their defaults here, or
  // the next test would inherit its answers and adverts.
  void TearDown() override {
    DesktopStore::script = {};
    DesktopAds::script = {};
    AccountJourney::TearDown();
  }

  // Reads the account through the fixture and not from PelmoraPlayer::Stats(), which may lag
  // behind until the push arrives.
  qint64 Wallet(const char* currency) { return Own(QString("/ProfileStats/") + currency); }

  // The veil covers the screen during a purchase; taps on what lies beneath have to wait for it to
  // go.
  void AwaitVeilLifted() {
    pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  }

  // Pays on the sheet what it asks, and answers the price it showed.
  QString PayOnTheSheet() {
    pilot->Wait("PaymentPay");
    const QString price = pilot->Text("PaymentPrice");
    pilot->Tap("PaymentPay");
    return price;
  }

  // Borrowed from the running app, not owned; null until SetUp has opened the store.
  StorePanelNew* store = nullptr;
  OutOfGoldPanel* outOfGold = nullptr;
};

TEST_F(PacksStore, TheCoinsPageSellsTheOfferedPacksInOrderAndHidesTheVoiceTickets) {
  StoreCoinsPage& page = StoreCoinsPage::Of(*store);
  QStringList coins, gems, voices;
  for (const auto* tile : page.CoinTiles()) coins << tile->productId();
  for (const auto* tile : page.GemTiles()) gems << tile->productId();
  // Each voice tile has two texts, one for each way of writing the number, joined here so that one
  // comparison covers both and their order.
  for (const auto* tile : page.VoiceTiles()) voices << tile->value().join("|");
  EXPECT_EQ(coins, QStringList({"pelmora_coins_1", "pelmora_coins_3", "pelmora_coins_5",
                                "pelmora_coins_10", "pelmora_coins_20", "pelmora_coins_50"}));
  EXPECT_EQ(gems.size(), 6);
  EXPECT_EQ(voices, QStringList({"x7|7x", "x15|15x", "x40|40x"}));
  // The voice tiles are built, as the list above shows, but must not be visible on the page.
  EXPECT_FALSE(pilot->Sees("Pack_pelmora_voice_ticket_7"));

  // A sale divides the amount in single precision and says how much more it gives.
  const auto* sale = page.CoinTiles()[1];
  EXPECT_EQ(sale->value().first(), "20k");
  EXPECT_TRUE(sale->useSaleBadge());
  EXPECT_EQ(sale->bonus(), 25);
  // This is the product whose id ends in 5, yet its picture ends in 3: the number in the picture's
  // name is not that of the product. A ribbon and a sale badge are separate marks, and this tile
  // has only the ribbon.
  const auto* popular = page.CoinTiles()[2];
  EXPECT_TRUE(popular->useRibbon());
  EXPECT_FALSE(popular->useSaleBadge());
  EXPECT_EQ(popular->art(), "store/pack_coins_3");
  EXPECT_TRUE(pilot->Sees("NoAdsBuyButton"));
  EXPECT_TRUE(pilot->Sees("SeasonPassBuyButton"));

  // The title follows the page as it scrolls; its shadow keeps the store's name.
  for (const auto& [position, title] : {std::pair{0.1, "Coins"}, {0.9, "Gems"}}) {
    // The position is passed in directly, with no drag: 0.1 must fall among the coins and 0.9
    // among the gems.
    store->Scrolled(position);
    pilot->Advance(0.1);
    EXPECT_EQ(pilot->Text("CategoryTitle"), title);
    EXPECT_EQ(pilot->Text("CategoryTitleShadow"), "Store");
  }
}

// A slow app store answers after the page is built: its packs come in then.
TEST_F(PacksStore, PacksListedAfterTheCoinsPageOpenedAreShownOnIt) {
  // Emptying the shared list and rebuilding the page gives the state before the app store has
  // answered. The assertion below makes sure that the tiles found later came with the late answer.
  Purchaser::ListedProducts().clear();
  store->SwitchItemGroups();
  StoreCoinsPage& page = StoreCoinsPage::Of(*store);
  ASSERT_TRUE(page.CoinTiles().empty());
  Purchaser::Instance()->InitializeStore();
  pilot->Until([] { return !Purchaser::ListedProducts().empty(); }, "the product list");
  pilot->Advance(0.2);
  EXPECT_EQ(page.CoinTiles().size(), 6u);
  EXPECT_EQ(page.GemTiles().size(), 6u);
  EXPECT_TRUE(pilot->Sees("Pack_pelmora_gems_5"));
}

TEST_F(PacksStore, APackBoughtFromItsTileIsChargedAtItsPriceAndGrantedOnce) {
  const qint64 gems = Wallet("Gems");
  pilot->Wait("Pack_pelmora_gems_5/Price");
  const QString shown = pilot->Text("Pack_pelmora_gems_5/Price");
  pilot->Tap("Pack_pelmora_gems_5");
  EXPECT_EQ(PayOnTheSheet(), shown);
  // The server's wallet is awaited first and the client's copy after it, since the push comes only
  // once the grant is made. The exact sum also fails if the pack is granted twice.
  pilot->Until([&] { return Wallet("Gems") == gems + 300; }, "the gems");
  AwaitVeilLifted();
  Hear([&] { return PelmoraPlayer::Stats().Gems == gems + 300; }, "the wallet's push");
  EXPECT_EQ(Purchaser::Instance()->PurchasePlace, PurchasePlace::Store);
  pilot->WaitAndTap("continueButton");
  pilot->Gone("continueButton");

  // Refused by the server: the veil lifts, the error is told, and nothing is granted.
  server.Admin({"fail", "ProcessIAPV2", "500"});
  // The app store now pays by itself, so this purchase goes without the payment sheet.
  DesktopStore::script.answer = Answer::Pay;
  pilot->WaitAndTap("Pack_pelmora_gems_1");
  pilot->Wait("MessageText");
  AwaitVeilLifted();
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("General-Error-Occurred-Message"));
  // Still the sum after the first pack: the refused one has added nothing.
  EXPECT_EQ(Wallet("Gems"), gems + 300);
}

TEST_F(PacksStore, TheOutOfGoldPanelListsTheShortCurrencyAndRefreshesWhenShownAgain) {
  // The store may have handlers of its own, so the panel is measured against this count and not
  // against zero.
  const int handlers = BackManager::HandlerCount();
  OutOfGoldPanel::Show(Currency::Gem);
  pilot->Advance(0.1);
  // The lock is a counter, not a flag: each raise needs its own lowering. At 0.1 seconds the panel
  // is still opening and holds one; at 0.5 it must have let go.
  EXPECT_EQ(BackManager::CanBackLocker(), 1) << "locked while it opens";
  pilot->Advance(0.4);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_EQ(outOfGold->packs()->count(), 6);
  EXPECT_EQ(outOfGold->packs()->At<CoinsPackageElement>(0)->productId(), "pelmora_gems_1");
  // The texts come in the order of the languages, English at 0 and Arabic at 1; this one must
  // speak of gems.
  EXPECT_TRUE(outOfGold->notEnoughText()[1].contains("جواهر"));

  // Again while up: other packs, no second handler and no lock that nothing lowers.
  OutOfGoldPanel::Show(Currency::Coin);
  pilot->Advance(0.5);
  // The panel knows ten coin products but shows only the six on offer, so the two counts differ on
  // purpose.
  EXPECT_EQ(outOfGold->InAppPurchases().size(), 10u) << "the inactive products too";
  EXPECT_EQ(outOfGold->packs()->count(), 6);
  EXPECT_TRUE(outOfGold->notEnoughText()[0].contains("enough gold"));
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_EQ(BackManager::HandlerCount(), handlers + 1);

  // A pack closes the panel and is paid for on the sheet at the price of its tile.
  const qint64 coins = Wallet("Coins");
  // The path names the panel because the store page beneath has a tile of the same name; the bare
  // name could find that one.
  const QString shown = pilot->Text("OutOfGoldPanel/Pack_pelmora_coins_3/Price");
  pilot->WaitAndTap("OutOfGoldPanel/Pack_pelmora_coins_3");
  EXPECT_EQ(PayOnTheSheet(), shown);
  // The pack gives 20,000 coins, the 20k that its tile shows on the store page.
  pilot->Until([&] { return Wallet("Coins") == coins + 20000; }, "the coins");
  AwaitVeilLifted();
  pilot->Until([&] { return !outOfGold->IsShowing(); }, "the panel to close");
  EXPECT_EQ(BackManager::HandlerCount(), handlers);
  // The place tells purchases made from this panel apart from those made on the store page.
  EXPECT_EQ(Purchaser::Instance()->PurchasePlace, PurchasePlace::OutOfPopup);
}

TEST_F(PacksStore, TheAdvertOfTheOutOfGoldPanelIsGrantedByTheServerAndCanBeWatchedAgain) {
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  const qint64 coins = Wallet("Coins");
  // Throws away the keys missed so far, so that the check further down speaks only for the texts
  // that this advert brings up.
  Translation::TakeMissingKeys();
  OutOfGoldPanel::Show(Currency::Gem);
  pilot->Advance(0.5);
  ASSERT_TRUE(outOfGold->watchAdVisible());
  EXPECT_EQ(outOfGold->watchAdValue(), "250");
  pilot->Tap("WatchAdOption");
  // Turned off as soon as the advert starts, so that a second tap cannot ask for another one
  // meanwhile.
  EXPECT_FALSE(outOfGold->watchAdInteractable());
  pilot->WaitAndTap("AdFinish");
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("MessageText"), "You have received 250 coins");
  EXPECT_EQ(GenericPopUpUi::Instance()->title(), Translation::Get("WatchAd-Success-Title"));
  EXPECT_THAT(Translation::TakeMissingKeys(), testing::IsEmpty());
  pilot->WaitAndTap("SingleButton");
  pilot->Gone("GenericPopUpUi/Background");
  // Exactly the 250 that the button promised, read from the server's side.
  EXPECT_EQ(Wallet("Coins"), coins + 250);
  // The next advert, once loaded, can be watched from the same showing.
  pilot->Until([&] { return outOfGold->watchAdInteractable(); }, "the next advert", 120);

  // The server refuses the claim: the general error, and the button comes back.
  server.Admin({"fail", "ClaimReward", "500"});
  pilot->Tap("WatchAdOption");
  pilot->WaitAndTap("AdFinish");
  pilot->Wait("MessageText");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("General-Error-Occurred-Message"));
  pilot->WaitAndTap("SingleButton");
  EXPECT_EQ(Wallet("Coins"), coins + 250);
}

TEST_F(PacksStore, AQueuedOutOfGoldPanelLetsTheNextPopupInOnceItCloses) {
  bool next = false;
  OutOfGoldPanel::Enqueue(Currency::Gem);
  // An entry holds the queue until something calls Dequeue, so this one does it itself. Without
  // that, the last check would find the queue still showing.
  QueuingManager::Instance()->Enqueue({AppOwner(), [&] {
                                         next = true;
                                         QueuingManager::Instance()->Dequeue();
                                       }});
  // Long enough for the panel to finish opening and lower its lock; the Back below would not close
  // it before that.
  pilot->Advance(0.5);
  ASSERT_TRUE(outOfGold->IsShowing());
  EXPECT_FALSE(next);
  BackManager::Back();
  pilot->Advance(0.5);
  EXPECT_FALSE(outOfGold->IsShowing());
  EXPECT_TRUE(next);
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
}

TEST_F(PacksStore, NoAdsAreBoughtFromTheirTileAndTheScreenThenCountsTheirTimeDown) {
  // Both balances are noted before the purchase because the bundle gives coins and gems along with
  // its days.
  const qint64 coins = Wallet("Coins"), gems = Wallet("Gems");
  auto* noAds = LevelThreeParent::Get<NoAdsBundlePurchace>();
  pilot->WaitAndTap("NoAdsBuyButton");
  pilot->Advance(0.5);
  ASSERT_TRUE(noAds->IsShowing());
  EXPECT_EQ(noAds->price(), pilot->Text("NoAdsPundlePurchace/Price"));
  EXPECT_EQ(noAds->daysAmountText()[0], "30 Days No Ads");
  EXPECT_FALSE(noAds->discountVisible());
  pilot->Tap("NoAdsPundlePurchace/BuyButton");
  EXPECT_EQ(PayOnTheSheet(), noAds->price());
  // The grant is one step on the server: once the 100 gems are there, the 10,000 coins are
  // expected without another wait.
  pilot->Until([&] { return Wallet("Gems") == gems + 100; }, "the bundle");
  EXPECT_EQ(Wallet("Coins"), coins + 10000);
  pilot->WaitAndTap("SingleButton");
  pilot->Gone("MessageText");
  pilot->Gone("GenericPopUpUi/Background");
  AwaitVeilLifted();
  // The period reaches the client by a push, and the banner and the screen checked below go by it.
  Hear([] { return PelmoraPlayer::Stats().HasNoAdsBundle(); }, "the period");
  EXPECT_EQ(StoreCoinsPage::Of(*store).Banners()->noAdsCaption()[0], "Activated");
  // The same tile opens the same screen, which now shows the time left where the price and the
  // button were.
  pilot->Tap("NoAdsBuyButton");
  pilot->Advance(0.5);
  EXPECT_FALSE(noAds->buyVisible());
  EXPECT_TRUE(noAds->timerVisible());
  EXPECT_FALSE(noAds->timer()->text().isEmpty());
}

TEST_F(PacksStore, AGuestsTenthAdvertOffersTheDiscountedBundleInItsTurn) {
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "the adverts", 120);
  // With 9 already counted, the advert below is the tenth, the one that brings the offer.
  StoredSettings::SetInt("Interstitial_Ads_watched", 9);
  auto* noAds = LevelThreeParent::Get<NoAdsBundlePurchace>();
  int closed = 0;
  Ads::Instance()->ShowInterstitial({AppOwner(), [&] { ++closed; }});
  pilot->WaitAndTap("AdSkip");
  pilot->Until([&] { return noAds->IsShowing() && noAds->discountVisible(); }, "the offer");
  // The caller is told as soon as the advert ends, and does not wait for the player to answer the
  // offer.
  EXPECT_EQ(closed, 1);
  // The offer holds a place in the popup queue while it is up; closing it must give that place
  // back, as checked below.
  EXPECT_TRUE(QueuingManager::Instance()->IsShowing());
  // With the discount, the old and the new price replace the single one, which is hidden.
  EXPECT_EQ(noAds->oldPrice(), "USD 4.99");
  EXPECT_EQ(noAds->newPrice(), "USD 1.99");
  EXPECT_FALSE(noAds->priceVisible());
  pilot->Advance(0.5);
  BackManager::Back();
  pilot->Until([&] { return !noAds->IsShowing(); }, "the offer to close");
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  EXPECT_EQ(closed, 1) << "the advert's callback runs once";
}

TEST_F(PacksStore, TheBoughtSeasonPassClosesItsScreenAndLeavesTheStore) {
  const int handlers = BackManager::HandlerCount();
  auto* pass = LevelThreeParent::Get<SeasonPassPurchase>();
  pilot->WaitAndTap("SeasonPassBuyButton");
  pilot->Advance(0.5);
  ASSERT_TRUE(pass->IsShowing());
  EXPECT_EQ(pass->price(), pilot->Text("SeasonPassPurchase/Price"));
  EXPECT_EQ(pass->title()[0], "Nights of the Lamp");
  EXPECT_TRUE(pass->hasPreview());
  // The button's name is matched as it is spelled here, so it must stay the same as in the view.
  pilot->Tap("SeasonPassPurchase/BuyButon");
  EXPECT_EQ(PayOnTheSheet(), pass->price());
  // Closed at the confirmation, though the purchase's popup holds the back lock.
  pilot->Until([&] { return !pass->IsShowing(); }, "the screen to close");
  pilot->WaitAndTap("SingleButton");
  AwaitVeilLifted();
  EXPECT_EQ(BackManager::HandlerCount(), handlers);
  // A pass that is owned is no longer offered, so its banner leaves the coins page.
  EXPECT_FALSE(StoreCoinsPage::Of(*store).Banners()->seasonPassVisible());
  Hear([] { return PelmoraPlayer::Stats().HasSeasonPass(); }, "the pass");
}

TEST_F(PacksStore, ASeasonPassThatTheServerRefusedIsOwnedOnceTheOrderIsHandedOverAgain) {
  auto* pass = LevelThreeParent::Get<SeasonPassPurchase>();
  pilot->WaitAndTap("SeasonPassBuyButton");
  pilot->Advance(0.5);
  // The player pays but the server refuses the order, which leaves it paid and pending, not lost.
  server.Admin({"fail", "ProcessIAPV2", "500"});
  pilot->Tap("SeasonPassPurchase/BuyButon");
  PayOnTheSheet();
  pilot->WaitAndTap("SingleButton");
  AwaitVeilLifted();
  EXPECT_TRUE(pass->IsShowing()) << "the screen stays for the player";
  EXPECT_FALSE(pass->owned());

  // A status of 0 ends the failure, so the next request is answered normally.
  server.Admin({"fail", "ProcessIAPV2", "0"});
  // Hands the pending order to the server again. No payment sheet is awaited here: the player has
  // paid once already.
  Purchaser::Instance()->ProcessAllPending();
  pilot->Until([] { return !Purchaser::Instance()->AnyPendingPurchases(); }, "the order to end");
  // The screen was left open since the refusal, so it has to learn of the pass by itself, without
  // being shown again.
  Hear([&] { return pass->owned(); }, "the pass on the open screen");
  pilot->WaitAndTap("SingleButton");
  AwaitVeilLifted();
  pilot->WaitAndTap("SeasonPassPurchase/OkButton");
  pilot->Until([&] { return !pass->IsShowing(); }, "the screen to close");
}

TEST_F(PacksStore, ACollectionsItemKnowsWhatThePlayerOwnsAndOpensItsPreview) {
  // Three cases: an item that a new guest already owns, an id that matches nothing, and a known
  // kind without a look of its own.
  CollectionPreviewItem owned(AppOwner()), unknown(AppOwner()), bubble(AppOwner());
  owned.Init("Character_Male_0");
  unknown.Init("Nothing_Known_1");
  bubble.Init("Bubble_Sand_3");
  EXPECT_TRUE(owned.owned());
  EXPECT_TRUE(owned.hasLook());
  EXPECT_EQ(owned.icon(), "icons/profile");
  EXPECT_FALSE(unknown.owned());
  EXPECT_FALSE(unknown.hasLook());
  EXPECT_TRUE(unknown.icon().isEmpty());
  // A tile with no picture of its item is never blank: it shows its kind, or the store.
  EXPECT_FALSE(bubble.hasLook());
  EXPECT_EQ(bubble.picture(), "store/category_bubbles");
  EXPECT_EQ(unknown.picture(), "store/special");
  owned.Info();
  pilot->Until([] { return LevelThreeParent::Get<ItemsPreview>()->IsShowing(); }, "the preview");
}

}  // namespace
