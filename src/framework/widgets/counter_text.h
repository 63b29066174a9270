#pragma once

#include "engine/component.h"

// The text of a label that `FeedbackManager` can run a number up on.
class CounterText : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  VIEW_STATE(QString, text)

  friend class FeedbackManager;
  RoutineHandle count_;
};
