/*
 * Parses the options, then either plays matches one after another through PlayMatch, with their
 * JSON lines going straight to standard output, or prints one hash from Signature. Errors go to
 * standard error and so stay out of the transcript. The exit code is 2 for bad options, 1 for a
 * failed match or write, and otherwise 0.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <iomanip>
#include <iostream>

#include "framework/library/vl_debug_logger.h"
#include "tools/selfplay/self_play.h"

constexpr quint64 kSignatureMatches = 200;

int main(int argc, char** argv) {
  const QCoreApplication qt(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Four bots play; the turns go to standard output as JSON lines.");
  parser.addHelpOption();
  parser.addOptions({{"matches", "How many matches to play.", "N", "1"},
                     {"seed", "The first match's seed; each further one takes the next.", "S", "1"},
                     {"complex", "Play the complex rules."},
                     {"quick", "Start with three pawns of every seat at home."},
                     {"signature",
                      "Print only a hash of every turn of N matches of each mode (200 unless "
                      "--matches says), to show that the rules and the bots play as before."}});
  parser.process(qt);

  bool matchesRead = false;
  bool seedRead = false;
  const quint64 matches = parser.value("matches").toULongLong(&matchesRead);
  const quint64 seed = parser.value("seed").toULongLong(&seedRead);
  // Text and negative numbers fail to parse; 0 passes and plays nothing.
  if (!matchesRead || !seedRead || !parser.positionalArguments().isEmpty()) {
    std::cerr << "pelmora-selfplay: --matches and --seed each take one whole number, 0 or more\n";
    return 2;
  }

  VlDebugLogger::ForceOn = false;
  if (parser.isSet("signature")) {
    std::string error;
    // The option's default is 1, so its value alone cannot tell whether --matches was given.
    const std::uint64_t signature =
        Signature(parser.isSet("matches") ? matches : kSignatureMatches, seed, error);
    if (!error.empty()) std::cerr << error << '\n';
    std::cout << "signature " << std::hex << std::setw(16) << std::setfill('0') << signature
              << '\n';
    // The flush lets a failed write, as on a full disk, reach the exit code.
    return error.empty() && std::cout.flush() ? 0 : 1;
  }

  int exitCode = 0;
  // With --seed 10 and --matches 3 the seeds are 10, 11 and 12; a failed match does not stop the
  // rest.
  for (quint64 i = 0; i < matches; ++i) {
    const SelfPlayMatch match{seed + i, parser.isSet("complex"), parser.isSet("quick")};
    if (const std::string error = PlayMatch(match, std::cout).error; !error.empty()) {
      std::cerr << "seed " << match.seed << ": " << error << '\n';
      exitCode = 1;
    }
  }
  return std::cout.flush() ? exitCode : 1;
}
