#pragma once

#include <QString>
#include <vector>

// A measurement of ./bench, which reports one or more figures. Each runs in a process of its own,
// with an application object and an empty data folder.
#define BENCH(Name) BENCH_WITH(Name, false)
// One whose figures include the driver's drawing runs once unmeasured first, so that what it
// measures is the game's work and not the driver compiling its shaders on a new machine.
#define BENCH_AFTER_A_WARM_UP(Name) BENCH_WITH(Name, true)
#define BENCH_WITH(Name, warm_up)                                                \
  static void Measure##Name();                                                   \
  static const bool kBenchHas##Name = Bench::Add(#Name, Measure##Name, warm_up); \
  static void Measure##Name()

class Bench {
 public:
  static bool Add(const char* name, void (*measure)(), bool warm_up);

  static void AtMost(const QString& figure, double value, double target, const QString& unit);
  static void AtLeast(const QString& figure, double value, double target, const QString& unit);

  // `share` is 0.5 for the median.
  static double Percentile(std::vector<double> samples, double share);
};
