/*
 * Buys and collects boxes and claims gifts in the store of a launched app, against the local
 * server. The usual path is a tap, a request to the server, then either the reveal panel with its
 * stages or a message, and at the end a check of the wallet on the server. The client's copy of
 * the wallet is separate and catches up by a push, so tests that change the server wait with Hear
 * before they look at the screen. Refusals are forced with the server's `fail` setting or by
 * cutting the network, and must leave no veil, lock or queue behind.
 */
#include "account/player/pelmora_player.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/tab/store_panel_new.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A new guest, with the wallet that the server gives a new player, on a page of the store.
class BoxesStore : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->WaitAndTap("StoreTab");
    store = LevelOneParent::Get<StorePanelNew>();
  }

  // Selects the page whose art matches and lets the switch finish. With an unknown name the store
  // stays on the page it is on.
  void Open(const QString& category) {
    const QVariantList categories = store->categories();
    for (int position = 0; position < categories.size(); ++position) {
      if (categories[position].toMap()["art"] == category) store->Select(position);
    }
    pilot->Advance(0.4);
  }

  // The number as the server holds it. A stat with no node yet counts as 0, as the box count of a
  // new player does.
  qint64 Server(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_number() ? value.get<qint64>() : 0;
  }
  // Changes the server's side only; the client learns of it later, so wait with Hear before
  // relying on it there.
  void SetOnServer(const char* stat, const char* value) {
    server.Admin({"set", Node(QString("ProfileStats/") + stat), value});
  }

  // Confirms the purchase but does not wait for its result. The caller goes on with Reveal,
  // Outcome or ExpectGemPacks, whichever it expects.
  void Buy(const QString& box) {
    pilot->WaitAndTap("MysteryBox_" + box + "/buyButton");
    pilot->WaitAndTap("AcceptButton");
  }

  // Goes through the reveal, and returns its headings.
  QStringList Reveal() {
    QStringList headings;
    pilot->Until([] { return panel().IsUp(); }, "the reveal", 20);
    for (;;) {
      // After the last stage the panel closes and can no longer continue, so the wait takes
      // either.
      pilot->Until([] { return panel().canContinue() || !panel().IsUp(); }, "the next stage", 20);
      if (!panel().IsUp()) break;
      // Read before the tap, which brings up the next stage with a heading of its own.
      headings << panel().heading();
      pilot->WaitAndTap("continueButton");
    }
    pilot->Advance(1);
    return headings;
  }

  // The message that ends a refused request, and nothing left behind it.
  QString Outcome() {
    pilot->Wait("SingleButton");
    // The text goes with the message, so it is read before the button is tapped.
    const QString said = pilot->Text("MessageText");
    pilot->Tap("SingleButton");
    pilot->Gone("LoadingPanel");
    pilot->Advance(0.5);
    return said;
  }

  // Too few gems: the gem packs are offered, and go with Back.
  void ExpectGemPacks() {
    auto* packs = LevelThreeParent::Get<OutOfGoldPanel>();
    pilot->Until([&] { return packs->IsShowing(); }, "the gem packs");
    EXPECT_EQ(packs->currency(), 1);
    pilot->Advance(0.5);
    BackManager::Back();
    pilot->Until([&] { return !packs->IsShowing(); }, "the gem packs to close");
    pilot->Gone("LoadingPanel");
  }

  // Checked after refusals as well as after rewards: a veil, a lock on Back or a queue entry left
  // over would hold up whatever comes next.
  void ExpectAllGivenBack() {
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  }

  static NewGenericRewardsPanel& panel() { return *NewGenericRewardsPanel::Instance(); }

  StorePanelNew* store = nullptr;
};

