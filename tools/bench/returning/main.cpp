// The game as a player starts it, which says on its standard output when the home screen first
// takes a tap. With `--steps` it also writes on its standard error, in milliseconds since the
// process began, the way there: the long frames, the scene loads, the title's states and the
// game's log lines.

#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "shell/application.h"
#include "tools/pilot/items.h"

namespace {

constexpr double kLongFrameMs = 40;

bool TakesTaps(QQuickItem& canvas, const QString& name) {
  QQuickItem* item = items::Find(canvas, name);
  if (!item || !item->isEnabled()) return false;
  const QRectF box = items::VisibleBox(*item, canvas);
  return items::Reaches(items::TapTarget(canvas, box.center()), *item);
}

// How long the process had run before `main`, from the kernel's count of clock ticks.
double MillisecondsBeforeMain() {
  QFile stat("/proc/self/stat"), uptime("/proc/uptime");
  if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
  return (uptime.readAll().split(' ').value(0).toDouble() - started) * 1000;
}

class Steps {
 public:
  Steps() : before_main_(MillisecondsBeforeMain()) { since_main_.start(); }

  double Now() const { return before_main_ + since_main_.nsecsElapsed() * 1e-6; }

  void Say(const QString& what) const {
    std::fprintf(stderr, "%8.1f  %s\n", Now(), qPrintable(what));
    std::fflush(stderr);
  }

  // What changed since the last frame, and the frame's length when it was long.
  void AtFrameEnd() {
    const double now = Now();
    if (last_frame_ > 0 && now - last_frame_ > kLongFrameMs) {
      Say(QString::asprintf("frame %ld took %.0f ms", long(Clock::Frame()), now - last_frame_));
    }
    last_frame_ = now;
    const auto* title = OverScenesElement::Instance();
    const QString state = QString::asprintf(
        "scene %d%s, title %s%s%s", int(Scenes::Current()),
        Scenes::IsLoading() ? " (loading another)" : "", title->shown() ? "shown" : "hidden",
        title->doneStartAnimation() ? "" : ", fading in",
        qPrintable(QString::asprintf(", cover %.2f", title->backgroundAlpha())));
    const bool covered = title->backgroundAlpha() >= 1;
    if (state.section(',', 0, 1) != last_state_.section(',', 0, 1) || covered != covered_) {
      Say(state);
    }
    covered_ = covered;
    last_state_ = state;
  }

 private:
  double before_main_;
  QElapsedTimer since_main_;
  double last_frame_ = 0;
  QString last_state_;
  bool covered_ = false;
};

Steps* steps = nullptr;
QtMessageHandler next_handler = nullptr;

void SayLogLine(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (steps) steps->Say("log: " + text.left(150));
  if (next_handler) next_handler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  const bool with_steps = argc == 3 && qstrcmp(argv[2], "--steps") == 0;
  if (argc != 2 && !with_steps) ExitWithError("Name the data folder, and maybe --steps.");
  std::optional<Steps> timeline;
  if (with_steps) steps = &timeline.emplace();
  const Options options{.data_folder = argv[1], .size = Application::kPhoneSize};
  options.OpenDataFolderOrExit();
  Stage::PrepareProcess();
  const QGuiApplication qt(argc, argv);
  // Compiled views are cached under the game's name, as they are for the game itself.
  QCoreApplication::setApplicationName("pelmora");
  if (steps) steps->Say("Qt is up");
  Application application(options);
  QQuickItem& canvas = *application.stage().canvas();
  if (steps) {
    steps->Say("the application is made");
    QObject::connect(
        &application.stage(), &Stage::frameSwapped, &application.stage(),
        [] { steps->Say("first frame swapped"); },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
  }
  QObject watcher;
  Engine::FrameEnded.Subscribe(&watcher, [&] {
    if (steps) {
      // The game's own log handler is in place by the first frame; this one passes lines on.
      if (!next_handler) next_handler = qInstallMessageHandler(SayLogLine);
      steps->AtFrameEnd();
    }
    if (Scenes::Current() != SceneId::Main || OverScenesElement::Instance()->shown()) return;
    if (!TakesTaps(canvas, "CompetitiveButton")) return;
    std::printf("The home screen takes taps\n");
    std::fflush(stdout);
    if (steps) steps->Say("the home screen takes taps");
    Device::Get().Quit();
  });
  application.Open();
  return QGuiApplication::exec();
}
