#pragma once

#include "engine/object_list.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"

class Pelmora_RewardItem;

// The login calendar: a gift for each of seven days, today's claimed plainly or doubled after a
// rewarded advert. It opens in its turn of the popup queue and gives the turn back once, however
// it ends.
class SevenDaysLoginPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The cells of days 1 to 6, and those of the seventh day.
  VIEW_PART(ObjectList, rewardItems)
  VIEW_PART(ObjectList, daySevenRewardItems)
  // The seventh day's label, and whether it is today's.
  VIEW_STATE(QString, daySevenText)
  VIEW_STATE(bool, daySevenToday)
  VIEW_STATE(bool, claimInteractable, true)
  VIEW_STATE(bool, claimX2Interactable, true)
  // False once all seven days are claimed: the buttons then claim nothing.
  VIEW_STATE(bool, claimable)

 public:
  SevenDaysLoginPopup();

  // From the second level on, with a calendar running and today's gift not yet claimed.
  static bool IsDue();
  // Opens the popup in its turn of the popup queue.
  static void Enqueue();

  // Fills the cells from the calendar in force; it happens once, on the first opening.
  void Build();
  Q_INVOKABLE void Claim();
  Q_INVOKABLE void ClaimX2();

  void NoAdsPopups(VoidCallback callback, bool noAds);

 private:
  static QString DayLabel(int index) { return "Day_" + QString::number(index + 1); }
  Pelmora_RewardItem* ClaimCell() const;
  void Redeem(bool watchAds);
  void Finished();

  bool built_ = false;
  // The day that the buttons claim, or -1.
  int claimIndex_ = -1;
  // From the hiding before the claim to its end, the popup keeps the queue's turn.
  bool claiming_ = false;
  Hold turn_;
};
