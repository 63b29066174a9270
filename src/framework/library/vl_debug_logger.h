#pragma once

#include <QLoggingCategory>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>

// The category ("pelmora") of the game's own log lines. Information is printed as an info message,
// warnings and errors as warning messages, and exceptions as critical messages.
Q_DECLARE_LOGGING_CATEGORY(GameLog)

enum class DebugLoggingLevel { ErrorsOnly, Informational, Full };

// The levelled logger that a class owns, as a rule under the name `DebugLogger`:
//   const VlDebugLogger DebugLogger("[GameManager]:");
// It may be called from any thread.
class VlDebugLogger {
 public:
  // While on, every logger prints every line. Support switches it per player, through the profile.
  static inline std::atomic<bool> ForceOn = true;

  // Receives whatever `LogException` is given. The backend installs it once, at start-up.
  static inline std::function<void(const std::exception&)> CrashReporter;

  // The app's general log, for lines that belong to no class of their own.
  static VlDebugLogger& General();

  VlDebugLogger() = default;
  explicit VlDebugLogger(DebugLoggingLevel loggingLevel, QString prefix = {});
  explicit VlDebugLogger(QString prefix);

  void Log(const QString& message) const;
  void LogWarning(const QString& warningMessage) const;
  void LogError(const QString& errorMessage) const;
  void LogException(const std::exception& e) const;

  DebugLoggingLevel LoggingLevel = DebugLoggingLevel::ErrorsOnly;
  QString Prefix;

 private:
  bool Prints(DebugLoggingLevel level) const { return ForceOn || LoggingLevel >= level; }
};
