#pragma once

#include <QCommandLineParser>
#include <QSize>
#include <QUrl>
#include <optional>

// How one run of the game was asked to start.
struct Options {
  static void Declare(QCommandLineParser& parser);
  // Answers --help and --version. A bad option ends the process with one clear line.
  static Options ParseOrExit(QCommandLineParser& parser, int argc, char** argv);

  void OpenDataFolderOrExit() const;

  QString data_folder;
  QUrl server;  // Empty: start one inside the process.
  std::optional<QSize> size;
  QString link;  // The deep link that opened the app.
  // Voice chat speaks a made-up voice in place of the microphone's, as a tester's window does.
  bool voice_sample = false;
};

[[noreturn]] void ExitWithError(const QString& message);
