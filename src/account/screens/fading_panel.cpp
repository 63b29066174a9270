/*
 * Fades a panel in and out; `open` changes at once, while `shown` stays true until the fade-out
 * ends.
 */
#include "account/screens/fading_panel.h"

#include "framework/widgets/animation_curves.h"

void FadingPanel::Show() {
  if (open()) return;
  set_open(true);
  set_shown(true);
  set_alpha(0);
  set_drop(1);
  Fade(1, [] {});
  Tween::To(drop_property(), 0, seconds_).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

void FadingPanel::Hide() {
  if (!open()) return;
  set_open(false);
  Fade(0, [this] { set_shown(false); });
}

void FadingPanel::Fade(double to, std::function<void()> done) {
  // Otherwise an unfinished fade-out could still hide a panel that has been opened again.
  fade_.Kill();
  fade_ = Tween::To(alpha_property(), to, seconds_)
              .Easing(PelmorAnimationCurves::STANDARD_EASE_IN)
              .OnComplete(std::move(done));
}
