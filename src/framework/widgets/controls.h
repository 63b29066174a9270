#pragma once

#include <QtQml/qqml.h>

#include "engine/callback.h"

// What controls tell the rest of the game.
class Controls : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // With the index of the click sound to play.
  static inline Event<int> Clicked;

  Q_INVOKABLE void Click(int clip_index) const {
    if (clip_index >= 0) Clicked.Raise(clip_index);
  }
};
