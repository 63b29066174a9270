/*
 * Runs one SoakMatch after another, each with a seed and a temporary folder of its own, and adds
 * up their outcomes. Transcripts go to standard output, while the stories of failed matches and
 * the closing totals go to standard error.
 */
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "tools/pilot/count_option.h"
#include "tools/soak/soak_match.h"

int main(int argc, char** argv) {
  const QCoreApplication qt(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Plays online matches between real clients on loopback, with seeded faults. Prints the "
      "server's transcript of each, and keeps the logs of one that went wrong.");
  parser.addHelpOption();
  parser.addOptions({{"matches", "How many matches.", "N", "1"},
                     {"seed", "Match i uses this seed plus i.", "S", "1"}});
  parser.process(qt);
  const int matches = CountOption(parser, "matches"), first_seed = CountOption(parser, "seed");

  int faults = 0, diverged = 0, hung = 0, wallets_wrong = 0, table_differences = 0;
  for (int seed = first_seed; seed < first_seed + matches; ++seed) {
    QTemporaryDir folder;
    // The SoakMatch is a temporary that is gone by the end of this statement, so its server and
    // clients no longer use the folder when that is removed.
    const SoakMatch::Outcome outcome = SoakMatch(seed, folder.path()).Run();
    std::fputs(outcome.transcript.c_str(), stdout);
    std::fflush(stdout);
    faults += outcome.faults;
    diverged += outcome.diverged;
    hung += outcome.hung;
    wallets_wrong += outcome.wallets_wrong;
    table_differences += outcome.table_differences;
    if (outcome.IsClean()) continue;
    // Without this the folder would be deleted, logs and all, at the end of this pass of the loop.
    folder.setAutoRemove(false);
    std::fprintf(stderr, "seed %d went wrong; its logs are in %s\n  %s\n", seed,
                 qPrintable(folder.path()), qPrintable(outcome.story.join("\n  ")));
  }
  std::fprintf(stderr,
               "%d matches, %d faults, %d diverged, %d hung, %d wallets wrong, %d table-hash "
               "differences\n",
               matches, faults, diverged, hung, wallets_wrong, table_differences);
  // Faults are left out of the sum, since the soak injects them on purpose.
  return diverged + hung + wallets_wrong + table_differences == 0 ? 0 : 1;
}
