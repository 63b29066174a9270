#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "framework/panels/level_parents.h"
#include "kits/store/store_kit.h"
#include "store/packs/store_coins_page.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A new guest who has seen the store's Coins page and gone back home.
class StoreReopen : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
    store = LevelOneParent::Get<StorePanelNew>();
    Open();
    ASSERT_TRUE(pilot->Sees("SeasonPassHolder"));
  }

  void Open() {
    pilot->WaitAndTap("StoreTab");
    pilot->Advance(0.5);
  }

  void Leave() {
    GameStatics::HappyEvents = 0;  // Too few moves for a purchase popup over the home screen.
    pilot->WaitAndTap("HomeTab");
    pilot->Advance(0.5);
  }

  // The catalogue in force, changed, as a new one.
  static void PutInForce(const std::function<void(GameData&)>& change) {
    auto catalogue = std::make_shared<GameData>(*Catalogue::Current);
    change(*catalogue);
    Catalogue::Current = catalogue;
  }

  static qint64 FromNow(qint64 ms) { return JDateTime::NowTimestamp().value + ms; }

  QStringList CoinPacks() const {
    QStringList ids;
    for (const auto* tile : StoreCoinsPage::Of(*store).CoinTiles()) ids << tile->productId();
    return ids;
  }

  StorePanelNew* store = nullptr;
};

TEST_F(StoreReopen, AStoreOpenedAgainWithNothingChangedMakesNoPage) {
  const int made = store->PagesMade();
  const QStringList packs = CoinPacks();
  for (int visit = 0; visit < 2; ++visit) {
    store->Scrolled(0.1);
    Leave();
    Open();
  }
  EXPECT_EQ(store->PagesMade(), made);
  EXPECT_EQ(CoinPacks(), packs);
  EXPECT_TRUE(pilot->Sees("Pack_pelmora_gems_1"));
  // As making it again would have, the title that the scroll changed is the category's again.
  EXPECT_EQ(pilot->Text("CategoryTitle"), "Store");
}

// Each changes, while the store is away, something that its Coins page shows, and the page shows
// it as soon as the store opens again.
TEST_F(StoreReopen, WhatChangedWhileTheStoreWasAwayShowsWhenItOpens) {
  struct Case {
    const char* what;
    std::function<void()> before;  // while the page shows, which is then made again
    std::function<void()> away;
    std::function<bool()> shown;
  };
  const auto seasonShown = [this] { return pilot->Sees("SeasonPassHolder"); };
  const auto noAdsCaption = [this] { return pilot->Text("NoAdsBuyButton"); };
  const std::vector<Case> cases = {
      {"a pack that a new catalogue no longer offers",
       {},
       [] {
         PutInForce([](GameData& catalogue) {
           std::erase_if(catalogue.InAppPurchases, [](const InAppPurchase& pack) {
             return pack.ProductId == "pelmora_coins_50";
           });
         });
       },
       [this] { return !CoinPacks().contains("pelmora_coins_50") && CoinPacks().size() == 5; }},
      {"a pack that the app store no longer lists",
       {},
       [] {
         std::erase_if(Purchaser::ListedProducts(),
                       [](const StoreProduct& product) { return product.id == "pelmora_coins_1"; });
         Purchaser::ProductsListed.Raise();
       },
       [this] { return !CoinPacks().contains("pelmora_coins_1"); }},
      {"the season pass, bought on another device",
       {},
       [] {
         PelmoraPlayer::Stats().PurchasedSeasonPasses = {
             Catalogue::Current->ActiveSeasonPass()->Id};
       },
       [&] { return !seasonShown(); }},
      {"a season that ends",
       [] {
         PelmoraPlayer::Stats().PurchasedSeasonPasses.clear();
         PutInForce([](GameData& catalogue) {
           for (SeasonPassData& season : catalogue.SeasonPasses) {
             if (season.IsActive()) season.EndDate = JDateTime(FromNow(1000));
           }
         });
       },
       [this] { pilot->Advance(2); }, [&] { return !seasonShown(); }},
      {"the no-ads time that runs out",
       [] { PelmoraPlayer::Stats().ActiveNoAdsPurchaseTime = JDateTime(FromNow(1000)); },
       [this] { pilot->Advance(2); }, [&] { return noAdsCaption() == "Activate"; }},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.what);
    if (change.before) {
      change.before();
      store->SwitchItemGroups();
      pilot->Advance(0.3);
    }
    ASSERT_FALSE(change.shown()) << "before the change";
    Leave();
    change.away();
    Open();
    EXPECT_TRUE(change.shown());
  }
}

}  // namespace
