/*
 * Previews, rents and buys items in the store against a test server, and checks that money and
 * goods change together or not at all. Preview opens an item, the test taps one of its buttons,
 * and Outcome reads and closes the message that ends the purchase. The server's wallet is read
 * directly, while the client's copy follows by a push and has to be waited for with Hear. Failures
 * are arranged on the server through Admin or on the way to it through network.cut.
 */
#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/item_selection.h"
#include "base/profile/player_inventory.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/text.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "menu/nav/nav_bar.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/tab/store_categories.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A new guest, with the wallet that the server gives a new player, in the store.
class Store : public AccountJourney {
 protected:
  void SetUp() override {
    // Set before the client launches, so that the sign-in already runs under it.
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->WaitAndTap("StoreTab");
    store = LevelOneParent::Get<StorePanelNew>();
  }

  // Reads the server's record and not the client's copy, so the amount can be compared right after
  // a purchase, without waiting for a push.
  qint64 ServerWallet(const char* currency) {
    return Own(QString("/ProfileStats/") + currency).get<qint64>();
  }

  // The store selects by position, so the category is first searched for by its art name. An
  // unknown name selects nothing, and the tile is then looked for on whatever page is showing.
  void Preview(const QString& category, const QString& id) {
    const QVariantList categories = store->categories();
    for (int position = 0; position < categories.size(); ++position) {
      if (categories[position].toMap()["art"] == category) store->Select(position);
    }
    pilot->Advance(0.3);
    pilot->WaitAndTap("StoreTile_" + id);
    pilot->Advance(0.4);
  }

  // The popup that closes the purchase, whatever it says, and no veil behind it.
  QString Outcome() {
    pilot->Wait("SingleButton");
    // Read before the tap, which closes the message. The wait for the veil to go keeps the next
    // tap of a test from coming too early.
    const QString said = pilot->Text("MessageText");
    pilot->Tap("SingleButton");
    pilot->Gone("LoadingPanel");
    return said;
  }

  StorePanelNew* store = nullptr;
};

TEST_F(Store, ARentalIsPaidOnTheServerWornAndShownOwned) {
  // The checks compare with this starting amount, so they hold for any wallet of at least the 1000
  // coins that the rental costs.
  const qint64 coins = ServerWallet("Coins");
  ASSERT_GE(coins, 1000);
  Preview("marbles", "Marble_Swirl_1");
  pilot->Tap("StoreItemDetail/RentButton");
  EXPECT_EQ(Outcome(), Translation::Get("Rent-Success-Message"));

  EXPECT_EQ(ServerWallet("Coins"), coins - 1000);
  Hear([&] { return PelmoraPlayer::Stats().Coins == coins - 1000; }, "the wallet's push");
  ASSERT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Marble_Swirl_1"));
  EXPECT_EQ(ItemSelection::Current().Marble(), "Marble_Swirl_1");
  // What sets a rental apart from the gem purchases below, which are permanent.
  EXPECT_FALSE(PelmoraPlayer::Inventory().GetItem("Marble_Swirl_1")->IsPermenant());

  // Bought already: the preview offers to wear it, and nothing is sold twice.
  pilot->WaitAndTap("StoreTile_Marble_Swirl_1");
  pilot->Advance(0.4);
  EXPECT_TRUE(pilot->Sees("SelectButton"));
  EXPECT_FALSE(pilot->Sees("StoreItemDetail/RentButton"));
}

TEST_F(Store, AGemItemCostsNinetyPercentAfterAnAdvertAndTheFullPriceWithout) {
  DesktopAds::script.fills = true;
  // The advert button is only of use once an advert has loaded, hence the long limit.
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  const qint64 gems = ServerWallet("Gems");
  // Enough for both purchases: 32 for the card back after an advert and 12 for the gift without
  // one, 44 together, which is the sum in the last check.
  ASSERT_GE(gems, 32 + 12);
  Preview("cardbacks", "Cardback_Palm_3");
  EXPECT_EQ(pilot->Text("RentButtonWatchAds"), "32");
  pilot->Tap("StoreItemDetail/RentButtonWatchAds");
  pilot->WaitAndTap("AdFinish");
  EXPECT_EQ(Outcome(), Translation::Get("Purchase-Success-Message"));
  EXPECT_EQ(ServerWallet("Gems"), gems - 32);
  EXPECT_TRUE(PelmoraPlayer::Inventory().GetItem("Cardback_Palm_3")->IsPermenant());

  Preview("gifts", "Gift_Tomato_3");
  pilot->Tap("StoreItemDetail/RentButton2");
  EXPECT_EQ(Outcome(), Translation::Get("Purchase-Success-Message"));
  EXPECT_EQ(ServerWallet("Gems"), gems - 32 - 12);
  Hear([&] { return PelmoraPlayer::Stats().Gems == gems - 44; }, "the wallet's push");
}

