#pragma once

#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"

// Says that the connection is lost, and offers to reconnect or leave. Back does not close it.
class ReconnectPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // Of the reconnect window; negative where there is none.
  VIEW_STATE(int, secondsLeft, -1)
  // The bar of the countdown: it holds at most the last stretch of the window and drains evenly
  // over what is left of it.
  VIEW_STATE(double, countdownFill)

 public:
  void Show();
  void Hide();
  void StartCountdown(double seconds);
  // Takes the back lock again, as a clearing of all backs opens it.
  void HoldBack();

  Q_INVOKABLE void Reconnect() { ReconnectTapped.Raise(); }
  Q_INVOKABLE void Leave() { LeaveTapped.Raise(); }

  Event<> ReconnectTapped, LeaveTapped;

 private:
  Hold lock_;
};
