#include <QDir>

#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "app/game_statics.h"
#include "base/profile/player_inventory.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "kits/store/desktop_store.h"
#include "menu/nav/nav_bar.h"
#include "store/boxes/store_boxes.h"
#include "store/bundles/bundle_shelf.h"
#include "store/gifts/store_gifts.h"
#include "store/no_ads/no_ads_bundle_purchace.h"
#include "store/offers/generic_buy_popup.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/season_pass/season_pass_purchase.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

using Currency = Item::CurrencyTypes;

// One new guest with a long name, with the wallet that the server gives a new player, who goes
// through everything that the store sells or gives, one thing after the other in one run.
class StoreWalk : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    server.Admin({"set", "GameData/UnlockLevels/Exchange", "1"});
    SignInAsGuest(Launch(), QString(60, QChar('S')));
    DesktopAds::script.fills = true;
    pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
    pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
    pilot->WaitAndTap("StoreTab");
    pilot->Advance(0.5);
    store = LevelOneParent::Get<StorePanelNew>();
  }
  void TearDown() override {
    DesktopStore::script = {};
    DesktopAds::script = {};
    AccountJourney::TearDown();
  }

  qint64 Wallet(const char* currency) {
    const Json value = Own(QString("/ProfileStats/") + currency);
    return value.is_number() ? value.get<qint64>() : 0;
  }

  // A picture of each step, where a folder for them is named.
  void Look(const QString& step) {
    const QString folder = qEnvironmentVariable("STORE_WALK_PICTURES");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    pilot->Shot(folder + "/" + QString::number(++shots).rightJustified(2, '0') + "_" + step +
                (Language::IsArabic() ? "_ar" : "") + ".png");
  }

  void Open(const QString& category) {
    const QVariantList categories = store->categories();
    for (int position = 0; position < categories.size(); ++position) {
      if (categories[position].toMap()["art"] == category) store->Select(position);
    }
    pilot->Advance(0.5);
  }

  // After each step: no veil, no back lock, no popup holding the queue, and the wallet that the
  // server holds, in the player's stats and on the top bar.
  void ExpectSettled(const QString& step) {
    SCOPED_TRACE(step.toStdString());
    pilot->Advance(1);
    pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift after " + step);
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
    EXPECT_FALSE(NewGenericRewardsPanel::Instance()->IsUp());
    const qint64 coins = Wallet("Coins"), gems = Wallet("Gems");
    Hear(
        [&] {
          return PelmoraPlayer::Stats().Coins == coins && PelmoraPlayer::Stats().Gems == gems;
        },
        "the wallet's push after " + step);
    pilot->Advance(3);
    EXPECT_EQ(pilot->Text("GemCount"), QString::number(gems)) << "the top bar";
  }

  QString PayOnTheSheet() {
    pilot->Wait("PaymentPay");
    const QString price = pilot->Text("PaymentPrice");
    Look("sheet");
    pilot->Tap("PaymentPay");
    return price;
  }

  QStringList Reveal(const QString& step) {
    QStringList headings;
    auto& panel = *NewGenericRewardsPanel::Instance();
    pilot->Until([&] { return panel.IsUp(); }, "the reveal of " + step, 30);
    for (;;) {
      pilot->Until([&] { return panel.canContinue() || !panel.IsUp(); }, "the next stage", 30);
      if (!panel.IsUp()) break;
      headings << panel.heading();
      Look(step + "_reveal");
      // Whole, and clear of the window's edges, upright or on its side.
      const QRectF window =
          QRectF(QPointF(), pilot->app().stage().canvas()->size()).adjusted(8, 8, -8, -8);
      std::cout << "BOXES " << window.height() << " " << window.width() << " "
                << pilot->Box("continueButton").bottom() << " " << pilot->Box("RewardHeading").top()
                << std::endl;
      EXPECT_TRUE(window.contains(pilot->Box("continueButton"))) << step.toStdString();
      EXPECT_TRUE(window.contains(pilot->Box("RewardHeading"))) << step.toStdString();
      pilot->WaitAndTap("continueButton");
      pilot->Advance(0.5);
    }
    return headings;
  }

  QString Message(const QString& step) {
    pilot->Wait("SingleButton");
    pilot->Advance(0.5);
    Look(step + "_message");
    const QString said = pilot->Text("MessageText");
    pilot->Tap("SingleButton");
    pilot->Gone("MessageText");
    return said;
  }

  void Preview(const QString& category, const QString& id) {
    Open(category);
    pilot->WaitAndTap("StoreTile_" + id);
    pilot->Advance(0.4);
    Look("preview_" + id);
  }

  static BundlePackageElement* Card(const QString& id) {
    BundleShelf* shelf = LevelOneParent::Get<BundleShelf>();
    for (int index = 0; shelf && index < shelf->cards()->count(); ++index) {
      auto* card = shelf->cards()->At<BundlePackageElement>(index);
      if (card->bundleId() == id) return card;
    }
    return nullptr;
  }

  StorePanelNew* store = nullptr;
  int shots = 0;
};