// The server allows the discount for as many adverts as it counts, and the client knows the count.
TEST_F(Store, NoAdvertIsPlayedForADiscountThatTheServerWouldRefuse) {
  // An advert is made ready here too, so that its absence later is due to the count and not to a
  // lack of adverts.
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  const qint64 gems = ServerWallet("Gems");
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // The time of the last advert is set to now along with the count, so that the two adverts stand
  // as just watched.
  server.Admin(
      {"set", Node("/ProfileStats/LastAdTime"), Format("{\"value\": {0}}", now).toStdString()});
  server.Admin({"set", Node("/ProfileStats/AdsWatched"), "2"});
  // The client refuses by its own copy of the count, so the tap has to wait until the push has
  // brought the 2.
  Hear([] { return PelmoraPlayer::Stats().AdsWatched == 2; }, "the count's push");
  Preview("cardbacks", "Cardback_Palm_3");
  pilot->Tap("StoreItemDetail/RentButtonWatchAds");
  EXPECT_EQ(Outcome(), Translation::Get("Store-Ads-Used-Message"));
  EXPECT_FALSE(pilot->Sees("AdFinish"));
  EXPECT_EQ(ServerWallet("Gems"), gems);
  EXPECT_FALSE(PelmoraPlayer::Inventory().ContainsItem("Cardback_Palm_3"));
}

// A news link chooses the category while the store is hidden, and opening the store keeps it.
TEST_F(Store, ACategoryChosenWhileTheStoreIsHiddenIsTheOneThatOpens) {
  pilot->WaitAndTap("HomeTab");
  pilot->Advance(0.5);
  // The name and the group differ: "Pawns" leads to the group Marbles, as checked below. The
  // result is dereferenced unchecked, so the name has to be a known one.
  store->NavToCategory(*StoreCategories::GroupNamed("Pawns"));
  NavBar::Instance()->GoToStore();
  pilot->Advance(0.5);
  EXPECT_EQ(store->CurrentGroup(), StorePanelNew::StoreItemGroups::Marbles);
  EXPECT_EQ(pilot->Text("CategoryTitle"), "Marbles");
  EXPECT_TRUE(pilot->Sees("StoreTile_Marble_Swirl_1"));
}

TEST_F(Store, TheHomeScreensButtonOpensTheStoreAtItsFirstPage) {
  // Moves off the first page, so that the 0 checked below is the button's doing and not the
  // position the store already had.
  store->Select(4);
  GameStatics::HappyEvents = 0;  // Too few moves for a purchase popup over the home screen.
  pilot->WaitAndTap("HomeTab");
  pilot->WaitAndTap("StoreButton");
  pilot->Advance(0.5);
  EXPECT_EQ(store->selected(), 0);
  EXPECT_TRUE(pilot->Sees("Category_coins"));
}

TEST_F(Store, WhatTheServerRefusesOrNeverAnswersLeavesWalletAndInventoryAlone) {
  struct Case {
    const char* fault;
    // Empty where the out-of-gold panel comes in place of a message.
    QString said;
  };
  const std::vector<Case> cases = {
      {"218", {}},
      {"216", Translation::Get("General-Error-Occurred-Message")},
      {"500", Translation::Get("General-Error-Occurred-Message")},
      {"cut", Translation::Get("General-Error-Occurred-Message")},
  };
  const qint64 gems = ServerWallet("Gems");
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.fault);
    if (QString(fault.fault) == "cut") {
      // Replaces the 500 that the row before left on the server, so that here the request fails
      // through the cut alone.
      server.Admin({"fail", "BuyItem", "0"});
      network.cut = "BuyItem";
    } else {
      server.Admin({"fail", "BuyItem", fault.fault});
    }
    Preview("cardbacks", "Cardback_Palm_3");
    pilot->Tap("StoreItemDetail/RentButton2");
    if (fault.said.isEmpty()) {
      // Too little money: the packs of the missing currency are offered.
      auto* panel = LevelThreeParent::Get<OutOfGoldPanel>();
      pilot->Until([&] { return panel->IsShowing(); }, "the out-of-gold panel");
      EXPECT_EQ(panel->currency(), 1);
      pilot->Advance(0.5);
      BackManager::Back();
      pilot->Gone("LoadingPanel");
    } else {
      EXPECT_EQ(Outcome(), fault.said);
    }
    // The same item serves every row because none of them may buy it, and for the same reason the
    // wallet must equal the amount read before the loop each time.
    EXPECT_FALSE(PelmoraPlayer::Inventory().ContainsItem("Cardback_Palm_3"));
    EXPECT_EQ(ServerWallet("Gems"), gems);
    pilot->Advance(0.4);
    EXPECT_FALSE(pilot->Sees("StoreItemDetail")) << "the preview has closed";
  }
  // Cleared only after the loop, so the cut row has to stay last: a row after it would be cut as
  // well.
  network.cut.clear();
}

