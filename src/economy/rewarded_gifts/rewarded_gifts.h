#pragma once

#include "engine/object_list.h"
#include "framework/library/j_date_time.h"
#include "framework/panels/level_three_panel.h"

// One place of the free gifts' row, as the popup's design lays it out.
class RewardedButton : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The free gifts popup makes them")
  VIEW_STATE(bool, buttonShown, true)
  VIEW_STATE(bool, textShown, true)
  VIEW_STATE(bool, loading)
  VIEW_STATE(bool, interactable)
  VIEW_STATE(bool, onImage)
  VIEW_STATE(bool, adRequired)
  VIEW_STATE(int, index)

 public:
  using QObject::QObject;
};

// The free gifts: a row claimed one after the other within a day, most after a rewarded advert,
// the last being a free mystery box. A countdown to the next day shows once the row is taken.
class RewardedGifts : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, claimButtons)
  VIEW_STATE(QString, timerText)
  VIEW_STATE(bool, timerShown)

 public:
  RewardedGifts();

  JDateTime LastGiftTime() const { return lastGiftTime_; }
  void SetLastGiftTime(JDateTime time);
  // Moves the next day's start on from the last gift time; true once it has come.
  bool IsReadyToClaim();
  JDateTime ClaimTime() const { return claimTime_; }
  bool TimerRunning() const { return timerRoutine_.IsRunning(); }

  // Opens the popup over the home screen; the back key, the close button and the background close
  // it.
  void Present();
  void Init();
  void UpdateButtons();
  Q_INVOKABLE void Claim(int index);

 private:
  void Redeem(const QString& rewardId);
  void RedeemBox();
  void ClaimWith(RewardedButton* button, std::function<void()> redeem, bool veilWithoutAd);
  void Message(const QString& title, const QString& message);
  Routine StartTimer(JDateTime end);
  void StopTimer();

  JDateTime lastGiftTime_;
  JDateTime claimTime_;
  RoutineHandle timerRoutine_;
};
