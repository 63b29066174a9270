/*
 * Counts down in half-second steps behind a veil, then runs the waiting callback; hiding it early
 * cuts the count short but still runs the callback.
 */
#include "economy/audio_ads/ad_count_down.h"

#include "engine/world.h"
#include "framework/panels/back_manager.h"

AdCountDown* AdCountDown::_Instance() {
  return InstanceOrMake([] { return World::Persistent(); });
}

void AdCountDown::ShowLoading(VoidCallback waiting) {
  callback = waiting;
  hidden = false;
  back_lock_ = BackManager::Lock("AdCountDown");
  BringToFront();
  set_shown(true);
  counting_ = Start(Count());
}

Routine AdCountDown::Count() {
  for (const char* step : {"3", "2", "1"}) {
    set_Counter(step);
    co_await Seconds(kStepSeconds);
  }
  HideLoading();
}

void AdCountDown::HideLoading() {
  counting_.Stop();
  hidden = true;
  set_shown(false);
  back_lock_ = Hold();
  // Runs last, so the callback may call ShowLoading again.
  std::exchange(callback, {})();
}
