#pragma once

#include "engine/screen.h"

// An opening film that leads straight to the main menu. No scene holds it, because that path would
// pass by the ban checks.
class SplashScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  VIEW_STATE(bool, loading)

 public:
  SplashScreen() : Screen(Layer::System) {}

  Q_INVOKABLE void Skip() { skipped_ = true; }

 private:
  void OnStart() override { Start(Play()); }
  Routine Play();

  bool skipped_ = false;
};
