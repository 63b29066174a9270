/*
 * Holds the word filter to two limits of 1 ms: on the call that starts loading the lists, and on
 * the 99th percentile of masking one message. The lists must be in before the masking is timed, or
 * the wait for them would land in the samples.
 */
#include <QElapsedTimer>

#include "framework/profanity/profanity_filter.h"
#include "tools/bench/bench.h"

namespace {

constexpr int kMessageLength = 200;
constexpr int kMessages = 3000;

double Milliseconds(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.nsecsElapsed() / 1e6;
}

}  // namespace

BENCH(WordFilter) {
  Bench::AtMost("word lists: start-up held up for", Milliseconds(ProfanityFilter::Reload), 1, "ms");
  ProfanityFilter::EntryCount();  // Waits for the lists.

  const QStringList talk = {
      "well played partner, bring your last marble home before the sh1t seven comes ",
      "يا شباب لعبة حلوة والله، دورك الآن حرك الحجر إلى البيت يا حمار ",
      "yalla habibi el3ab bsor3a, ya kalb shu hal 7az ",
      "يلا goووول يا team حلو7 nice والplay ",
  };
  std::vector<double> samples;
  for (int i = 0; i < kMessages; ++i) {
    // 4 texts and 37 starting points share no factor, so 148 pairings pass before one comes again.
    const QString message = talk[i % talk.size()].repeated(10).mid(i % 37, kMessageLength);
    samples.push_back(Milliseconds([&] { ProfanityFilter::ReplaceProfanity(message); }));
  }
  Bench::AtMost("masking 200 letters, 99th percentile", Bench::Percentile(samples, 0.99), 1, "ms");
}
