#pragma once

#include "engine/screen.h"

// Ends the match at once, won or lost. The result is booked as a real one, so only a developer
// build puts this into the scene.
class TestingButtons : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")

 public:
  TestingButtons() : Screen(Layer::Hud) {}

  Q_INVOKABLE void EndMatch(bool won);
};