TEST_F(StoreWalk, ANewPlayerBuysAndClaimsEverythingOnceAndNothingIsLeftHeld) {
  Look("coins_page");
  ExpectSettled("the start");

  // A gem pack from its tile, at the price that the tile shows.
  qint64 gems = Wallet("Gems");
  const QString shown = pilot->Text("Pack_pelmora_gems_5/Price");
  pilot->Tap("Pack_pelmora_gems_5");
  EXPECT_EQ(PayOnTheSheet(), shown);
  pilot->Until([&] { return Wallet("Gems") == gems + 300; }, "the gems");
  pilot->WaitAndTap("continueButton");
  ExpectSettled("the gem pack");

  // A coin pack from the out-of-gold panel.
  qint64 coins = Wallet("Coins");
  OutOfGoldPanel::Show(Currency::Coin);
  pilot->Advance(0.5);
  Look("out_of_gold");
  const QString packPrice = pilot->Text("OutOfGoldPanel/Pack_pelmora_coins_3/Price");
  pilot->WaitAndTap("OutOfGoldPanel/Pack_pelmora_coins_3");
  EXPECT_EQ(PayOnTheSheet(), packPrice);
  pilot->Until([&] { return Wallet("Coins") == coins + 20000; }, "the coins");
  pilot->WaitAndTap("continueButton");
  ExpectSettled("the coin pack");

  // A rental for coins, a gem cosmetic after an advert, and another at its full price.
  coins = Wallet("Coins");
  Preview("marbles", "Marble_Swirl_1");
  pilot->Tap("StoreItemDetail/RentButton");
  EXPECT_EQ(Message("rent"), Translation::Get("Rent-Success-Message"));
  ExpectSettled("the rental");
  EXPECT_EQ(Wallet("Coins"), coins - 1000);
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Marble_Swirl_1"));

  gems = Wallet("Gems");
  Preview("cardbacks", "Cardback_Palm_3");
  pilot->Tap("StoreItemDetail/RentButtonWatchAds");
  pilot->WaitAndTap("AdFinish");
  EXPECT_EQ(Message("discount"), Translation::Get("Purchase-Success-Message"));
  ExpectSettled("the discounted cardback");
  EXPECT_EQ(Wallet("Gems"), gems - 32);
  Preview("gifts", "Gift_Tomato_3");
  pilot->Tap("StoreItemDetail/RentButton2");
  EXPECT_EQ(Message("gem_item"), Translation::Get("Purchase-Success-Message"));
  ExpectSettled("the gift");
  EXPECT_EQ(Wallet("Gems"), gems - 32 - 12);
  EXPECT_TRUE(PelmoraPlayer::Inventory().GetItem("Gift_Tomato_3")->IsPermenant());

  // A loot box, bought and opened.
  gems = Wallet("Gems");
  Open("boxes");
  Look("boxes_page");
  pilot->WaitAndTap("MysteryBox_Normal_Box/buyButton");
  pilot->WaitAndTap("AcceptButton");
  EXPECT_FALSE(Reveal("box").isEmpty());
  ExpectSettled("the box");
  EXPECT_EQ(Wallet("Gems"), gems - 20);

  // A bundle for gems and another for money: each is revealed once, and locks with its time.
  gems = Wallet("Gems");
  pilot->WaitAndTap("Bundle_daily_purse/BuyButton");
  pilot->WaitAndTap("AcceptButton");
  EXPECT_FALSE(Reveal("gem_bundle").isEmpty());
  ExpectSettled("the gem bundle");
  EXPECT_EQ(Wallet("Gems"), gems - 20);
  const QString bundlePrice = Card("monthly_treasure")->price();
  pilot->WaitAndTap("Bundle_monthly_treasure/BuyButton");
  pilot->WaitAndTap("AcceptButton");
  EXPECT_EQ(PayOnTheSheet(), bundlePrice);
  EXPECT_FALSE(Reveal("money_bundle").isEmpty());
  ExpectSettled("the money bundle");
  for (const char* id : {"daily_purse", "monthly_treasure"}) {
    pilot->Until([&] { return Card(id)->locked() && !Card(id)->resetTimer().isEmpty(); }, id);
    EXPECT_FALSE(Card(id)->resetTimer().startsWith("-")) << id;
  }
  Look("bundles_locked");
  EXPECT_FALSE(Purchaser::Instance()->AnyPendingPurchases());

  // The first-time offer, from the home screen.
  coins = Wallet("Coins");
  auto* offer = LevelThreeParent::Get<GenericBuyPopup>();
  GameStatics::HappyEvents = 6;
  pilot->WaitAndTap("HomeTab");
  pilot->Until([&] { return offer->IsShowing(); }, "the first-time offer");
  pilot->Advance(0.5);
  Look("first_time_offer");
  const QString offerPrice = offer->price();
  pilot->WaitAndTap("GenericBuyPopup/BuyButton");
  EXPECT_EQ(PayOnTheSheet(), offerPrice);
  Message("first_time_offer");
  Reveal("first_time_offer");
  ExpectSettled("the first-time offer");
  EXPECT_EQ(Wallet("Coins"), coins + 15000);

  // No adverts and the season pass, from their tiles.
  pilot->WaitAndTap("StoreTab");
  Open("coins");
  auto* noAds = LevelThreeParent::Get<NoAdsBundlePurchace>();
  pilot->WaitAndTap("NoAdsBuyButton");
  pilot->Advance(0.5);
  Look("no_ads");
  pilot->Tap("NoAdsPundlePurchace/BuyButton");
  EXPECT_EQ(PayOnTheSheet(), noAds->price());
  Message("no_ads");
  // A guest who pays to keep the adverts away is asked to keep the account too.
  auto* link = LevelThreeParent::Get<LinkedAccountsPopup>();
  pilot->Until([&] { return link->IsShowing(); }, "the offer to link the account");
  pilot->Advance(0.5);
  Look("link_account");
  BackManager::Back();
  pilot->Until([&] { return !link->IsShowing(); }, "the offer to link to close");
  ExpectSettled("no adverts");
  Hear([] { return PelmoraPlayer::Stats().HasNoAdsBundle(); }, "the no-ads period");
  auto* pass = LevelThreeParent::Get<SeasonPassPurchase>();
  if (noAds->IsShowing()) BackManager::Back();
  pilot->Advance(0.5);
  pilot->WaitAndTap("SeasonPassBuyButton");
  pilot->Advance(0.5);
  Look("season_pass");
  pilot->Tap("SeasonPassPurchase/BuyButon");
  EXPECT_EQ(PayOnTheSheet(), pass->price());
  Message("season_pass");
  ExpectSettled("the season pass");
  Hear([] { return PelmoraPlayer::Stats().HasSeasonPass(); }, "the pass");

  // The store's weekly gift, and the free box once the count is reached.
  coins = Wallet("Coins");
  pilot->WaitAndTap("WeeklyGift/RedeemButton");
  pilot->WaitAndTap("AdFinish");
  EXPECT_FALSE(Reveal("weekly_gift").isEmpty());
  ExpectSettled("the weekly gift");
  EXPECT_EQ(Wallet("Coins"), coins + 1500);
  server.Admin({"set", Node("ProfileStats/CurrentMysteryBoxes"), "9"});
  Hear([] { return PelmoraPlayer::Stats().CurrentMysteryBoxes == 9; }, "the count");
  Open("boxes");
  pilot->WaitAndTap("CollectButton");
  EXPECT_FALSE(Reveal("free_box").isEmpty());
  ExpectSettled("the free box");
  EXPECT_EQ(Wallet("CurrentMysteryBoxes"), 0);

  // Shards for a cardback, in Arabic.
  Language::Set(Language::Arabic);
  pilot->WaitAndTap("ExchangeTab");
  pilot->Advance(1);
  Look("exchange");
  pilot->Tap("Listing_Cardback_Pearl_6/ExchangeButton");
  pilot->WaitAndTap("AcceptButton");
  pilot->WaitAndTap("continueButton");
  pilot->Until([] { return !LevelThreeParent::IsAnyShowing(); }, "the reveal's end", 30);
  ExpectSettled("the exchange");
  EXPECT_TRUE(PelmoraPlayer::Inventory().GetItem("Cardback_Pearl_6")->IsPermenant());
  Look("exchange_owned");
  // The store in Arabic, turned on its side once.
  pilot->WaitAndTap("StoreTab");
  Open("boxes");
  Look("boxes_page");
  auto& stage = pilot->app().stage();
  stage.resize(stage.size().transposed());
  pilot->Advance(1);
  Look("boxes_page_landscape");
  pilot->WaitAndTap("Bundle_weekly_chest/BuyButton");
  pilot->WaitAndTap("AcceptButton");
  Reveal("landscape_bundle");
  ExpectSettled("the bundle on its side");
  stage.resize(stage.size().transposed());
  pilot->Advance(1);

  // Six payments, each charged once and each ended.
  const Json orders = Stored("Private/StoreOrders");
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& order : orders) EXPECT_EQ(order["state"], "paid");
  // Each reached the attribution service with its receipt, and the social network kit.
  const QString attributed = FileText("attribution.jsonl");
  EXPECT_EQ(attributed.count("\"call\":\"transaction\""), 6) << attributed.toStdString();
  EXPECT_GE(FileText("social_events.jsonl").count("pelmora_packagename"), 1);
}

