#pragma once

#include "engine/instance.h"
#include "engine/object_list.h"
#include "engine/particles.h"
#include "engine/tween.h"
#include "framework/library/j_date_time.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_two_panel.h"
#include "framework/widgets/counter_text.h"

// A light stripe behind the box, or one of the small coins that fly to the wallet.
class GiftSprite : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The daily gift adds it")
  VIEW_STATE(double, x)
  VIEW_STATE(double, y)
  VIEW_STATE(double, size)
  VIEW_STATE(double, rotation)
  VIEW_STATE(double, alpha, 1)
};

// The daily box: opened once a day. It counts down to the next gift, shakes and lifts its lid
// when the gift is ready, asks the server for it and lets its coins fly to the wallet.
class DailyGiftPanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(double, fillRotation)
  VIEW_STATE(bool, claimInteractable)
  VIEW_STATE(double, claimY, 160)
  VIEW_STATE(bool, readyCaption)
  VIEW_STATE(bool, countDownShown, true)
  VIEW_STATE(QString, countDown)
  VIEW_STATE(bool, glow)
  VIEW_STATE(double, boxRotation)
  VIEW_STATE(bool, lidShown, true)
  VIEW_STATE(double, lidAlpha, 1)
  VIEW_STATE(double, lidY)
  // The three captions under the box: not ready, ready, and more tomorrow.
  VIEW_STATE(bool, notReadyShown, true)
  VIEW_STATE(double, notReadyY, -100)
  VIEW_STATE(double, notReadyAlpha, 1)
  VIEW_STATE(bool, readyShown)
  VIEW_STATE(double, readyY, -20)
  VIEW_STATE(double, readyAlpha)
  VIEW_STATE(bool, moreShown)
  VIEW_STATE(double, moreY, -20)
  VIEW_STATE(double, moreAlpha)
  // The claim's overlay.
  VIEW_STATE(bool, blackShown)
  VIEW_STATE(double, blackAlpha)
  VIEW_STATE(double, bigCoinAlpha)
  VIEW_STATE(double, bigCoinY)
  VIEW_STATE(double, bigCoinScale, 1)
  VIEW_STATE(double, amountAlpha)
  VIEW_STATE(double, amountY)
  VIEW_PART(CounterText, giftAmount)
  VIEW_STATE(bool, coinsShown)
  VIEW_PART(ObjectList, stripes)
  VIEW_PART(ObjectList, smallCoins)

 public:
  static constexpr int kCoins = 26;
  static constexpr int kStripes = 8;
  static constexpr qint64 kDayMs = 86'400'000;
  static constexpr auto kPopupId = "DailyGiftPanel";

  DailyGiftPanel();

  // The next claim, a day after the last one that the profile holds.
  static JDateTime ClaimTime();
  static bool IsReadyToClaim();
  // Queues the panel among the start-up popups on the first menu of a day whose gift is ready,
  // unless this run has counted it as shown (`ShowingManager`).
  static void QueueIfDue();
  // Frames over which the amount counts down to nothing, as the wallet counts.
  static int CountSteps(qint64 amount);

  Q_INVOKABLE void Claim();
  // The panel's scene size, for the coins' corner.
  Q_INVOKABLE void SetCanvas(double width, double height) { canvas_ = {width, height}; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine TurnCircle();
  void ResetLook();
  Routine CountDown();
  void ReadyAnimation(double delay);
  Routine ClaimAnimation(qint64 amount);
  Routine CoinFlight(qint64 amount);
  Routine Close(bool backUsed);
  void HideCaption(Property<bool> shown, Property<double> y, Property<double> alpha);

  std::vector<Tween> looks_;
  QSizeF canvas_{390, 844};
  int back_ = 0;
};

// Coins that burst over the whole screen, with their sound: after a won match with coins.
class CoinsBurst : public Screen, public SingletonPersistant<CoinsBurst> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("It makes itself")
  VIEW_PART(ParticleEmitter, emitter)

 public:
  CoinsBurst();
  // After `delay` seconds of game time; hidden again two seconds later.
  void Show(double delay);
};
