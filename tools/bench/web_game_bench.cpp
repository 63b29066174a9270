#include <QDir>
#include <QElapsedTimer>
#include <map>

#include "engine/files.h"
#include "minigames/webview/web_view_manager.h"
#include "server/server.h"
#include "tools/bench/bench.h"
#include "tools/bench/draw_every_frame.h"
#include "tools/bench/watched_program.h"
#include "tools/pilot/signed_in.h"

namespace {

constexpr double kPlaySeconds = 8;
constexpr double kSettleSeconds = 4;
constexpr int kSampleMs = 100;

double ResidentMegabytes(qint64 process) {
  const QString status = ReadFile(QString("/proc/%1/status").arg(process)).value_or("");
  return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

// The memory of a process with all that it has started, the web engine's helpers among them.
double TreeMegabytes(qint64 root) {
  std::multimap<qint64, qint64> children;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    const qint64 process = entry.toLongLong(&numeric);
    if (!numeric) continue;
    const QString stat = ReadFile("/proc/" + entry + "/stat").value_or("");
    // The parent follows the name, which may hold spaces, in brackets.
    const QStringList fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1) children.emplace(fields[1].toLongLong(), process);
  }
  double megabytes = 0;
  std::vector<qint64> pending = {root};
  while (!pending.empty()) {
    const qint64 process = pending.back();
    pending.pop_back();
    megabytes += ResidentMegabytes(process);
    for (auto [child, end] = children.equal_range(process); child != end; ++child) {
      pending.push_back(child->second);
    }
  }
  return megabytes;
}

// The most that the tree held over `seconds` of the wall, the game's frames going on meanwhile.
double PeakOver(Pilot& pilot, qint64 root, double seconds) {
  double peak = 0;
  QElapsedTimer sample;
  sample.start();
  pilot.UntilOnTheWall(
      [&] {
        if (sample.elapsed() >= kSampleMs) {
          peak = std::max(peak, TreeMegabytes(root));
          sample.restart();
        }
        return false;
      },
      seconds);
  return std::max(peak, TreeMegabytes(root));
}

QuickWebView* Page() {
  const WebViewManager* host = WebViewManager::Instance();
  return host ? host->desktopView() : nullptr;
}

void RunInPage(Pilot& pilot, const QString& script) {
  bool done = false;
  Page()->Evaluate(script, [&done](const QVariant&) { done = true; });
  if (!pilot.UntilOnTheWall([&] { return done; }, 10)) throw PilotError("the page did not answer");
}

// The events tab, from which the web game opens, with its pictures in.
void OpenEvents(Pilot& pilot) {
  pilot.WaitAndTap("EventsButton");
  pilot.Wait("MiniGame_spin-wheel");
  // The web game's button is the last of the row.
  for (int drag = 0; drag < 3 && !pilot.Sees("MiniGame_lantern-lights"); ++drag) {
    pilot.Drag("MiniGameButtons", {-300, 0});
    pilot.Advance(1);
  }
  pilot.Wait("MiniGame_lantern-lights", 5);
  pilot.Advance(1);
}

// With the web engine's helper processes counted, in the game and in a bare window alike.
BENCH(WebGameMemory) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  const DrawEveryFrame drawn(pilot.app().stage());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(5);
  OpenEvents(pilot);
  const qint64 self = QCoreApplication::applicationPid();
  pilot.UntilOnTheWall([] { return false; }, kSettleSeconds);
  const double before_mb = TreeMegabytes(self);

  pilot.WaitAndTap("MiniGame_lantern-lights");
  if (!pilot.UntilOnTheWall([] { return Page() && !Page()->CurrentUrl().isEmpty(); }, 30)) {
    throw PilotError("the web game did not load");
  }
  const QUrl address = Page()->CurrentUrl();
  RunInPage(pilot, "document.getElementById('play').click()");
  const double game_mb = PeakOver(pilot, self, kPlaySeconds);

  pilot.WaitAndTap("WebViewManager/backButton");
  pilot.Until([] { return !WebViewManager::Instance()->IsOpen(); }, "the web game to close");
  OpenEvents(pilot);
  pilot.UntilOnTheWall([] { return false; }, kSettleSeconds);
  const double after_mb = TreeMegabytes(self);

  WatchedProgram bare("pelmora-bare-web-window", {address.toString()});
  bare.MillisecondsToFirstFrame();
  const double bare_mb = PeakOver(pilot, bare.ProcessId(), kPlaySeconds + 2);

  Bench::AtMost(
      QString::asprintf("web game memory, helpers counted (%.0f MB; a bare web view %.0f MB)",
                        game_mb, bare_mb),
      game_mb / bare_mb, 1.3, "times");
  Bench::AtMost(QString::asprintf("menu memory after a web game (%.0f MB; before %.0f MB)",
                                  after_mb, before_mb),
                (after_mb / before_mb - 1) * 100, 5, "%");
}

}  // namespace
