#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "engine/clock.h"
#include "engine/files.h"
#include "tools/bench/bench.h"
#include "tools/pilot/signed_in.h"

namespace {

// What a returning player waits for by design on the way in: the title's fade-in (0.5 s, then
// 0.5 s), the loading screen's fade-in (0.2 s) before the menu loads, and the menu's uncovering
// (3 frames, 1 s, then a fade of 0.2 s). They are those of
// framework/panels/over_scenes_element.cpp.
constexpr double kTitleFadeInMs = 500 + 500;
constexpr double kLoadingFadeInMs = 200;
constexpr double kUncoveringMs = 3 * Clock::kFrame * 1000 + 1000 + 200;
constexpr double kAnimationsMs = kTitleFadeInMs + kLoadingFadeInMs + kUncoveringMs;
constexpr int kPatienceMs = 60'000;

// From the start of the program until its home screen takes a tap.
double MillisecondsToHome(const QString& data_folder) {
  QProcess game;
  game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer since_start;
  since_start.start();
  game.start(QCoreApplication::applicationDirPath() + "/pelmora-returning", {data_folder});
  while (!game.canReadLine() || !game.readLine().startsWith("The home screen takes taps")) {
    if (since_start.hasExpired(kPatienceMs) || game.state() == QProcess::NotRunning) {
      qFatal("The home screen never took a tap");
    }
    game.waitForReadyRead(100);
  }
  const double milliseconds = since_start.nsecsElapsed() * 1e-6;
  if (!game.waitForFinished(kPatienceMs)) game.kill();
  return milliseconds;
}

// The first run had the adverts' consent question out of the way, which a player answers then.
void AnswerAdvertConsent(const QString& data_folder) {
  QFile file(data_folder + "/settings.json");
  if (!file.open(QIODevice::ReadWrite)) qFatal("No settings were kept");
  QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
  settings["ads_consent_personalised"] = 1;
  file.resize(0);
  file.write(QJsonDocument(settings).toJson(QJsonDocument::Compact));
}

// A kept sign-in, the catalogue in the cache, and the local server on the same data folder.
BENCH(HomeScreen) {
  constexpr int kRuns = 5;
  const QString data_folder = DataFolder::Path("returning");
  {
    RemotePilot first_run({"--data", data_folder});
    SignInAsGuest(first_run, "Sami");
    first_run.Quit();
  }
  AnswerAdvertConsent(data_folder);
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) runs.push_back(MillisecondsToHome(data_folder));
  const double median = Bench::Percentile(runs, 0.5);
  Bench::AtMost(
      QString::asprintf("home screen for a returning player (%.0f ms, less %.0f ms of fades)",
                        median, kAnimationsMs),
      (median - kAnimationsMs) / 1000, 0.5, "s");
}

}  // namespace
