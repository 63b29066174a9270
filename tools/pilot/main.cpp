/*
 * Runs the game under the control of standard input, with one line of answer on standard output
 * for each line read, or writes the gallery and ends. The pilot's clock is stepped by the commands
 * unless --speed gives it a live loop. The session lasts until the game quits or the input ends,
 * and the exit code is 1 if any QML warnings were collected.
 */
#include <unistd.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "engine/device.h"
#include "engine/view/qml_warnings.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/commands.h"

namespace {

// The next line of standard input. Events flow meanwhile, which keeps a free clock running.
std::optional<QString> ReadLine() {
  // One read may bring several lines, or part of one; what is left over waits here for the next
  // call.
  static QByteArray unread;
  while (!unread.contains('\n')) {
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
    if (Device::Get().IsQuitting()) return std::nullopt;
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    // At the end of the input, a last line without its line break is given one, so it still runs;
    // the call after it finds nothing left and ends the session.
    if (count <= 0 && unread.isEmpty()) return std::nullopt;
    unread += count > 0 ? QByteArray(bytes, count) : "\n";
  }
  const QByteArray line = unread.left(unread.indexOf('\n'));
  unread.remove(0, line.size() + 1);
  return QString::fromUtf8(line);
}

void AnswerCommands(Pilot& pilot) {
  while (!Device::Get().IsQuitting()) {
    const std::optional<QString> line = ReadLine();
    if (!line) return;
    std::printf("%s\n", PilotCommand::Run(pilot, *line).toUtf8().constData());
    // Output to a pipe is buffered in blocks, so without this the other side would wait for an
    // answer still held here.
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  Options::Declare(parser);
  parser.addOptions({
      {"speed", "Let the clock run freely, at this many times real time.", "N"},
      {"gallery", "Write a picture of every screen, in both languages, to this folder.", "DIR"},
      {"only", "With --gallery: only the entries whose name matches.", "PATTERN"},
  });
  Options options = Options::ParseOrExit(parser, argc, argv);
  if (parser.isSet("gallery")) {
    return Gallery::Write(parser.value("gallery"), parser.value("only"), options, argc, argv);
  }
  // Without the option this is 0, for which Pilot makes no live loop. The negated test below also
  // refuses "nan", which fails every comparison.
  const double speed = parser.value("speed").toDouble();
  if (parser.isSet("speed") && !(speed > 0 && speed <= 1000)) {
    ExitWithError("--speed takes a number above 0, up to 1000.");
  }
  options.OpenDataFolderOrExit();

  // Has to come before QGuiApplication, which reads the platform variables set here as it is
  // built.
  Pilot::PrepareProcess(/*use_display=*/true);
  const QGuiApplication qt(argc, argv);
  Pilot pilot(options, speed);
  pilot.app().Launch();
  pilot.Advance(Clock::kFrame);
  AnswerCommands(pilot);
  return QmlWarnings::Take().isEmpty() ? 0 : 1;
}
