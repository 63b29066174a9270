#pragma once

#include "tools/pilot/pilot.h"

// The value of a command-line option that counts something; exits when it is no such number.
inline int CountOption(const QCommandLineParser& parser, const QString& option) {
  bool ok = false;
  const int count = parser.value(option).toInt(&ok);
  if (!ok || count < 0) ExitWithError("--" + option + " takes a whole number, not negative.");
  return count;
}
