#include "framework/library/main_timer.h"

#include <chrono>

#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/text/language.h"

using namespace std::chrono_literals;

namespace {

// Days, hours, minutes and seconds, each with the words that follow its count.
constexpr const char* kArabicUnits[] = {
    "يوم واحد|يومان|# أيام|# يومًا|# يوم", "ساعة واحدة|ساعتان|# ساعات|# ساعة|# ساعة",
    "دقيقة واحدة|دقيقتان|# دقائق|# دقيقة|# دقيقة", "ثانية واحدة|ثانيتان|# ثوانٍ|# ثانية|# ثانية"};

// The fields that `format` shows, in words: "25 يومًا وساعتان", leaving out those at zero.
QString ArabicTimeLeft(JDateTime end, const QString& format) {
  const QStringList counts = Extensions::GetTimeLeft(end, "{0} {1} {2} {3}").split(' ');
  QStringList words;
  int last = 3;
  for (int field = 0; field < 4 && field < counts.size(); ++field) {
    if (!format.contains(QString("{%1").arg(field))) continue;
    last = field;
    const qint64 count = counts[field].toLongLong();
    if (count != 0) words << CountedText(count, kArabicUnits[field]);
  }
  return words.isEmpty() ? CountedText(0, kArabicUnits[last]) : words.join(" و");
}

}  // namespace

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
    co_await RealSeconds(left < 1h ? 1 : 60);
  }
  if (!defaultText_.isEmpty()) set_text(defaultText_);
  OnTimerFinished();
}

void MainTimer::ShowCount(const QString& format) {
  const QString count = Language::Current() == Language::English
                            ? Extensions::GetTimeLeft(endDate_, format)
                            : ArabicTimeLeft(endDate_, format);
  set_text(prefix_.Current() + count + suffix_.Current());
}
