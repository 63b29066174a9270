/*
 * Plays the entrance as one coroutine: it hides and blocks the bar, spreads the column, waits,
 * then closes the column while the entries fade in one after another. The coroutine's end and the
 * component's switching off both lead to Finish, which sets the final state.
 */
#include "menu/home/vertical_reveal.h"

#include <utility>

#include "engine/tween.h"
#include "framework/widgets/animation_curves.h"
#include "menu/nav/nav_bar.h"

namespace {

constexpr double kSpread = 100;
constexpr double kPauseSeconds = 1;
constexpr double kFadeSeconds = 1;
constexpr double kStaggerSeconds = 0.1;
constexpr double kSettleSeconds = 0.25;

}  // namespace

Routine VerticalReveal::Reveal() {
  revealing_ = true;
  NavBar* bar = NavBar::Instance();
  bar->Hide(/*instant=*/true);
  bar->set_blocked(true);
  co_await Frames(2);
  set_spread(kSpread);
  co_await Seconds(kPauseSeconds);

  const int entries = int(alphas_.size());
  // Five entries close up in 5 * 0.1 + 0.25 = 0.75 seconds, while the last one fades from 0.4 to
  // 1.4.
  Tween::To(spread_property(), 0, entries * kStaggerSeconds + kSettleSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  Tween last_fade;
  for (int entry = 0; entry < entries; ++entry) {
    last_fade = Tween::Value(this, 0, 1, kFadeSeconds, [=, this](double a) { SetAlpha(entry, a); })
                    .Delay(entry * kStaggerSeconds)
                    .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  }
  // The last entry has the longest delay and the same duration, so its fade ends last.
  co_await last_fade;
  Finish();
}

void VerticalReveal::Finish() {
  // Clearing the flag first lets the work run once, even if destruction leads back here through
  // OnDisable.
  if (!std::exchange(revealing_, false)) return;
  Tween::KillAll(this);
  set_spread(0);
  for (int entry = 0; entry < int(alphas_.size()); ++entry) SetAlpha(entry, 1);
  // A bar that goes with the scene needs nothing back.
  if (NavBar* bar = NavBar::Instance(); bar && bar->activeInHierarchy()) {
    bar->Show(/*instant=*/false);
    bar->set_blocked(false);
  }
  OnRevealed();
  Destroy();
}

void VerticalReveal::SetAlpha(int entry, double alpha) {
  alphas_[entry] = alpha;
  emit alphasChanged();
}
