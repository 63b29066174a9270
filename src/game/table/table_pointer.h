#pragma once

#include <QPointF>

#include "engine/component.h"

// Hands the touches on the table to the local seat. Points are in canvas units.
class TablePointer : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")

 public:
  // False when the touch is on nothing that the local player can use; no more of it is wanted then.
  Q_INVOKABLE bool Press(QPointF point);
  Q_INVOKABLE void Move(QPointF point);
  Q_INVOKABLE void Release(QPointF point);
  // Something else has taken the touch over.
  Q_INVOKABLE void Cancel();
};
