/*
 * Writes the time left into the text from one coroutine until the end date passes, then calls the
 * callback. With two hours or more left it writes once and ends there. Restart stops the old
 * routine first, so two never write at once.
 */
#include "framework/library/main_timer.h"

#include <chrono>

#include "framework/library/extensions.h"

using namespace std::chrono_literals;

void MainTimer::StartCountDown(JDateTime endDate, const QString& defaultText,
                               const QString& arabicPrefix, const QString& engPrefix,
                               const QString& arabicSufix, const QString& engSufix,
                               VoidCallback onTimerFinished) {
  endDate_ = endDate;
  defaultText_ = defaultText;
  prefix_ = {arabicPrefix, engPrefix};
  suffix_ = {arabicSufix, engSufix};
  OnTimerFinished = std::move(onTimerFinished);
  Restart();
}

void MainTimer::Restart() {
  // While inactive only the stored values change; OnEnable starts the countdown later.
  if (!activeInHierarchy()) return;
  StopRoutines();
  Start(CountDown());
}

Routine MainTimer::CountDown() {
  for (;;) {
    const std::chrono::milliseconds left(JDateTime::NowTimestamp().ToLocal().msecsTo(endDate_));
    if (left < 0ms) break;
    if (left >= 2h) {
      ShowCount(left > 24h ? "{0:D1}d {1:D2}h {2:D2}m" : "{1:D2}h {2:D2}m");
      co_return;
    }
    ShowCount(left < 1h ? "{2:D2}m {3:D2}s" : "{1:D2}h {2:D2}m {3:D2}s");
    // At 1h 0m 30s left the next look is at 59m 30s, and from then on it ticks each second.
    co_await RealSeconds(left < 1h ? 1 : 60);
  }
  if (!defaultText_.isEmpty()) set_text(defaultText_);
  OnTimerFinished();
}

void MainTimer::ShowCount(const QString& format) {
  set_text(prefix_.Current() + Extensions::GetTimeLeft(endDate_, format) + suffix_.Current());
}
