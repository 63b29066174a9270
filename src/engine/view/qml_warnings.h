#pragma once

#include <QStringList>

// Notes every warning that comes from a view, for the tools and tests that must fail on one.
class QmlWarnings {
 public:
  // Messages still go on to whichever handler was installed before.
  static void Watch();
  static QStringList Take();
};