TEST_F(BoxesStore, ABoxIsPaidOnTheServerThenPresentedOpenedWithWhatItHeld) {
  const qint64 gems = Server("Gems");
  // The box costs 20, so a smaller wallet would end in the gem packs and not in a purchase.
  ASSERT_GE(gems, 20);
  Open("boxes");
  // The text names the next box and not the number bought: a count of 0 reads 1/10, and 1 reads
  // 2/10.
  EXPECT_EQ(pilot->Text("FreeMysteryBoxText"), "1/10");
  Buy("Normal_Box");
  const QStringList headings = Reveal();
  ASSERT_FALSE(headings.isEmpty());
  EXPECT_EQ(headings.front(), "Common Loot Box");
  EXPECT_TRUE(headings.contains("Rewards")) << headings.join(", ").toStdString();

  EXPECT_EQ(Server("Gems"), gems - 20);
  EXPECT_EQ(Server("CurrentMysteryBoxes"), 1);
  // The server has already taken the 20 gems; the label below follows the client's copy, which
  // changes with the push.
  Hear([&] { return PelmoraPlayer::Stats().Gems == gems - 20; }, "the wallet's push");
  EXPECT_EQ(pilot->Text("FreeMysteryBoxText"), "2/10");
  ExpectAllGivenBack();
}

TEST_F(BoxesStore, TooFewGemsOrAFailedPurchaseTakeNothingAndLeaveNoVeilOrQueueBehind) {
  Open("boxes");
  // The client's own wallet is short: no request goes out.
  Buy("Legendary_Box");
  ExpectGemPacks();

  const qint64 gems = Server("Gems");
  // Each entry pairs a fault with the message it should end in. 212 has none, because it leads to
  // the gem packs instead.
  const std::vector<std::pair<const char*, QString>> faults = {
      {"212", {}},
      {"500", Translation::Get("General-Error-Occurred-Message")},
      {"cut", Translation::Get("General-Error-Occurred-Message")}};
  for (const auto& [fault, said] : faults) {
    SCOPED_TRACE(fault);
    if (QString(fault) == "cut") {
      // "0" lifts the failure that the previous pass set on the server, so only the cut network is
      // at work.
      server.Admin({"fail", "BuyMysteryBox", "0"});
      network.cut = "BuyMysteryBox";
    } else {
      server.Admin({"fail", "BuyMysteryBox", fault});
    }
    Buy("Normal_Box");
    if (said.isEmpty()) {
      ExpectGemPacks();
    } else {
      EXPECT_EQ(Outcome(), said);
    }
    // A refused purchase neither costs gems nor counts toward the free box.
    EXPECT_EQ(Server("Gems"), gems);
    EXPECT_EQ(Server("CurrentMysteryBoxes"), 0);
    ExpectAllGivenBack();
  }
  network.cut.clear();
  server.Admin({"fail", "BuyMysteryBox", "0"});
  Buy("Normal_Box");
  EXPECT_FALSE(Reveal().isEmpty()) << "the queue still moves";
  // Of the four attempts on this box only the last is paid for, so the wallet is down by 20 and
  // not by 80.
  EXPECT_EQ(Server("Gems"), gems - 20);
}

TEST_F(BoxesStore, TheFreeBoxIsCollectedOnceTheCountIsReachedAndStartsItOver) {
  // With 8 bought the next is the ninth, one short of the free box.
  SetOnServer("CurrentMysteryBoxes", "8");
  Hear([] { return PelmoraPlayer::Stats().CurrentMysteryBoxes == 8; }, "the count");
  Open("boxes");
  EXPECT_EQ(pilot->Text("FreeMysteryBoxText"), "9/10");
  EXPECT_FALSE(pilot->Sees("CollectButton"));
  // Called directly, as there is no button to tap yet. The client itself turns the claim down.
  store->boxes()->freeBox()->CollectMysteryBox();
  ExpectToast("FaliurePopUp", "Cant-Claim-Loot-Box");

  // With 9 bought the tenth is the free one, and the button takes the place of the count.
  SetOnServer("CurrentMysteryBoxes", "9");
  Hear([] { return PelmoraPlayer::Stats().CurrentMysteryBoxes == 9; }, "the count");
  Open("boxes");
  EXPECT_FALSE(pilot->Sees("FreeMysteryBoxText"));
  pilot->WaitAndTap("CollectButton");
  const QStringList headings = Reveal();
  ASSERT_FALSE(headings.isEmpty());
  // Only the ending is compared, so any kind of box will do.
  EXPECT_TRUE(headings.front().endsWith("Loot Box")) << headings.front().toStdString();
  // Collecting sets the count back to 0; the free box itself is not counted as the first of the
  // next ten.
  EXPECT_EQ(Server("CurrentMysteryBoxes"), 0);
  EXPECT_EQ(pilot->Text("FreeMysteryBoxText"), "1/10");
  ExpectAllGivenBack();

  // A second claim, as a replayed request would be, is refused.
  store->boxes()->freeBox()->set_collectable(true);
  PelmoraPlayer::Stats().CurrentMysteryBoxes = 9;
  store->boxes()->freeBox()->CollectMysteryBox();
  EXPECT_EQ(Outcome(), Translation::Get("General-Error-Occurred-Message"));
  ExpectAllGivenBack();
}