// A bundle too dear hands over to the gem packs, whose purchase ends in its own confirmation, and
// the bundle can then be bought: nothing is left held on the way.
TEST_F(StoreWalk, ABundleTooDearLeadsToTheGemPacksAndThenSellsOnce) {
  Open("boxes");
  const qint64 gems = Wallet("Gems");
  ASSERT_LT(gems, 120);
  pilot->WaitAndTap("Bundle_weekly_chest/BuyButton");
  pilot->WaitAndTap("AcceptButton");
  auto* packs = LevelThreeParent::Get<OutOfGoldPanel>();
  pilot->Until([&] { return packs->IsShowing(); }, "the gem packs");
  pilot->Advance(0.5);
  Look("bundle_gem_packs");
  pilot->WaitAndTap("OutOfGoldPanel/Pack_pelmora_gems_5");
  PayOnTheSheet();
  pilot->Until([&] { return Wallet("Gems") == gems + 300; }, "the gems");
  pilot->WaitAndTap("continueButton");
  pilot->Until([&] { return !packs->IsShowing(); }, "the packs to close");
  ExpectSettled("the gem pack");
  pilot->WaitAndTap("Bundle_weekly_chest/BuyButton");
  pilot->WaitAndTap("AcceptButton");
  EXPECT_FALSE(Reveal("weekly_bundle").isEmpty());
  ExpectSettled("the weekly bundle");
  EXPECT_GE(Wallet("Gems"), gems + 300 - 120) << "its box may hold gems";
  EXPECT_LT(Wallet("Gems"), gems + 300);
  pilot->Until([&] { return Card("weekly_chest")->locked(); }, "the lock");
}

// The rows of a page that a purchase rebuilt wait to be used again, and take no tap from the next.
TEST_F(StoreWalk, ABoxCanBeBoughtRightAfterACosmeticOnAnotherPage) {
  Preview("gifts", "Gift_Tomato_3");
  pilot->Tap("StoreItemDetail/RentButton2");
  Message("gift");
  Open("boxes");
  pilot->WaitAndTap("MysteryBox_Normal_Box/buyButton");
  pilot->Advance(0.5);
  EXPECT_TRUE(pilot->Sees("AcceptButton"));
}

// The home screen beneath the store lays itself out again, without a loop, for either shape.
TEST_F(StoreWalk, TheStoreTurnsOnItsSideAndBack) {
  auto& stage = pilot->app().stage();
  for (int turn = 0; turn < 2; ++turn) {
    stage.resize(stage.size().transposed());
    pilot->Advance(1);
    Look("store_turned");
  }
  EXPECT_TRUE(pilot->Sees("Pack_pelmora_gems_5"));
}

}  // namespace
