/*
 * Runs the mask from fade in to cleanup. Show locks Back and fades the dark in; Hide fades it out
 * and then calls TakeDown, which resets the state at once. While `hiding` is set, further taps and
 * calls of Hide do nothing.
 */
#include "framework/widgets/buttons/button_mask.h"

#include <utility>

#include "engine/tween.h"
#include "framework/panels/back_manager.h"
#include "framework/widgets/animation_curves.h"

namespace {

constexpr double kFadeSeconds = 0.2;

}  // namespace

ButtonMask::ButtonMask() : Screen(Layer::Dialog, /*shown=*/false) {}

void ButtonMask::Show(QQuickItem* targetButton, VoidCallback extraActions, double overlayAlpha) {
  // A fade out still running would otherwise take the new mask down when it completes.
  TakeDown();
  // Without a button there would be no way out from under the mask.
  if (!targetButton) return;
  targetWatch_ = connect(targetButton, &QObject::destroyed, this, &ButtonMask::TakeDown);
  set_targetButton(targetButton);
  extraActions_ = std::move(extraActions);
  backLock_ = BackManager::Lock("ButtonMask");
  set_shown(true);
  BringToFront();
  Tween::To(overlayAlpha_property(), overlayAlpha, kFadeSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

void ButtonMask::Hide() {
  if (!shown() || hiding()) return;
  set_hiding(true);
  Tween::KillAll(this);
  // The easing falls from 1 to 0, so this tween runs backwards: from an alpha of 0.6 it starts at
  // 0.6 and ends at 0.
  Tween::Value(this, 0, overlayAlpha(), kFadeSeconds,
               [this](double alpha) { set_overlayAlpha(alpha); })
      .Easing(PelmorAnimationCurves::STANDARD_EASE_OUT)
      .OnComplete([this] { TakeDown(); });
}

void ButtonMask::Tap() {
  if (!shown() || hiding()) return;
  // The extra actions may destroy the button, which the QPointer then shows as null.
  const QPointer<QQuickItem> target = targetButton();
  Hide();
  // Moved out before it runs, so the actions run once and may call Show, which stores new ones.
  std::exchange(extraActions_, {})();
  if (target) QMetaObject::invokeMethod(target, "clicked");
}

void ButtonMask::TakeDown() {
  Tween::KillAll(this);
  disconnect(targetWatch_);
  backLock_.Release();
  set_shown(false);
  set_hiding(false);
  set_overlayAlpha(0);
  set_targetButton(nullptr);
}
