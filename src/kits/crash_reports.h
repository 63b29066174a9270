#pragma once

#include <QString>

// The crash-report service. Until collection is switched on, every call does nothing and keeps
// nothing. On the desktop a report is a line of "crash_reports.jsonl" in the data folder, with the
// user id, the keys and the latest breadcrumbs. It may be called from any thread.
class CrashReports {
 public:
  // Switching off forgets what was collected.
  static void SetCollectionEnabled(bool enabled);

  static void SetUserId(const QString& user_id);
  static void SetCustomKey(const QString& key, const QString& value);
  static void Log(const QString& breadcrumb);
  static void RecordException(const QString& description);
};
