#pragma once

#include <functional>

#include "backend/database_subscription.h"
#include "engine/callback.h"
#include "framework/library/vl_debug_logger.h"

VlDebugLogger& DatabaseLogger();

// One operation of the database client on its way: its checks, its log lines and its failure.
class DatabaseCall {
 public:
  using Transport = DatabaseTransport;

  // How an operation words its checks. Support searches players' logs for these very lines.
  struct Wording {
    enum class Logged { Everything, Errors, Nothing };

    const char* emptyArgument = "Location can not be null or empty.";
    const char* probing = "Checking for internet connection...";
    const char* offlineFailure = "No internet connection available, Invoking onFailed...";
    bool failsWithLogLine = false;
    Logged logged = Logged::Everything;
  };
  static const Wording kPlain, kReading, kAsking, kWritingJson;

  DatabaseCall(QString name, QString location, StringCallback onFailed,
               bool mustBeAuthenticated = true);
  DatabaseCall(QString name, QString location, VoidCallback onFailed,
               bool mustBeAuthenticated = true);

  // Initialised (for the kit), signed in, and given what it needs. A failure is logged and queued.
  bool PassesChecks(Transport transport, const Wording& wording, bool hasArguments = true) const;
  // Those checks, then the connectivity test, then `proceed`.
  void Run(Transport transport, const Wording& wording, std::function<void()> proceed,
           bool hasArguments = true) const;

  // Both log ":name : text", with {0} standing for the location and {1} for `detail`.
  void Log(const QString& text, const QString& detail = {}) const;
  void LogError(const QString& text, const QString& detail = {}) const;
  // Tells the caller at once, with the same places filled.
  void Fail(const QString& text, const QString& detail = {}) const;
  void LogAndFail(const QString& text, const QString& detail = {}) const;
  // The REST outcomes read "name: text", in the log and to the caller alike.
  void LogOutcome(const QString& text) const;
  void FailOutcome(const QString& text, const QString& detail = {}) const;
  const StringCallback& Failure() const { return onFailed_; }

  QString name;
  QString location;
  bool mustBeAuthenticated;

 private:
  QString Filled(const QString& text, const QString& detail) const;
  QString Line(const QString& text, const QString& detail = {}) const;
  void Refuse(const Wording& wording, const QString& line, const QString& failure,
              bool isError) const;

  StringCallback onFailed_;
};
