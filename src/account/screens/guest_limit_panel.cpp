/*
 * Switches between the limit view and the conflict view, and gives the back button a step that
 * suits the way in.
 */
#include "account/screens/guest_limit_panel.h"

#include "framework/panels/back_manager.h"

namespace {
constexpr double kFadeSeconds = 0.25;
}

GuestLimitPanel::GuestLimitPanel()
    : limitPanel_(Add<FadingPanel>(kFadeSeconds)), conflictPanel_(Add<FadingPanel>(kFadeSeconds)) {}

void GuestLimitPanel::OpenOn(FadingPanel* view, VoidCallback onHide) {
  TurnTo(view);
  SetBackButton(Bind([this] { GoBack(); }));
  Show();
  BackManager::RegisterBack(Bind([this, onHide] {
    Hide();
    onHide();
  }));
}

// Back from here returns to the limit view instead of closing the panel.
void GuestLimitPanel::Link() {
  TurnTo(conflictPanel_);
  BackManager::RegisterBack(Bind([this] { TurnTo(limitPanel_); }));
}

void GuestLimitPanel::TurnTo(FadingPanel* view) {
  (view == limitPanel_ ? conflictPanel_ : limitPanel_)->Hide();
  view->Show();
}
