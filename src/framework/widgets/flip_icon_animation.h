#pragma once

#include <QColor>

#include "engine/component.h"

// Flips an icon about its vertical axis for ever, changing its colour with every flip. `FlipIcon`
// draws it.
class FlipIconAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  VIEW_STATE(double, currentY)
  VIEW_STATE(QColor, color)

 public:
  FlipIconAnimation(QColor first, QColor second);

  QColor FirstColor;
  QColor SecondColor;
  double AnimationLength = 0.5;
  double AnimationDelay = 5;

 private:
  void OnStart() override { Start(FlipForever()); }
  Routine FlipForever();
  Routine Flip(double target, QColor next);
};
