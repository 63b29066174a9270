/*
 * Runs the monkey from the command line: reads the options into settings, gives the run a
 * temporary data folder, and reports the outcome on the error stream. The exit code is 0 when all
 * steps pass and 1 when the run throws. A failed run keeps its folder and prints the seed and step
 * with which to repeat it.
 */
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "tools/monkey/monkey.h"
#include "tools/pilot/count_option.h"

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Taps, presses Back and drags cards at random from a seed, while the server fails a share "
      "of the calls. Fails on a crash, a view's warning, or when Back and the close buttons no "
      "longer lead home, and then keeps the folder.");
  parser.addHelpOption();
  parser.addOptions(
      {{"steps", "How many actions.", "N", "300"},
       {"seed", "Picks the actions and the failing calls.", "S", "1"},
       {"failing", "The percentage of cloud function calls that fail.", "P", "20"},
       {"home-every", "Steps between two walks home.", "N", "50"},
       {"matches", "The percentage of walks home that lead into a match.", "P", "40"},
       {"to-the-end", "The percentage of matches played to the end screen.", "P", "40"},
       {"ends", "Fails unless this many matches reach their end screen.", "N", "0"},
       {"verbose", "Print each action."}});
  // The options are read from a list made here, because no application object exists yet for the
  // parser to ask. Help or an unknown option ends the process before anything is set up.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  parser.process(arguments);
  // Values out of range are pulled in, not refused: 250 percent counts as 100. At least one step
  // lies between walks home, since the step number is divided by it and zero would crash.
  Monkey::Settings settings{.steps = CountOption(parser, "steps"),
                            .seed = quint64(CountOption(parser, "seed")),
                            .failing_percent = std::min(CountOption(parser, "failing"), 100),
                            .home_every = std::max(CountOption(parser, "home-every"), 1),
                            .match_percent = std::min(CountOption(parser, "matches"), 100),
                            .end_percent = std::min(CountOption(parser, "to-the-end"), 100),
                            .ends = CountOption(parser, "ends"),
                            .verbose = parser.isSet("verbose")};

  // Has to come before the application object, which settles on its display platform as it is
  // constructed.
  Pilot::PrepareProcess(/*use_display=*/false);
  const QGuiApplication qt(argc, argv);
  // Declared before the monkey and so destroyed after it: the folder is deleted only once the app
  // and server that write to it are gone.
  QTemporaryDir folder;
  QElapsedTimer timer;
  timer.start();
  Monkey monkey(settings, folder.path());
  try {
    monkey.Run();
  } catch (const std::exception& error) {
    // Without this the folder would be deleted on return, along with the data and the picture of
    // the failure to which the message points.
    folder.setAutoRemove(false);
    std::fprintf(stderr,
                 "%s\nmonkey: seed %llu, step %d: %s\nreplay with --seed %llu --steps %d; see %s\n"
                 "%s\n",
                 qPrintable(monkey.Recent()), static_cast<unsigned long long>(settings.seed),
                 monkey.Step(), error.what(), static_cast<unsigned long long>(settings.seed),
                 monkey.Step(), qPrintable(folder.path()), qPrintable(monkey.Tally()));
    return 1;
  }
  std::fprintf(stderr, "monkey: seed %llu, %d steps, ok in %.1f s; %s\n",
               static_cast<unsigned long long>(settings.seed), settings.steps,
               timer.elapsed() / 1000.0, qPrintable(monkey.Tally()));
  return 0;
}
