#pragma once

#include <QtQml/qqmlregistration.h>

#include "engine/tween.h"
#include "engine/view_state.h"

// Two create buttons that take turns in one place: the one shown rises to its place, the other
// drops out of sight below it. Positions are from the bottom of their strip, as the view lays
// them out.
class CreateButtonSwap : public QObject {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(double, basicY, kShownY)
  VIEW_STATE(double, advanceY, kHiddenY)

 public:
  static constexpr double kShownY = 33.25;
  static constexpr double kHiddenY = -100;
  static constexpr double kSeconds = 0.5;

  Q_INVOKABLE void ShowAdvance();
  Q_INVOKABLE void ShowBasic();

 private:
  void Move(double basicTo, double advanceTo);

  Tween basic_;
  Tween advance_;
};
