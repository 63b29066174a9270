/*
 * Buys from the exchange as a new guest and checks that shards and items change together or not at
 * all. A purchase runs from a row's button through a confirmation to the server, and its result
 * comes back by two ways: the server's record, which can be read at once, and the app's own stats,
 * which follow with a push. The refusals cover too few shards, server errors and a cut connection.
 * The last tests open the item preview from a row, by its event and directly, and check that it
 * leaves neither a back handler nor an earlier item's picture behind.
 */
#include "account/player/pelmora_player.h"
#include "base/profile/player_inventory.h"
#include "economy/preview/items_preview.h"
#include "economy/reveal/generic_reward_item.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "menu/nav/nav_bar.h"
#include "store/exchange/exchange_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A new guest, with the shards that the server gives a new player, at the exchange.
class ExchangeJourney : public AccountJourney {
 protected:
  void SetUp() override {
    // All the server's settings are written before the launch, so the guest's first start already
    // finds the exchange open.
    server.Admin({"config", "EnableOnboardingV2", "false"});
    // Open to a new player, who would otherwise wait for level 5.
    server.Admin({"set", "GameData/UnlockLevels/Exchange", "1"});
    SignInAsGuest(Launch(), "Sami");
    pilot->WaitAndTap("ExchangeTab");
    pilot->Advance(1);
  }

  qint64 ServerShards(const char* type) {
    return Own(QString("/ProfileStats/Shards/") + type).get<qint64>();
  }
  // Rows are named after their item, so the path picks the button of that one row.
  void Exchange(const QString& item) { pilot->Tap("Listing_" + item + "/ExchangeButton"); }
};

TEST_F(ExchangeJourney, ShardsBuyAnItemForGoodWhichTheRowThenShowsOwned) {
  ASSERT_EQ(ServerShards("Cardbacks"), 60);
  // The guest holds 60 shards and the price is 50: the slider stops at the price and does not read
  // 60/50.
  EXPECT_EQ(pilot->Text("Listing_Cardback_Pearl_6/Slider"), "50/50");
  Exchange("Cardback_Pearl_6");
  pilot->Wait("AcceptButton");
  EXPECT_FALSE(pilot->Text("MessageText").contains("box")) << "shards buy no box";
  pilot->Tap("AcceptButton");
  pilot->WaitAndTap("continueButton");
  // 60 less the price of 50.
  EXPECT_EQ(ServerShards("Cardbacks"), 10);
  ASSERT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Cardback_Pearl_6"));
  EXPECT_TRUE(PelmoraPlayer::Inventory().GetItem("Cardback_Pearl_6")->IsPermenant());
  pilot->Gone("LoadingPanel");
  pilot->Until([] { return !LevelThreeParent::IsAnyShowing(); }, "the reveal's end", 30);
  // The server was already at 10 above, but the app learns it by a push. The row and the amount
  // are read only after that, or they could still show the old state.
  Hear([] { return PelmoraPlayer::Stats().Shards.Cardbacks == 10; }, "the shards' push");
  pilot->Advance(1);
  EXPECT_EQ(pilot->Text("Listing_Cardback_Pearl_6/ExchangeButton"), "Owned");
  EXPECT_EQ(pilot->Text("ShardsCardAmount"), "10");
}

TEST_F(ExchangeJourney, TooFewShardsAskForMoreAndCallNothing) {
  Exchange("Marble_Ember_6");
  pilot->Wait("SingleButton");
  EXPECT_TRUE(
      pilot->Text("MessageText").contains(Translation::GetRaw("Insufficient-Shards-Message")));
  pilot->Tap("SingleButton");
  pilot->Advance(1);
  // The message's single button leads on to the store tab.
  EXPECT_EQ(NavBar::Instance()->CurrentIndex(), NavBar::Store);
  EXPECT_EQ(ServerShards("Cardbacks"), 60);
}

