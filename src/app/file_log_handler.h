#pragma once

#include <QString>

// While it exists, everything that is logged goes to "game.log" in the data folder, from whichever
// thread. The file of the run before is kept as "game.prev.log".
class FileLogHandler {
 public:
  FileLogHandler();
  ~FileLogHandler();
  FileLogHandler(const FileLogHandler&) = delete;
  FileLogHandler& operator=(const FileLogHandler&) = delete;

  static QString GetLogFilePath();
  static QString GetPrevLogFilePath();

  // The clock belongs to the main thread, which passes its reading on for the lines' stamps.
  static void SetTime(qint64 unixMs);
};
