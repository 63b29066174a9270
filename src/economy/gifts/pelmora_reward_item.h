#pragma once

#include "base/catalogue/reward_data.h"
#include "engine/component.h"

// One reward cell: its picture and amount, and in the login calendar its day, whether it is today's
// and whether it was claimed. Mail and other gift screens fill it with `InitGenericReward`.
class Pelmora_RewardItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A popup fills it")
  // The calendar's day index, 0 to 6.
  VIEW_STATE(int, rewardIndex)
  VIEW_STATE(QString, icon)
  VIEW_STATE(QString, amountText)
  VIEW_STATE(QString, amountShadowText)
  VIEW_STATE(QString, dayText)
  // The day label takes the colour of today's cell.
  VIEW_STATE(bool, dayTextColored)
  VIEW_STATE(bool, readyToClaim)
  VIEW_STATE(bool, claimed)
  VIEW_STATE(bool, cellVisible, true)
  // Whether the info button opens the item preview of a permanent item.
  VIEW_STATE(bool, infoShown)

 public:
  explicit Pelmora_RewardItem(int rewardIndex = 0) { set_rewardIndex(rewardIndex); }

  // As a day of the calendar, with `claimedIndex` days claimed so far.
  void InitSevenDaysLoginReward(const Pelmora_RewardItemData& data, int claimedIndex);
  void InitRewardData(const Pelmora_RewardItemData& data);
  void InitGenericReward(const Pelmora_RewardItemData& data);

  // Claims today's calendar day; `day` names it in analytics and in the reward's reason. `done`
  // runs once the claim has ended, either way.
  void Redeem(const QString& day, bool watchAds, VoidCallback done = {});

  Q_INVOKABLE void OpenInfo();

 private:
  QString itemId_;
};
