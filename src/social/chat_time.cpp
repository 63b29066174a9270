#include "social/chat_time.h"

#include "engine/text.h"
#include "framework/library/j_date_time.h"
#include "framework/text/language.h"

namespace ChatTime {
namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kDaysInMonth = 30;
constexpr qint64 kDaysInYear = 365;

// How long ago, in either language: the English singular and plural, and the Arabic five forms
// after "قبل", which takes the genitive, so the dual reads "قبل ساعتين".
struct Unit {
  const char* english;
  const char* arabic;
};
constexpr Unit kMinutes{"about a minute ago|about # minutes ago",
                        "قبل دقيقة|قبل دقيقتين|قبل # دقائق|قبل # دقيقة|قبل # دقيقة"};
constexpr Unit kHours{"about an hour ago|about # hours ago",
                      "قبل ساعة|قبل ساعتين|قبل # ساعات|قبل # ساعة|قبل # ساعة"};
constexpr Unit kDays{"yesterday|about # days ago", "أمس|قبل يومين|قبل # أيام|قبل # يومًا|قبل # يوم"};
constexpr Unit kMonths{"about a month ago|about # months ago",
                       "قبل شهر|قبل شهرين|قبل # أشهر|قبل # شهرًا|قبل # شهر"};
constexpr Unit kYears{"about a year ago|about # years ago",
                      "قبل سنة|قبل سنتين|قبل # سنوات|قبل # سنة|قبل # سنة"};

QString Ago(const Unit& unit, qint64 count, bool arabic) {
  return CountedText(count, QString::fromUtf8(arabic ? unit.arabic : unit.english));
}

}  // namespace

// Each row ends just before its next unit, so that a full hour reads as an hour, not as minutes.
QString ToTimeAgo(qint64 createdMs, qint64 nowMs, bool arabic) {
  const qint64 elapsed = nowMs - createdMs;
  if (elapsed < kMinute) return arabic ? QString::fromUtf8("الآن") : "a few seconds ago";
  if (elapsed < kHour) return Ago(kMinutes, elapsed / kMinute, arabic);
  if (elapsed < kDay) return Ago(kHours, elapsed / kHour, arabic);
  const qint64 days = elapsed / kDay;
  if (days < kDaysInMonth) return Ago(kDays, days, arabic);
  if (days < kDaysInYear) return Ago(kMonths, days / kDaysInMonth, arabic);
  return Ago(kYears, days / kDaysInYear, arabic);
}

QString ToTimeAgo(qint64 createdMs) {
  return ToTimeAgo(createdMs, JDateTime::NowTimestamp().value, Language::IsArabic());
}

}  // namespace ChatTime
