#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>

#include "engine/engine.h"
#include "engine/world.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"' << bytes.toStdString() << '"';
}

// A running engine with an empty scene and no window. Like every test, it has an empty data folder.
class EngineTest : public testing::Test {
 protected:
  static Component& scene() { return *World::Scene(); }

  // Steps frames, never ahead of a reply on its way, until the condition holds. False if it does
  // not within `seconds` of the engine's time and a few seconds of wall time after, in which the
  // clock stands still: what a server pushes unasked may come late on a loaded machine.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  static void RunFor(double seconds);
  // Without moving the clock, so that no time-out depends on the speed of the machine. Throws if
  // the condition does not hold within 20 s of real time.
  static void AwaitStill(const std::function<bool()>& condition);

 private:
  Engine engine_;
};
