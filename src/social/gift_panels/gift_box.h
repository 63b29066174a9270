#pragma once

#include <QtQml/qqml.h>

#include <QObject>

#include "engine/view_state.h"

// The gift box that a sent gift drops into: the dark inside of its back, the back once filled,
// the glow above it, its front and the lid, and the ribbon that ties it. Positions are upwards.
class BoxElements : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A gift panel makes it")
  VIEW_STATE(double, backFilledAlpha)
  VIEW_STATE(double, glowAlpha)
  VIEW_STATE(double, lidAlpha)
  VIEW_STATE(double, lidY, 80)
  // Tied with "Wrap", untied at once with "Reset".
  VIEW_STATE(bool, wrapped)

 public:
  using QObject::QObject;

  void SetTrigger(const QString& trigger) {
    if (trigger == "Wrap") set_wrapped(true);
    if (trigger == "Reset") set_wrapped(false);
  }
};
