#pragma once

#include "economy/rewards.h"
#include "engine/component.h"
#include "framework/panels/hold.h"

// Claims and shows what the player earned away from the menu, each in its turn of the popup queue.
class StartUpRewards : public Component {
  Q_OBJECT

 public:
  void ClaimLevelUpRewards();
  // Takes the next finished event off the list.
  void ShowEventRewards();
  void ShowBattlePassRewards(const QString& title, const std::vector<Reward>& rewards);

 private:
  void OnDestroy() override { EndClaim(); }
  void ClaimLevelUp(Hold turn);
  void ShowLevelUp(int claimedLevel, const RewardItemsInfo& granted, Hold turn);
  void EndClaim();

  bool claiming_ = false;
};
