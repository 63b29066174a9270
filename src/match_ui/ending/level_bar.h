#pragma once

#include "engine/component.h"

// The end screen's level bar. It shows where the player stood when the match began, until it is
// told to count up to where they stand now.
class LevelBar : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the end screen")
  VIEW_STATE(int, level, 1)
  VIEW_STATE(int, experience)
  VIEW_STATE(int, span)
  VIEW_STATE(double, fill)

 public:
  Routine FillExpText();

 private:
  void OnStart() override;
  Routine CountTo(int target, double fill, double fillSeconds);
};