TEST_F(ExchangeJourney, WhatTheServerRefusesOrNeverAnswersTakesNothingAndLiftsTheVeil) {
  // Each fault is paired with the title it must show: 212 has a message of its own, while a 500
  // and a lost connection share the general one. "cut" is no status but this test's mark for
  // breaking the connection.
  const std::vector<std::pair<const char*, QString>> cases = {
      {"212", Translation::Get("Insufficient-Shards-Title")},
      {"500", Translation::Get("General-Error-Occurred-Title")},
      {"cut", Translation::Get("General-Error-Occurred-Title")},
  };
  for (const auto& [fault, said] : cases) {
    SCOPED_TRACE(fault);
    // The last two cases expect the same words, so without clearing them the third would pass on
    // the second's banner.
    FeedbackManager::Instance()->faliurePopUp()->set_text({});
    if (QString(fault) == "cut") {
      // Lifts the 500 left by the case before, so that the cut alone makes this call fail.
      server.Admin({"fail", "ExchangeShards", "0"});
      network.cut = "ExchangeShards";
    } else {
      server.Admin({"fail", "ExchangeShards", fault});
    }
    Exchange("Cardback_Pearl_6");
    pilot->WaitAndTap("AcceptButton");
    const auto told = [&] { return FeedbackManager::Instance()->faliurePopUp()->text(); };
    // Waits for the words and for the veil to lift, since either may come first.
    pilot->Until([&] { return told() == said && !GenericPopUp::IsLoading(); }, "the failure", 60);
    EXPECT_FALSE(PelmoraPlayer::Inventory().ContainsItem("Cardback_Pearl_6"));
    EXPECT_EQ(ServerShards("Cardbacks"), 60);
    pilot->Advance(4);
  }
  network.cut.clear();
}

TEST_F(ExchangeJourney, ThePreviewOpensFromARowAndClosesByBackOrBackground) {
  // Taken before the first opening and compared at the end, so closing by Back and closing by the
  // background must both remove the handler that opening added.
  const int handlers = BackManager::HandlerCount();
  pilot->Tap("Listing_Cardback_Pearl_6/ListingInfoButton");
  pilot->Advance(0.6);
  EXPECT_EQ(pilot->Text("ItemsPreview/NameText"), "Pearl");
  pilot->Back();
  pilot->Advance(0.6);
  EXPECT_FALSE(pilot->Sees("ItemsPreview/NameText"));
  pilot->Tap("Listing_Cardback_Pearl_6/ListingInfoButton");
  pilot->Advance(0.6);
  pilot->Tap(QPointF(20, 40));
  pilot->Advance(0.6);
  EXPECT_FALSE(pilot->Sees("ItemsPreview/NameText"));
  EXPECT_EQ(BackManager::HandlerCount(), handlers);
}

TEST_F(ExchangeJourney, ThePreviewOpensNothingForAnUnknownIdAndKeepsNoEarlierPicture) {
  ItemsPreview* preview = LevelThreeParent::Get<ItemsPreview>();
  for (const char* id : {"Shards_1", "no_ads", "Battleground_Nowhere_99", ""}) {
    SCOPED_TRACE(id);
    preview->Show(id);
    EXPECT_FALSE(preview->IsShowing());
  }
  // As a reward tile's info button asks for it.
  GenericRewardItem::PreviewWanted.Raise("Cardback_Pearl_6");
  EXPECT_TRUE(preview->IsShowing());
  EXPECT_FALSE(preview->look()->picture().isEmpty());
  // Shown over the open preview, not after closing it, so whatever the Pearl cardback left behind
  // would still be visible here.
  preview->Show("Bubble_Gold_5");
  pilot->Advance(0.6);
  EXPECT_TRUE(preview->look()->picture().isEmpty()) << "a bubble has no picture of its own";
  EXPECT_EQ(pilot->Text("ItemsPreview/NameText"), "Gold");
  preview->Show("Gift_Crown_5");
  EXPECT_EQ(preview->pictureOpacity(), 0) << "the animated gift stands in its place";
  preview->Show("Cardback_Pearl_6");
  EXPECT_EQ(preview->pictureOpacity(), 1);
  // Going back from the gift to a plain picture must also drop the gift's prefab, or both would be
  // shown.
  EXPECT_TRUE(preview->storePrefab().isEmpty());
  pilot->Back();
  pilot->Advance(0.6);
  EXPECT_FALSE(preview->IsShowing()) << "one back closes it, however many items it showed";
}

}  // namespace
