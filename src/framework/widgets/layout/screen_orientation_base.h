#pragma once

#include "engine/component.h"

// A component that is told the screen's orientation when it starts, and again at every turn. An
// override of `OnStart` must call the one here.
class ScreenOrientationBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void UpdatePositions();

 protected:
  virtual void OnPortrait() {}
  virtual void OnLandscape() {}

  void OnStart() override;

 private:
  bool landscape_ = false;
};
