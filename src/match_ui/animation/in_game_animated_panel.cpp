/*
 * Slides a panel by animating `drop` from 1, a screen height below its place, to 0. `open` changes
 * as a movement begins, while `in_place_` turns true only when the slide in has completed, and
 * swipes are ignored until then. `Hide` and a long enough swipe both end in `Leave`, which takes
 * back what `Show` registered and switches the panel off after the slide out.
 */
#include "match_ui/animation/in_game_animated_panel.h"

#include "engine/device.h"
#include "framework/panels/back_manager.h"
#include "framework/widgets/animation_curves.h"
#include "match_ui/match_links.h"

namespace {

using Curves = PelmorAnimationCurves;

constexpr double kSlideSeconds = 0.3;
constexpr double kHideSeconds = 0.25;
constexpr double kSwipeThreshold = 30;
constexpr double kClosingShareOfWidth = 0.35;

// A pulled panel runs a little ahead of the finger.
double PulledOutDrop() { return 1 + 200 / Device::Get().canvas().height(); }

}  // namespace

Tween InGameAnimatedPanel::SlideTo(double drop, double seconds, const Curve& curve) {
  // One tween at a time drives `drop`; the former is stopped before the next begins.
  sliding_.Kill();
  return sliding_ = Tween::To(drop_property(), drop, seconds).Easing(curve);
}

void InGameAnimatedPanel::Show() {
  if (open()) return;
  set_open(true);
  set_drop(1);
  SetActive(true);
  MatchLinks::PanelsMoved();
  // Already now, or a back press during the slide would ask to leave the match.
  back_ticket_ = BackManager::RegisterBack(Bind([this] { Hide(); }));
  SlideTo(0, kSlideSeconds, Curves::STANDARD_EASE_IN).OnComplete([this] {
    in_place_ = true;
    MatchLinks::UseBack(true);
  });
}

void InGameAnimatedPanel::Hide() {
  if (!open()) return;
  Leave(1, kHideSeconds, [](double time) { return 1 - Curves::DECCELERATE_EASE(time); });
}

void InGameAnimatedPanel::Leave(double drop, double seconds, const Curve& curve) {
  set_open(false);
  _travelDistance = 0;
  BackManager::Unregister(back_ticket_);
  // A panel told to go during its slide in has not called `UseBack(true)` yet, so there is nothing
  // to take back.
  if (std::exchange(in_place_, false)) MatchLinks::UseBack(false);
  SlideTo(drop, seconds, curve).OnComplete([this] {
    SetActive(false);
    MatchLinks::PanelsMoved();
  });
}

double InGameAnimatedPanel::Pulled() const {
  // The first 30 units move nothing. Beyond them the result is a share of the canvas height: 500
  // of 2000 gives 0.25.
  if (_travelDistance <= kSwipeThreshold) return 0;
  return std::min(1.0, _travelDistance / Device::Get().canvas().height());
}

void InGameAnimatedPanel::Swipe(double travel) {
  if (!in_place_) return;
  sliding_.Kill();
  _travelDistance = travel;
  // On that canvas `PulledOutDrop` is 1 + 200 / 2000 = 1.1, so the panel lies at 0.275.
  set_drop(Pulled() * PulledOutDrop());
}

void InGameAnimatedPanel::EndSwipe() {
  if (!in_place_) return;
  // Measured against the width: on a canvas 1000 wide, a pull of 350 or more closes the panel.
  if (_travelDistance >= kClosingShareOfWidth * Device::Get().canvas().width()) {
    // The time shrinks with the way left: pulled by 0.25, the panel leaves in 0.225 seconds. It is
    // worked out before `Leave` clears `_travelDistance`.
    return Leave(PulledOutDrop(), (1 - Pulled()) * kSlideSeconds, Curves::ACCELERATE_EASE);
  }
  // The way back is timed by the pull as well, so the distance is cleared only afterwards.
  SlideTo(0, Pulled() * kSlideSeconds, Curves::STANDARD_EASE_IN);
  _travelDistance = 0;
}