TEST_F(Store, APreviewedMarbleSetKeepsTheSeatsOrderInBothLanguages) {
  Preview("marbles", "Marble_Swirl_1");
  // Arabic runs from right to left, which could mirror the row of seats. Seat 0 must stay left of
  // seat 1, and seat 1 left of seat 2, in either language.
  for (const int language : {Language::Arabic, Language::English}) {
    Language::Set(language);
    pilot->Advance(0.2);
    const auto seat = [&](int index) {
      // The box is measured at each call, so positions from before the change of language are
      // never compared.
      return pilot->Box("StoreItemDetail/MarbleSeat" + QString::number(index)).center().x();
    };
    EXPECT_LT(seat(0), seat(1)) << language;
    EXPECT_LT(seat(1), seat(2)) << language;
  }
}

TEST_F(Store, ThePreviewClosesWithBackAndLeavesNoHandlerBehind) {
  // Taken before any preview opens. Every way of closing one has to come back to this number; a
  // higher one would mean a handler was left to catch a later back press.
  const int handlers = BackManager::HandlerCount();
  Preview("characters", "Character_GulfMale_2");
  EXPECT_TRUE(pilot->Sees("StoreItemDetail"));
  pilot->Back();
  pilot->Advance(0.5);
  EXPECT_FALSE(pilot->Sees("StoreItemDetail"));
  pilot->WaitAndTap("StoreTile_Character_GulfMale_2");
  pilot->WaitAndTap("StoreItemDetail/RentButton");
  EXPECT_EQ(Outcome(), Translation::Get("Rent-Success-Message"));
  EXPECT_EQ(BackManager::HandlerCount(), handlers) << "buying closed the preview for good";
  EXPECT_EQ(ItemSelection::Current().Character(), "Character_GulfMale_2") << "it is worn";
  // Already owned, so its preview offers SelectButton and no purchase message follows.
  pilot->WaitAndTap("StoreTile_Character_Male_0");
  pilot->WaitAndTap("SelectButton");
  pilot->Advance(0.4);
  EXPECT_EQ(BackManager::HandlerCount(), handlers) << "and so did wearing another";
  EXPECT_EQ(ItemSelection::Current().Character(), "Character_Male_0");

  // Far down its page, where a tap of the pilot's can land a row off: opened as its tile does.
  store->Select(5);
  pilot->Advance(0.3);
  for (int index = 0; index < store->rows()->count(); ++index) {
    for (const QVariant& cell : store->rows()->At<StoreRow>(index)->tiles()) {
      if (auto* tile = cell.value<StoreGridItem*>(); tile->itemId() == "Marble_Ember_6") {
        store->Open(tile);
      }
    }
  }
  pilot->Advance(0.4);
  // Makes sure that the search found the tile and opened it before the button is tapped, as a miss
  // in the loop passes without a sign.
  ASSERT_EQ(store->detail()->look()->itemId(), "Marble_Ember_6");
  // Outcome isn't called here: this attempt ends by leaving the store for another screen, not with
  // a message.
  pilot->Tap("StoreItemDetail/RentButton");
  pilot->Advance(0.5);
  EXPECT_FALSE(store->activeInHierarchy()) << "the way to the exchange";
  EXPECT_EQ(BackManager::HandlerCount(), handlers) << "left no handler behind either";
}

}  // namespace
