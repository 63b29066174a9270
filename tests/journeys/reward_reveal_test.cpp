/*
 * Plays the reward reveal as a signed-in guest against the local server, tapping from stage to
 * stage and telling them apart by heading. A reveal starts either from rewards handed to
 * GenericPopUp or from the boxes in the player's record, and both run through the same singleton
 * panel. The box tests finish by checking that the back lock and the popup queue are free again.
 */
#include "economy/reveal/animations_panel.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/reveal/reward_look.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

class RewardReveal : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
  }

  // `ids` is the JSON text of an array. The wait ends on any non-empty list, so it proves that the
  // grant arrived only if the player's list was empty before.
  void GrantBoxes(const char* ids) {
    server.Admin({"set", Node("ProfileStats/RewardedMesteryBoxesIDs"), ids});
    Hear([] { return !PelmoraPlayer::Stats().RewardedMesteryBoxesIDs.empty(); }, "the boxes");
  }

  // Waits for the next stage to offer its button, and returns its heading.
  QString NextStage() {
    pilot->Until([&] { return panel().canContinue() || !panel().IsUp(); }, "the next stage");
    return panel().IsUp() ? panel().heading() : "closed";
  }

  // A wrong heading ends only this helper: ASSERT_EQ returns before the tap, and the calling test
  // goes on with the same stage still up.
  void PassStage(const QString& heading) {
    ASSERT_EQ(NextStage(), heading);
    pilot->WaitAndTap("continueButton");
  }

  void ExpectAllGivenBack() {
    EXPECT_EQ(NextStage(), "closed");
    pilot->Advance(1);
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  }

  static NewGenericRewardsPanel& panel() { return *NewGenericRewardsPanel::Instance(); }
};

TEST_F(RewardReveal, GoesThroughCurrenciesItemsFeaturesAndBoxes) {
  GrantBoxes(R"(["Normal_Box", "Legendary_Box", "Normal_Box"])");
  int closed = 0;
  panel().AddFeature(UnlockedFeature::Store);
  panel().isMysteryBoxOpen = true;
  panel().BoxId = "Rare_Box";
  // The two Coins entries, 100 and 50, must come out as one tile of 150. `closed` counts the
  // callback, which may run only once, after the granted boxes too.
  GenericPopUp::ShowGenericReward(
      "Unused after a box", panel().Bind([&] { ++closed; }),
      ConsumeRewardItems(std::vector<RewardItem>{
          {"Coins", 100}, {"Gift_Rose_0", 7}, {"Coins", 50}, {"Cardback_BoardBrown_0", -1}}));

  PassStage("Rare Loot Box");
  // Waits without tapping, so that the currency stage is still up when its tile is read; the loop
  // below then passes it.
  NextStage();
  EXPECT_EQ(panel().tiles()->count(), 1);
  EXPECT_TRUE(pilot->Text("PrizeAmount").contains("150"));
  for (const char* heading : {"Rewards", "Walnut", "Rose", "Store unlocked"}) PassStage(heading);
  PassStage("Multiple Loot Boxes");
  EXPECT_EQ(closed, 0);
  PassStage("Rewards");
  for (int item = 0; item < 12 && NextStage() != "closed"; ++item) {
    pilot->WaitAndTap("continueButton");
  }

  ExpectAllGivenBack();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(PelmoraPlayer::Stats().RewardedMesteryBoxesIDs.empty());
}

TEST_F(RewardReveal, BoxesWaitTheirTurnAndARefusalStillLetsThePlayerOut) {
  GrantBoxes(R"(["Rare_Box"])");
  server.Admin({"fail", "ClaimRewardedMysteryBox_V2", "212"});
  // An empty entry holds the queue, so the box has to wait until the Dequeue below.
  QueuingManager::Instance()->Enqueue(panel().Bind([] {}));
  NewGenericRewardsPanel::CheckMysteryBoxes();
  EXPECT_FALSE(panel().IsUp());
  QueuingManager::Instance()->Dequeue();
  pilot->Wait("RewardHeading");
  PassStage("Rare Loot Box");
  PassStage("Rare Loot Box");
  // Too few gems: the gem packs are offered, and closing them lets the queue go on.
  auto* outOfGold = LevelThreeParent::Get<OutOfGoldPanel>();
  pilot->Until([&] { return outOfGold->IsShowing(); }, "the gem packs");
  EXPECT_EQ(outOfGold->currency(), 1);
  pilot->Advance(0.5);
  BackManager::Back();
  ExpectAllGivenBack();

  server.Admin({"fail", "ClaimRewardedMysteryBox_V2", "500"});
  // The refused claim has left the box in the record, so it comes up again without a second grant.
  NewGenericRewardsPanel::CheckMysteryBoxes();
  PassStage("Rare Loot Box");
  pilot->Advance(2);
  pilot->Tap(QPointF(20, 20));
  ExpectAllGivenBack();
}

TEST_F(RewardReveal, ALevelledFrameClosesRoundThePlayersOwnPicture) {
  GenericPopUp::ShowGenericReward(
      "", panel().Bind([] {}),
      ConsumeRewardItems(std::vector<RewardItem>{{"Frame_Royal_Leveled", -1}}));
  ASSERT_EQ(NextStage(), "Royal");
  pilot->Wait("FramedPicture");
  const AnimationsPanel& reveal = *AnimationsPanel::Instance();
  EXPECT_EQ(reveal.title(), "Royal");
  EXPECT_EQ(reveal.avatarUrl(), PelmoraPlayer::MiniProfile().AvatarUrl);
  EXPECT_EQ(reveal.userId(), PelmoraPlayer::MiniProfile().UserId);
  // Two empty addresses would also be equal, so the comparison above needs this check.
  EXPECT_FALSE(reveal.avatarUrl().isEmpty());
}

TEST(RewardPicture, TheServerCanOnlyNameAShippedOne) {
  const auto picture = [](const char* id) {
    return PictureOf({.Id = id, .RewardType = GenericRewardType::ResourcesSprite});
  };
  EXPECT_EQ(picture("currency/token"), "currency/token");
  for (const char* id : {"../art/currency/token", "/etc/passwd", "unknown"}) {
    EXPECT_EQ(picture(id), "icons/gift") << id;
  }
}

}  // namespace
