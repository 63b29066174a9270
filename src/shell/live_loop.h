#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Steps the engine sixty times a second on the wall clock while anything moves, rests while the
// screen is still, and ends the event loop once the app has been asked to quit. The only place
// where the game meets the system's time.
class LiveLoop {
 public:
  // At `speed` 10 the game runs ten times as fast, in frames of the usual length.
  explicit LiveLoop(double speed = 1);

 private:
  void Tick();
  void PlanNext();

  double speed_;
  QTimer timer_;
  QElapsedTimer since_tick_;
  bool resting_ = false;
};
