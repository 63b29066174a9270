#include <QDir>

#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "app/game_statics.h"
#include "cloud/player_inventory.h"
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
#include "store/store_panel_new.h"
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

}  // namespace

namespace {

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
