/*
 * Holds a back lock while the panel is up and drives its countdown bar.
 */
#include "match_ui/connection/reconnect_panel.h"

#include "framework/panels/back_manager.h"

namespace {
constexpr double kCountdownBarSeconds = 20;
}

void ReconnectPanel::Show() {
  lock_ = BackManager::Lock("ReconnectPanel");
  // A reconnection can fail before the panel has slid away.
  if (closing()) Tween::CompleteAll(this);
  LevelThreePanel::Show();
}

void ReconnectPanel::Hide() {
  // The lock moves into the callback and leaves `lock_` empty, so a new showing can take its own.
  LevelThreePanel::Hide(Bind([lock = std::exchange(lock_, {})] { lock.Release(); }));
}

void ReconnectPanel::HoldBack() {
  if (shown() && !closing()) lock_ = BackManager::Lock("ReconnectPanel");
}

void ReconnectPanel::StartCountdown(double seconds) {
  Tween::Kill(countdownFill_property());
  // With 60 seconds left the bar starts full, with 15 at 0.75.
  set_countdownFill(std::min(seconds, kCountdownBarSeconds) / kCountdownBarSeconds);
  Tween::To(countdownFill_property(), 0, seconds).Easing(Ease::Linear);
}
