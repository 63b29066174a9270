/*
 * Runs one trial per seed, each in a fresh temporary folder, and prints a line for each and a
 * summary. An exception marks a trial as failed without ending the run, and one failure is enough
 * for exit code 1.
 */
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "tools/crash/crash_trial.h"
#include "tools/pilot/count_option.h"

int main(int argc, char** argv) {
  const QCoreApplication qt(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Kills a real client, its server or both at seeded moments. Checks that nothing acknowledged "
      "is lost and that the next launch works, and keeps the folders of a trial that went wrong.");
  parser.addHelpOption();
  parser.addOptions({{"kills", "How many trials.", "N", "1"},
                     {"seed", "Trial i uses this seed plus i.", "S", "1"}});
  parser.process(qt);
  const int kills = CountOption(parser, "kills"), first_seed = CountOption(parser, "seed");

  int writes = 0, failed = 0;
  // Seed 7 with 3 kills runs 7, 8 and 9, which kill the server, both and the client.
  for (int seed = first_seed; seed < first_seed + kills; ++seed) {
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: the server is dead by the time its
    // files are removed.
    CrashTrial trial(seed, folder.path());
    QString outcome = "ok";
    try {
      trial.Run();
      writes += trial.AcknowledgedWrites();
    } catch (const std::exception& error) {
      ++failed;
      folder.setAutoRemove(false);
      outcome = error.what() + ("; see " + folder.path());
    }
    std::fprintf(stderr, "seed %d: %s: %s\n", seed, qPrintable(trial.Moment()),
                 qPrintable(outcome));
  }
  std::fprintf(stderr, "%d kills, %d acknowledged writes found again, %d went wrong\n", kills,
               writes, failed);
  return failed == 0 ? 0 : 1;
}
