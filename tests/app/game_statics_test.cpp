#include "engine/stored_settings.h"
#include "kits/permissions.h"
#include "tests/app/fake_player.h"

namespace {

using GameStaticsTest = SignedInTest;

TEST_F(GameStaticsTest, ARunCountsAsOneOpeningHoweverManyMatchesItHas) {
  StoredSettings::SetInt("APP_OPENED_COUNT", 4);
  for (int match = 0; match < 3; ++match) {
    GameStatics::SetAppOpenedCount(GameStatics::APP_OPENED_COUNT() + 1);
  }
  EXPECT_EQ(GameStatics::APP_OPENED_COUNT(), 5);
  GameStatics::SetRateUsNeverShow(true);
  EXPECT_EQ(GameStatics::APP_OPENED_COUNT(), -1);
}

TEST_F(GameStaticsTest, TheNextMatchStartsClean) {
  GameStatics::SetIsParticipant(true);
  GameStatics::SetSpectating(false);
  GameStatics::SelectedTier = std::make_shared<Tier>();
  GameStatics::BufferedPlayerActions.emplace_back();
  GameStatics::Onboarding = true;
  GameStatics::ClearTierForOfflineGame();
  EXPECT_TRUE(GameStatics::SelectedTier && GameStatics::WasParticipant);

  GameStatics::ResetValues();
  EXPECT_FALSE(GameStatics::SelectedTier || GameStatics::WasParticipant);
  EXPECT_TRUE(GameStatics::Spectating() && GameStatics::BufferedPlayerActions.empty());
  EXPECT_EQ(GameStatics::Players.size(), 4);
}

TEST_F(GameStaticsTest, ARefusedPermissionGivesNoAnswer) {
  bool granted = false;
  Permissions::Refusing = true;
  scene().Start(
      GameStatics::AskForPermissions([&](bool all) { granted = all; }, {Permissions::kMicrophone}));
  RunFor(1);
  EXPECT_FALSE(granted);
  Permissions::Refusing = false;
  Permissions::Request(Permissions::kMicrophone);
  EXPECT_TRUE(RunUntil([&] { return granted; }));
}

}  // namespace
