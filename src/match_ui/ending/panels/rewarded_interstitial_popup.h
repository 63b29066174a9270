#pragma once

#include "engine/screen.h"

// Counts down to a rewarded advert, and lets the player skip it meanwhile.
class RewardedInterstitialPopup : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(bool, won)
  VIEW_STATE(QString, countdown)
  VIEW_STATE(double, holderScale)
  VIEW_STATE(double, alpha)

 public:
  RewardedInterstitialPopup() : Screen(Layer::Dialog, false) {}

  void Show(bool won, VoidCallback watchAdCallback, VoidCallback skipCallback);
  // Calls neither callback.
  void Hide();
  Q_INVOKABLE void Skip();

 private:
  Routine CountDown(VoidCallback watchAdCallback);

  VoidCallback skipCallback_;
};
