/*
 * Puts a guest into a given state on the server or the device, loads the main scene again and
 * checks which popups come, in what order and how often. A value written on the server reaches the
 * client by a push, so Hear waits for it before the menu is loaded; stored settings are on the
 * device and need no wait. The last test starts whole processes instead, since a link is given at
 * launch.
 */
#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "menu/home/home_panel.h"
#include "menu/locks/features.h"
#include "menu/start_up/tracking_consent.h"
#include "tests/journeys/account_fixture.h"

namespace {

// What the menu does by itself as it starts, for a guest on a real server.
class StartUp : public AccountJourney {
 protected:
  // Experience points, not a level: enough to reach level three.
  static constexpr int kLevelThree = 260;

  void SetUp() override {
    // The start's own prompts, without the mini-games' info.
    server.Admin({"set", "MiniGames/Definitions", "null"});
    SignInAsGuest(Launch(), "Sami");
  }

  void ReturnToMenu() {
    Scenes::Load(SceneId::Main);
    // Long enough for the delayed prompts to come, so that one not seen afterwards counts as not
    // asked for.
    pilot->Advance(3.5);
  }

  void EarnLevelThree() {
    // With level 2 already claimed, the points below leave a single reward due, that of level
    // three.
    server.Admin({"set", Node("ProfileStats/LastClaimedLevelReward"), "2"});
    server.Admin({"set", Node("ProfileStats/Experience"), std::to_string(kLevelThree)});
    // Today's login gift is taken, so that only the popups looked at here come.
    server.Admin({"set", Node("ProfileStats/SevenDaysRewardsId"), R"("welcome_week")"});
    server.Admin({"set", Node("ProfileStats/LastSevenDaysRewardClaimedDate"),
                  "{\"value\":" + std::to_string(JDateTime::NowTimestamp().value) + "}"});
    Hear([] { return PelmoraPlayer::Stats().Experience == kLevelThree; }, "the experience");
  }

