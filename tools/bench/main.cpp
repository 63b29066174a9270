/*
 * Runs the registered measurements whose names match the first argument, each in a forked child
 * unless the environment asks for this process. A measurement hands its figures to AtMost or
 * AtLeast, which print a row and record a miss in any_over. Run turns that into the child's exit
 * code, and main gathers those into its own.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "engine/files.h"
#include "engine/random.h"
#include "tools/bench/bench.h"
#include "tools/pilot/pilot.h"

namespace {

bool any_over = false;
// A warm-up prints nothing and fails nothing.
bool warming_up = false;

struct Measurement {
  void (*measure)();
  bool warm_up;
};

std::map<QString, Measurement>& Measurements() {
  static std::map<QString, Measurement> measurements;
  return measurements;
}

void PrintRow(const QString& figure, double value, const char* sign, double target,
              const QString& unit, bool ok) {
  if (warming_up) return;
  std::printf("%-58s %9.2f %-7s %s %-6g %s\n", qPrintable(figure), value, qPrintable(unit), sign,
              target, ok ? "ok" : "over");
  // When stdout is a pipe it is fully buffered, so without the flush a later crash would lose rows
  // already measured.
  std::fflush(stdout);
  any_over |= !ok;
}

int Run(void (*measure)(), int argc, char** argv) {
  const QTemporaryDir data;
  if (!DataFolder::Open(data.path())) return 1;
  Random::SeedAll(1);
  Pilot::PrepareProcess(/*use_display=*/true);
  QLoggingCategory::setFilterRules("*.debug=false\n*.info=false");
  const QGuiApplication qt(argc, argv);
  measure();
  return any_over ? 1 : 0;
}

}  // namespace

// A name already taken keeps its first measurement, and the result is false.
bool Bench::Add(const char* name, void (*measure)(), bool warm_up) {
  return Measurements().emplace(name, Measurement{measure, warm_up}).second;
}

void Bench::AtMost(const QString& figure, double value, double target, const QString& unit) {
  PrintRow(figure, value, "<=", target, unit, value <= target);
}

void Bench::AtLeast(const QString& figure, double value, double target, const QString& unit) {
  PrintRow(figure, value, ">=", target, unit, value >= target);
}

// Picks the sample of nearest rank, without interpolating: for 200 samples and a share of 0.99,
// 0.99 * 199 = 197.01 gives index 197. Needs at least one sample and a share from 0 to 1. Sorting
// works on a copy, so the caller's order stays.
double Bench::Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(size_t(std::lround(share * double(samples.size() - 1))));
}

int main(int argc, char** argv) {
  const QRegularExpression wanted(argc > 1 ? argv[1] : "");
  int exit_code = 0;
  for (const auto& [name, measurement] : Measurements()) {
    if (!wanted.match(name).hasMatch()) continue;
    for (const bool warm_up : {true, false}) {
      if (warm_up && !measurement.warm_up) continue;
      // A heap profiler follows no fork: PELMORA_BENCH_IN_PROCESS runs the measurement here.
      if (qEnvironmentVariableIsSet("PELMORA_BENCH_IN_PROCESS")) {
        warming_up = warm_up;
        exit_code |= Run(measurement.measure, argc, argv);
        continue;
      }
      // The child returns from main and so never goes on with the loop; the parent waits at once,
      // which keeps measurements from running side by side.
      if (fork() == 0) {
        warming_up = warm_up;
        return Run(measurement.measure, argc, argv);
      }
      int status = 1;
      wait(&status);
      if (!WIFEXITED(status)) {
        std::fprintf(stderr, "%s did not finish%s\n", qPrintable(name),
                     warm_up ? " its warm-up" : "");
      }
      // The raw status is nonzero for a failing exit code and for a fatal signal alike, so a crash
      // in a warm-up counts too.
      if (status != 0) exit_code = 1;
    }
  }
  return exit_code;
}
