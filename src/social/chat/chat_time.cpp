/*
 * Words the age of a message by dividing the elapsed milliseconds by the largest unit that fits,
 * from minutes up to years. The one-argument form supplies the current time and the language to
 * the other, whose result depends on its arguments alone.
 */
#include "social/chat/chat_time.h"

#include "framework/library/j_date_time.h"
#include "framework/text/language.h"

namespace ChatTime {
namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

QString WithCount(const char* text, qint64 count) { return QString::fromUtf8(text).arg(count); }

}  // namespace

// Each row ends just before its next unit, so that a full hour reads as an hour, not as minutes.
QString ToTimeAgo(qint64 createdMs, qint64 nowMs, bool arabic) {
  const qint64 elapsed = nowMs - createdMs;
  // A creation time ahead of this clock gives a negative span, which lands here too.
  if (elapsed < kMinute) return arabic ? QString::fromUtf8("الآن") : "a few seconds ago";
  if (elapsed < kHour) {
    const qint64 minutes = elapsed / kMinute;
    if (minutes < 2) return arabic ? QString::fromUtf8("قبل دقيقة") : "about a minute ago";
    return arabic ? WithCount("قبل %1 دقيقة", minutes) : WithCount("about %1 minutes ago", minutes);
  }
  if (elapsed < kDay) {
    const qint64 hours = elapsed / kHour;
    if (arabic) return WithCount(" قبل %1 ساعة", hours);
    return hours > 1 ? WithCount("about %1 hours ago", hours) : "about an hour ago";
  }
  const qint64 days = elapsed / kDay;
  if (days < 30) return days < 2 ? "yesterday" : WithCount("about %1 days ago", days);
  // Months count as 30 days and years as 365, rounded down: 75 days reads as 2 months, 800 days as
  // 2 years.
  if (days < 365)
    return days < 31 ? "about a month ago" : WithCount("about %1 months ago", days / 30);
  return days < 366 ? "about a year ago" : WithCount("about %1 years ago", days / 365);
}

QString ToTimeAgo(qint64 createdMs) {
  return ToTimeAgo(createdMs, JDateTime::NowTimestamp().value, Language::IsArabic());
}

}  // namespace ChatTime
