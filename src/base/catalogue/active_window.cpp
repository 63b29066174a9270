/*
 * Tests whether the app's version and the present time lie within given bounds. Versions are
 * parsed into lists of numbers, which then compare component by component.
 */
#include "base/catalogue/active_window.h"

#include <QStringList>
#include <optional>
#include <vector>

#include "framework/library/game_version.h"

namespace {

std::optional<std::vector<int>> ParseVersion(const QString& text) {
  // Empty parts are kept, so "1." and "1..2" fail as numbers below instead of passing as shorter
  // versions.
  const QStringList parts = text.split('.');
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  std::vector<int> components;
  for (const QString& part : parts) {
    bool isNumber = false;
    components.push_back(part.toInt(&isNumber));
    if (!isNumber || components.back() < 0) return std::nullopt;
  }
  return components;
}

}  // namespace

std::partial_ordering CompareVersions(const QString& a, const QString& b) {
  const auto first = ParseVersion(a);
  const auto second = ParseVersion(b);
  if (!first || !second) return std::partial_ordering::unordered;
  // Compares numbers, not text: "1.10" ranks above "1.9".
  return *first <=> *second;
}

bool IsAppVersionWithin(const QString& minVersion, const QString& maxVersion) {
  const QString app = VL_GameVersion::Version().appVersion;
  // An empty or unreadable bound is unordered, which makes the answer false instead of leaving
  // that side open.
  return CompareVersions(app, minVersion) >= 0 && CompareVersions(app, maxVersion) <= 0;
}

bool IsNowBetween(JDateTime start, JDateTime end) {
  const qint64 now = JDateTime::NowTimestamp().value;
  return start.value < now && now < end.value;
}