TEST_F(BoxesStore, TheFreeGiftIsClaimedAfterAVideoAndThenWaitsSixHours) {
  // Without this the desktop adverts have nothing to offer; after it, one still takes a while to
  // load.
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  const qint64 coins = Server("Coins");
  Open("coins");
  EXPECT_EQ(pilot->Text("WeeklyGift/Amount"), "X1500");
  // The page is already open, so its text has to follow the change of language: Arabic writes a
  // multiplication sign where English has an X.
  Language::Set(Language::Arabic);
  pilot->Advance(0.2);
  EXPECT_EQ(pilot->Text("WeeklyGift/Amount"), "×1500");
  // Set back before the reveal, whose headings are compared in English.
  Language::Set(Language::English);
  EXPECT_TRUE(pilot->Sees("Category_coins/Indicator"));
  pilot->WaitAndTap("WeeklyGift/RedeemButton");
  pilot->WaitAndTap("AdFinish");
  const QStringList headings = Reveal();
  EXPECT_EQ(headings, QStringList{Translation::Get("Weekly_Gift_V4")});
  EXPECT_EQ(Server("Coins"), coins + 1500);

  GiftDetails& weekly = *store->gifts()->weekly();
  pilot->Until([&] { return weekly.timerParent(); }, "the slot to wait");
  // The button stays closed during the wait, so the gift cannot be claimed twice.
  EXPECT_FALSE(weekly.redeemInteractable());
  // The server stamped the claim by its own clock, which a busy machine's game clock may trail.
  EXPECT_TRUE(weekly.timer().startsWith("05h 59m") || weekly.timer().startsWith("06h 00m"))
      << weekly.timer().toStdString();
  ExpectAllGivenBack();
}

TEST_F(BoxesStore, TheDailyGiftFallsBackToAVideoAndItsBoxIsOpenedToo) {
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  Open("coins");
  pilot->WaitAndTap("DailyGift/RedeemButton");
  pilot->Wait("AcceptButton");
  // No audio advert is set up in this fixture, so the player is asked whether a video will do.
  EXPECT_EQ(pilot->Text("MessageText"), Translation::Get("No-Audio-Ads-Message"));
  pilot->WaitAndTap("AcceptButton");
  pilot->WaitAndTap("AdFinish");
  const QStringList headings = Reveal();
  // Both headings are read by index below, which needs at least two of them.
  ASSERT_GE(headings.size(), 2);
  // The gift comes first, then the box that was in it, within the same reveal.
  EXPECT_EQ(headings[0], Translation::Get("Daily_Gift_V3"));
  EXPECT_EQ(headings[1], "Common Loot Box");
  // A box that was won but not opened would still be listed under this node.
  EXPECT_TRUE(Own("/ProfileStats/RewardedMesteryBoxesIDs").is_null()) << "the box was opened";
  EXPECT_FALSE(store->gifts()->daily()->IsReadyToClaim());
  ExpectAllGivenBack();
}

TEST_F(BoxesStore, ARefusedGiftGivesNothingAndCanBeTriedAgain) {
  server.Admin({"fail", "ClaimRewardItems", "500"});
  const qint64 coins = Server("Coins");
  Open("coins");
  GiftDetails& weekly = *store->gifts()->weekly();
  // Without the advert, straight to the server.
  weekly.Init(21'600'000, {}, "Weekly_Gift_V4", false, false, true);
  pilot->WaitAndTap("WeeklyGift/RedeemButton");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  // The six hours must not start on a refusal; the button is open again and the coins are as
  // before.
  EXPECT_TRUE(weekly.redeemInteractable());
  EXPECT_EQ(Server("Coins"), coins);
  ExpectAllGivenBack();
}

}  // namespace
