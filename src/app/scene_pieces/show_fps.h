#pragma once

#include "engine/clock.h"
#include "engine/screen.h"

// The frame rate in a corner, for a developer to add to a scene.
class ShowFPS : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  VIEW_STATE(int, frameRate)

 public:
  ShowFPS() : Screen(Layer::System) {}

 private:
  void Update() override {
    if (Clock::DeltaTime() > 0) set_frameRate(static_cast<int>(1 / Clock::DeltaTime()));
  }
};
