/*
 * Gathers the user id, keys and breadcrumbs in one shared report and writes all of it to the
 * journal whenever an exception is recorded. The report exists exactly while collection is on, so
 * its presence doubles as the switch, and one mutex guards both.
 */
#include "kits/crash_reports.h"

#include <QStringList>
#include <mutex>

#include "kits/journal.h"

namespace {

constexpr int kMaxBreadcrumbs = 64;

struct Report {
  QString exception;
  QString user_id;
  std::map<QString, QString> keys;
  QStringList breadcrumbs;
  RECORD(Report, exception, user_id, keys, breadcrumbs)
};

std::mutex mutex;
std::optional<Report> collected;

// `change` runs with the mutex held, and a std::mutex is not recursive: calling CrashReports from
// inside it would deadlock.
void WhileCollecting(const std::function<void(Report&)>& change) {
  const std::lock_guard lock(mutex);
  if (collected) change(*collected);
}

}  // namespace

void CrashReports::SetCollectionEnabled(bool enabled) {
  const std::lock_guard lock(mutex);
  if (!enabled) collected.reset();
  // Switching on twice keeps what was gathered so far.
  if (enabled && !collected) collected.emplace();
}

void CrashReports::SetUserId(const QString& user_id) {
  WhileCollecting([&](Report& report) { report.user_id = user_id; });
}

void CrashReports::SetCustomKey(const QString& key, const QString& value) {
  WhileCollecting([&](Report& report) { report.keys[key] = value; });
}

void CrashReports::Log(const QString& breadcrumb) {
  WhileCollecting([&](Report& report) {
    report.breadcrumbs.append(breadcrumb);
    // The 65th breadcrumb pushes out the first.
    if (report.breadcrumbs.size() > kMaxBreadcrumbs) report.breadcrumbs.removeFirst();
  });
}

void CrashReports::RecordException(const QString& description) {
  WhileCollecting([&](Report& report) {
    // The report is not emptied afterwards, so the next exception is written with the same keys
    // and breadcrumbs again.
    report.exception = description;
    AppendToJournal("crash_reports.jsonl", ToJson(report));
  });
}
