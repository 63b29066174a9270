#include "account/player/pelmora_player.h"
#include "account/publisher/sorvane_plus_wrapper.h"
#include "base/profile/player_inventory.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "store/publisher/sorvane_plus_redeem_popup.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A guest whose membership at the publisher has left two perks, connecting from the side menu.
class ChurnPublisherJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
    server.Admin({"perk", "sami@sorvane.local", "plus_monthly"});
    server.Admin({"perk", "sami@sorvane.local", "plus_weekly"});
  }

  qint64 Server(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_number() ? value.get<qint64>() : 0;
  }
  static SorvanePlusRedeemPopup& popup() {
    return *LevelThreeParent::Get<SorvanePlusRedeemPopup>();
  }

  void Connect() {
    SorvanePlusWrapper::Instance()->Connect();
    AnswerProvider("Sami", "sami@sorvane.local");
    pilot->Until([] { return popup().IsShowing(); }, "the perks");
    pilot->Advance(0.6);
  }

  void CloseReward() {
    auto& reveal = *NewGenericRewardsPanel::Instance();
    pilot->Until([&] { return reveal.canContinue(); }, "the reward");
    EXPECT_EQ(reveal.heading(), "Sorvane Plus Purchases");
    while (reveal.IsUp()) {
      pilot->Until([&] { return reveal.canContinue() || !reveal.IsUp(); }, "the next reward");
      if (reveal.IsUp()) pilot->Tap("continueButton");
      pilot->Advance(0.3);
    }
    pilot->Advance(0.5);
  }

  void ExpectAllGivenBack() {
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  }
};

TEST_F(ChurnPublisherJourney, AFailedGrantKeepsTheRedeemedPerksAndTheRetryGrantsThemOnce) {
  const qint64 coins = Server("Coins");
  server.Admin({"fail", "RedeemSorvanePlusItems", "500"});
  Connect();
  // The monthly perk's coins and the weekly one's add up; its two kinds of box stay apart.
  EXPECT_EQ(popup().items()->count(), 5);

  pilot->Tap("ClaimButton");
  pilot->Wait("AcceptButton");
  EXPECT_FALSE(StoredSettings::GetString(SorvanePlusRedeemPopup::KeptGrantKey()).isEmpty());
  EXPECT_EQ(Server("Coins"), coins);
  // The publisher has redeemed them, so only the kept record can bring them now.
  int redeemed = 0;
  const Json perks = Stored("Private/Publisher/Perks");
  for (const auto& [id, perk] : perks.items()) {
    if (id.starts_with("perk-seed-")) continue;
    EXPECT_NE(perk.value("RedeemedAt", qint64(0)), 0) << id;
    EXPECT_FALSE(perk.contains("GrantedTo")) << id;
    ++redeemed;
  }
  EXPECT_EQ(redeemed, 2);

  server.Admin({"fail", "RedeemSorvanePlusItems", "0"});
  pilot->Tap("AcceptButton");
  CloseReward();
  // The boxes among the perks were opened in the reveal, so the wallet says less than the perks'
  // own record of whom they went to.
  EXPECT_GE(Server("Coins"), coins + 6000);
  const Json granted = Stored("Private/Publisher/Perks");
  for (const auto& [id, perk] : granted.items()) {
    if (!id.starts_with("perk-seed-"))
      EXPECT_EQ(perk.value("GrantedTo", ""), PlayedNode().substr(9));
  }
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Frame_Pearl_3"));
  EXPECT_TRUE(StoredSettings::GetString(SorvanePlusRedeemPopup::KeptGrantKey()).isEmpty());
  ExpectAllGivenBack();
}

// Later, and the back key, close the popup and give the queue back; the perks stay unredeemed.
TEST_F(ChurnPublisherJourney, LaterAndBackLeaveThePerksAtThePublisher) {
  Connect();
  pilot->Tap("LaterButton");
  pilot->Until([] { return !popup().IsShowing(); }, "the popup to close");
  ExpectAllGivenBack();

  SorvanePlusWrapper::Instance()->GetInventory();
  pilot->Until([] { return popup().IsShowing(); }, "the perks again");
  pilot->Advance(0.6);
  pilot->Key(Qt::Key_Escape);
  pilot->Until([] { return !popup().IsShowing(); }, "the popup to close at Back");
  pilot->Advance(0.5);
  ExpectAllGivenBack();
  EXPECT_TRUE(StoredSettings::GetString(SorvanePlusRedeemPopup::KeptGrantKey()).isEmpty());
}

// Put off after a failed grant, the kept perks come back at the next start, without the publisher.
TEST_F(ChurnPublisherJourney, PerksKeptFromAFailedGrantAreOfferedAgainAtTheNextStart) {
  server.Admin({"fail", "RedeemSorvanePlusItems", "500"});
  Connect();
  pilot->Tap("ClaimButton");
  pilot->WaitAndTap("RejectButton");
  pilot->Advance(1);
  ExpectAllGivenBack();
  SorvanePlusWrapper::Instance()->Logout();
  pilot->Until([] { return !SorvanePlusWrapper::Instance()->IsConnected; }, "the logout");

  server.Admin({"fail", "RedeemSorvanePlusItems", "0"});
  pilot.reset();
  AwaitMenu(Launch());
  pilot->Until([] { return popup().IsShowing(); }, "the kept perks");
  EXPECT_TRUE(popup().keptGrant());
  pilot->WaitAndTap("ClaimButton");
  CloseReward();
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Frame_Pearl_3"));
  EXPECT_TRUE(StoredSettings::GetString(SorvanePlusRedeemPopup::KeptGrantKey()).isEmpty());
  ExpectAllGivenBack();
}

// The publisher never answers the redeem: the veil gives up, and the perks stay there.
TEST_F(ChurnPublisherJourney, ARedeemThatNeverAnswersEndsInAMessage) {
  Connect();
  ExpectHangs();
  network.held = "redeem-all";
  pilot->Tap("ClaimButton");
  pilot->Advance(30);
  EXPECT_TRUE(GenericPopUp::IsLoading());
  pilot->Advance(35);
  pilot->Wait("SingleButton");
  EXPECT_FALSE(GenericPopUp::IsLoading());
  pilot->Tap("SingleButton");
  pilot->Advance(1);
  ExpectAllGivenBack();
  network.Release();
  EXPECT_TRUE(StoredSettings::GetString(SorvanePlusRedeemPopup::KeptGrantKey()).isEmpty());
}

}  // namespace
