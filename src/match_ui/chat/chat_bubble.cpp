/*
 * Swings a phrase in, holds it and swings it out. Stopping the old routine and its tweens first
 * keeps an earlier phrase from fading or hiding the new one.
 */
#include "match_ui/chat/chat_bubble.h"

#include "framework/widgets/animation_curves.h"

namespace {

constexpr double kTilt = 30;
constexpr double kSwingSeconds = 0.3;
constexpr double kFadeSeconds = 0.2;

}  // namespace

void ChatBubble::ShowPopup(const QString& text) {
  StopRoutines();
  Tween::KillAll(this);
  set_popUpText(text);
  SetActive(true);
  Start(Pop());
}

Routine ChatBubble::Pop() {
  const auto fadeTo = [this](double alpha) {
    return Tween::To(color_property(), ColorWith(alpha), kFadeSeconds)
        .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  };
  set_rotation(kTilt);
  set_alpha(0);
  Tween::To(rotation_property(), 0, kSwingSeconds).Easing(Ease::OutBounce);
  fadeTo(1);
  // Waits 3.2 - 0.2 = 3 seconds from the start, so the fade ends at 3.2.
  co_await Seconds(kSeconds - kFadeSeconds);
  Tween::To(rotation_property(), kTilt, kSwingSeconds).Easing(Ease::InBounce);
  co_await fadeTo(0);
  SetActive(false);
}
