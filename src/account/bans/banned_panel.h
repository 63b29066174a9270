#pragma once

#include "engine/screen.h"

struct CheckPlayerBanStatus;

// The older ban screen, which does its own checking. No scene holds it now.
class BannedPanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  VIEW_STATE(bool, permanent)
  VIEW_STATE(QString, countdown)

 public:
  BannedPanel() : Screen(Layer::Popup, /*shown=*/false) {}

  void CheckForBans();
  // A permanent ban closes the game, a timed one counts down, and none leads to the match.
  void Apply(const CheckPlayerBanStatus& status);

 private:
  Routine CountDownToQuit();
  Routine CountDownTo(qint64 endMs);
};
