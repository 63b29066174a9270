/*
 * Fades a page of the side menu in and out. Show registers Hide as the back action, so closing
 * goes through BackManager.
 */
#include "menu/side_page.h"

#include "app/online_manager.h"
#include "engine/tween.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/panel_events.h"
#include "framework/widgets/animation_curves.h"

namespace {
constexpr double kFadeSeconds = 0.25;
}

SidePage::SidePage(const QString& screenName)
    : Screen(Layer::Section, false), screenName_(screenName) {}

void SidePage::Show() {
  if (std::exchange(open_, true)) return;
  if (!screenName_.isEmpty()) OnlineManager::LogScreenView(screenName_);
  PanelEvents::SectionOpening.Raise();
  BringToFront();
  set_shown(true);
  // A page reopened during its fade out must lose that tween, whose end would hide it.
  Tween::Kill(alpha_property());
  Tween::To(alpha_property(), 1, kFadeSeconds).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  BackManager::RegisterBack(Bind([this] { Hide(); }));
}

void SidePage::GoBack() {
  // Hide is not called directly, as the back entry made in Show would be left behind.
  if (open_) BackManager::Back();
}

void SidePage::Hide() {
  open_ = false;
  PanelEvents::SectionClosing.Raise();
  Tween::To(alpha_property(), 0, kFadeSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN)
      .OnComplete([this] { set_shown(false); });
}
