#pragma once

#include <QtQml/qqml.h>

#include "engine/random.h"

// Random numbers for decoration. They have a sequence of their own: drawing from the shared one
// would let a view change the next deal of a seeded run.
class Jitter : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE int Between(int min, int max) { return random_.Range(min, max); }

 private:
  Random random_{0};
};
