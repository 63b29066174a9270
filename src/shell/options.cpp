/*
 * Turns the command line into an Options, ending the process on the spot for help, version or bad
 * input. Declare must fill the parser first; ParseOrExit then reads it, and OpenDataFolderOrExit
 * is called on the result. Errors leave through ExitWithError with code 2, help and version with
 * code 0.
 */
#include "shell/options.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

#include "engine/files.h"

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

QSize ParseSize(const QString& text) {
  // Text that does not match leaves both captures empty, so the size becomes 0x0 and the range
  // check below refuses it too. At most five digits keep toInt from overflowing. For 470x1020 the
  // smaller side, 470, reaches 240 and the larger, 1020, stays within 8192.
  const auto match = QRegularExpression(R"(\A(\d{1,5})x(\d{1,5})\z)").match(text);
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (std::min(size.width(), size.height()) < kSmallestSide ||
      std::max(size.width(), size.height()) > kLargestSide) {
    ExitWithError(QString("--size takes WIDTHxHEIGHT, each from %1 to %2, such as 470x1020")
                      .arg(kSmallestSide)
                      .arg(kLargestSide));
  }
  return size;
}

QUrl ParseServer(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // The host check also catches a forgotten scheme: localhost:7350 parses with localhost as the
  // scheme and no host.
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != "http" && url.scheme() != "https")) {
    ExitWithError("--server takes an address such as http://127.0.0.1:7350");
  }
  return url;
}

[[noreturn]] void ExitWithText(const QString& text) {
  std::fputs(qPrintable(text), stdout);
  std::exit(0);
}

}  // namespace

void ExitWithError(const QString& message) {
  std::fprintf(stderr, "pelmora: %s\n", qPrintable(message));
  std::exit(kUsageError);
}

void Options::Declare(QCommandLineParser& parser) {
  parser.setApplicationDescription("Pelmora, a card-driven pawn race for two teams of two.");
  parser.addOptions({
      {"data", "Keep settings, cache and logs in this folder.", "DIR"},
      {"server", "Join this server instead of starting one.", "URL"},
      {"size", "Open the window at this size.", "WxH"},
      {"link", "Start as if opened by this link.", "URL"},
      {"voice-sample", "In voice chat, speak a made-up voice in place of the microphone's."},
      {{"h", "help"}, "Show this help."},
      {"version", "Show the version."},
  });
}

Options Options::ParseOrExit(QCommandLineParser& parser, int argc, char** argv) {
  // Only for the help text; the real application object needs a display.
  const QCoreApplication without_display(argc, argv);
  // Set before AppDataLocation is asked for below, because that path contains the application
  // name.
  QCoreApplication::setApplicationName("pelmora");
  // Unlike process, parse reports a bad option by returning false, so the message and exit code
  // are chosen here. Errors are looked at before help, so a bad option beside --help still ends in
  // an error.
  if (!parser.parse(QCoreApplication::arguments())) ExitWithError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    ExitWithError("Unexpected argument '" + parser.positionalArguments().first() + "'.");
  }
  if (parser.isSet("help")) ExitWithText(parser.helpText());
  if (parser.isSet("version")) ExitWithText("Pelmora " PELMORA_VERSION "\n");

  Options options;
  if (parser.isSet("size")) options.size = ParseSize(parser.value("size"));
  if (parser.isSet("server")) options.server = ParseServer(parser.value("server"));
  options.link = parser.value("link");
  options.voice_sample = parser.isSet("voice-sample");
  options.data_folder = parser.isSet("data")
                            ? parser.value("data")
                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return options;
}

void Options::OpenDataFolderOrExit() const {
  // The default location can come back empty when the system offers none, so that is refused
  // before an attempt to open it.
  if (data_folder.isEmpty() || !DataFolder::Open(data_folder)) {
    ExitWithError("Cannot write to the data folder '" + data_folder + "'.");
  }
}
