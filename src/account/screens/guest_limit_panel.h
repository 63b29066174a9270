#pragma once

#include "account/screens/fading_panel.h"
#include "framework/panels/level_three_panel.h"

// Invites a guest to link the account, and lets them choose between two accounts when the identity
// has one already. It only moves between these two views.
class GuestLimitPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  VIEW_PART(FadingPanel, limitPanel)
  VIEW_PART(FadingPanel, conflictPanel)
  // 0 the current account, 1 the other, -1 neither yet.
  VIEW_INPUT(int, chosenAccount, -1)

 public:
  GuestLimitPanel();

  void ShowGuestLimit(VoidCallback onHide) { OpenOn(limitPanel_, onHide); }
  void ShowLinkConflict(VoidCallback onHide) { OpenOn(conflictPanel_, onHide); }
  Q_INVOKABLE void Link();

 private:
  void OpenOn(FadingPanel* view, VoidCallback onHide);
  void TurnTo(FadingPanel* view);
};
