/*
 * Writes the game's log lines under one Qt category; errors and exceptions go out at every level,
 * while the other two kinds first pass `Prints`.
 */
#include "framework/library/vl_debug_logger.h"

#include <utility>

Q_LOGGING_CATEGORY(GameLog, "pelmora")

VlDebugLogger::VlDebugLogger(DebugLoggingLevel loggingLevel, QString prefix)
    : LoggingLevel(loggingLevel), Prefix(std::move(prefix)) {}

VlDebugLogger::VlDebugLogger(QString prefix) : Prefix(std::move(prefix)) {}

VlDebugLogger& VlDebugLogger::General() {
  static VlDebugLogger logger;
  return logger;
}

void VlDebugLogger::Log(const QString& message) const {
  if (Prints(DebugLoggingLevel::Informational)) qCInfo(GameLog).noquote() << Prefix + message;
}

// Once let through, a warning takes the error path and looks the same in the log.
void VlDebugLogger::LogWarning(const QString& warningMessage) const {
  if (Prints(DebugLoggingLevel::Full)) LogError(warningMessage);
}

void VlDebugLogger::LogError(const QString& errorMessage) const {
  qCWarning(GameLog).noquote() << Prefix + errorMessage;
}

void VlDebugLogger::LogException(const std::exception& e) const {
  LogError("Failed");
  // Calling an empty `std::function` would throw, so the reporter is tested first.
  if (CrashReporter) CrashReporter(e);
  qCCritical(GameLog).noquote() << e.what();
}