  // Returns how many steps the reveal had.
  int TapThroughReveal() {
    int steps = 0;
    // Returns 0 at once if the panel isn't up yet, so callers wait for continueButton first.
    for (; NewGenericRewardsPanel::Instance()->IsUp(); ++steps) {
      pilot->WaitAndTap("continueButton");
      pilot->Advance(1);
    }
    return steps;
  }
};

TEST_F(StartUp, AFailedLevelUpClaimIsMadeGoodNextTimeAndPopupsComeOneAtATime) {
  EarnLevelThree();
  // Only the claim is cut. The rest of the start works, and the reward stays unclaimed for the
  // next visit.
  network.cut = "/ClaimLevelUpReward";
  ReturnToMenu();
  pilot->Wait("MessageText");
  pilot->Advance(1);
  pilot->Tap(QPointF(20, 120));
  pilot->Until([] { return !QueuingManager::Instance()->IsShowing(); }, "the queue", 2);
  EXPECT_FALSE(GenericPopUp::IsLoading());

  network.cut.clear();
  // Makes the guest prompt due on the same visit as the reward, so that the two compete for the
  // queue.
  StoredSettings::SetInt("Guest_Game_Count", 3);
  ReturnToMenu();
  pilot->Wait("continueButton");
  EXPECT_FALSE(pilot->Sees("GuestText"));
  EXPECT_EQ(NewFeatures::Active(), (QStringList{"Chat", "Leaderboard", "Offers", "Tier"}));
  EXPECT_EQ(TapThroughReveal(), 6) << "the coins, a gift, and each of the four features once";
  pilot->Wait("GuestText");
  pilot->Advance(1);
  pilot->Back();
  pilot->Gone("GuestText");
  EXPECT_EQ(Own("ProfileStats/LastClaimedLevelReward"), 3);

  ReturnToMenu();
  // Nothing is due on a third visit: the reward is claimed, and asking has moved the guest count
  // on from 3 to 4.
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  EXPECT_TRUE(pilot->Sees("OffersButtonNew"));
  EXPECT_FALSE(pilot->Sees("QuickModeButtonNew"));
}

TEST_F(StartUp, UnopenedBoxesTakeTheirTurnBeforeTheGuestPrompt) {
  server.Admin({"set", Node("ProfileStats/RewardedMesteryBoxesIDs"), R"(["Normal_Box"])"});
  Hear([] { return !PelmoraPlayer::Stats().RewardedMesteryBoxesIDs.empty(); }, "the box");
  StoredSettings::SetInt("Guest_Game_Count", 3);
  ReturnToMenu();
  EXPECT_TRUE(NewGenericRewardsPanel::Instance()->IsUp());
  EXPECT_FALSE(pilot->Sees("GuestText"));
  EXPECT_EQ(QueuingManager::Instance()->Count(), 1);
}

TEST_F(StartUp, AGuestIsAskedToLinkOnlyAtExactCounts) {
  // The catalogue asks first at 3 games, and then at every sixth.
  const std::tuple<int, int, bool> cases[] = {{2, 0, false}, {5, 0, true},   {8, 1, false},
                                              {9, 1, true},  {10, 1, false}, {15, 2, true}};
  // With no prompt behind them, guests at 5 games are still asked, though 3 is the first count.
  // After that only the exact count will do: one prompt gives 3 + 6 = 9, so 8 and 10 pass in
  // silence, and two give 3 + 12 = 15.
  for (const auto& [games, prompts, asked] : cases) {
    StoredSettings::SetInt("Guest_Game_Count", games);
    StoredSettings::SetInt("LinkAccountPanel_Show_count", prompts);
    ReturnToMenu();
    EXPECT_EQ(pilot->Sees("GuestText"), asked) << games;
    // The bool adds as 0 or 1: being asked raises both counters. From 9 games and 1 prompt they go
    // to 10 and 2, which isn't due again until 15.
    EXPECT_EQ(StoredSettings::GetInt("Guest_Game_Count"), games + asked);
    EXPECT_EQ(StoredSettings::GetInt("LinkAccountPanel_Show_count"), prompts + asked);
  }
}

TEST_F(StartUp, AllowingTrackingPaysItsGiftOnce) {
  const QString gift = "One_Time_Gift_Welcome";
  RemoteValues::IDFA = {{"Title"}, {"Message"}, {"Allow"}, {"No"}, gift, /*IsRewarded=*/true};
  const auto allow = [&] {
    LevelOneParent::Get<HomePanel>()->Find<TrackingConsent>()->Ask(
        IOSNative::PermissionState::ShouldAsk, false);
    pilot->WaitAndTap("AcceptButton");
  };
  allow();
  pilot->Wait("continueButton");
  TapThroughReveal();
  EXPECT_TRUE(StoredSettings::HasKey(gift));

  // First this device remembers the claim, then only the server does.
  for (int time = 0; time < 2; ++time) {
    allow();
    pilot->Wait("SingleButton");
    EXPECT_TRUE(pilot->Text("MessageText").contains("claimed this gift"));
    pilot->WaitAndTap("SingleButton");
    pilot->Advance(1);
    // Ends the first pass by making the device forget, so in the second pass the refusal can only
    // rest on the server's record.
    StoredSettings::DeleteKey(gift);
  }
}

TEST(DeepLink, OnlyTheSeasonPassLinkAsksForThePass) {
  // The second query merely begins with the right word, so a match by prefix would wrongly open
  // the pass.
  for (const QString query : {"seasonpass", "seasonpass2"}) {
    PilotProcess player(query, {"--link", "pelmora://open?" + query});
    SignInAsGuest(player, "Sami");
    player.Do("advance 2.3");
    EXPECT_EQ(player.Text("LevelText").has_value(), query == "seasonpass");
  }
}

}  // namespace
