/*
 * Writes Qt's log messages to a file, one stamped line each. The constructor sets the last run's
 * file aside, starts a new one and installs Handle, which formats a message and has Append write
 * it under the lock. Messages outside the game's category also go on to the handler that was
 * installed before, which the destructor puts back.
 */
#include "app/file_log_handler.h"

#include <QDateTime>
#include <QFile>
#include <atomic>
#include <mutex>

#include "engine/files.h"
#include "framework/library/vl_debug_logger.h"

namespace {

// Recursive, because a failing file operation may itself log.
std::recursive_mutex fileMutex;
QString logFilePath;
// Atomic, because Handle reads both on whichever thread logs.
std::atomic<QtMessageHandler> defaultHandler = nullptr;
std::atomic<qint64> nowMs = 0;

// The game's own category reads one step more severe: a warning is "Error" there and "Warning"
// elsewhere.
const char* LabelOf(QtMsgType type, bool isGameLog) {
  switch (type) {
    case QtWarningMsg:
      return isGameLog ? "Error" : "Warning";
    case QtCriticalMsg:
      return isGameLog ? "EXCEPTION" : "Error";
    case QtFatalMsg:
      return "Assert";
    default:
      return "Log";
  }
}

// Unbuffered, so that the line before a crash is on disk. Returns why it failed, or nothing.
std::optional<QString> Append(const QString& line) {
  const std::lock_guard lock(fileMutex);
  QFile file(logFilePath);
  if (file.open(QIODevice::Append | QIODevice::Unbuffered) &&
      file.write(line.toUtf8() + '\n') > 0) {
    return std::nullopt;
  }
  return file.errorString();
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool isGameLog = qstrcmp(context.category, GameLog().categoryName()) == 0;
  // Local time to the second, as in "[14:03:07]".
  const QString time = QDateTime::fromMSecsSinceEpoch(nowMs).time().toString(Qt::ISODate);
  const auto failure =
      Append(QStringLiteral("[%1] [%2] %3").arg(time, LabelOf(type, isGameLog), text));
  // Goes straight to the earlier handler, because logging it would lead back into Handle and the
  // same failing write.
  if (failure) defaultHandler.load()(QtWarningMsg, {}, "Log write failed: " + *failure);
  // The toolkit's own complaints are for whoever started the game, too.
  if (!isGameLog) defaultHandler.load()(type, context, text);
}

}  // namespace

FileLogHandler::FileLogHandler() {
  const std::lock_guard lock(fileMutex);
  logFilePath = GetLogFilePath();
  if (QFile::exists(logFilePath)) {
    // QFile::rename does not overwrite, so the older file has to go first.
    QFile::remove(GetPrevLogFilePath());
    QFile::rename(logFilePath, GetPrevLogFilePath());
  }
  ReplaceFile(logFilePath, "=== New Session ===\n");
  defaultHandler = qInstallMessageHandler(Handle);
}

FileLogHandler::~FileLogHandler() { qInstallMessageHandler(defaultHandler); }

QString FileLogHandler::GetLogFilePath() { return DataFolder::Path("game.log"); }

QString FileLogHandler::GetPrevLogFilePath() { return DataFolder::Path("game.prev.log"); }

void FileLogHandler::SetTime(qint64 unixMs) { nowMs = unixMs; }
