#pragma once

#include <QColor>
#include <QStringList>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "framework/library/j_date_time.h"

// Turns numbers, durations and names into what the player reads. A `QStringList` here is a pair:
// English, then Arabic.
namespace Extensions {

// From 10000 up, "12.5k", "1.23m" or "2b", and in Arabic in words: "12.5 ألف"، "10 آلاف"،
// "مليونان". The 64-bit form drops to one decimal where three digits precede the point, so 123456
// is "123.46k" as an `int` and "123.5k" as a `qint64`. The strings are English, then Arabic.
QString ToKFormat(int value);
QString ToKFormat(qint64 value);
QStringList ToKFormatStrings(int value);
QStringList ToKFormatStrings(qint64 value);
// With the sign of an amount that is added: "+12.5k", and in Arabic the sign beside the number.
QString ToAddedKFormat(qint64 value);
QStringList ToAddedKFormatStrings(qint64 value);

// "-1,234,567"
QString CommaNumber(qint64 amount);

// Puts `spliter` after every `splitLength` characters, but never at the end.
QString SplitBy(const QString& text, const QString& spliter, int splitLength);
QString ToSeparatedString(const QString& value, int cutoffLimit, const QString& separator);
QString Reverse(QString value);

// The number and the word that its language wants for it: Arabic takes the plural from 3 to 10.
QString ToUnitString(int value, const QStringList& singular, const QStringList& plural);
QStringList ToUnitStrings(int value, const QStringList& singular, const QStringList& plural);
QStringList ToSeparatedLineUnitStrings(int value, const QStringList& singular,
                                       const QStringList& plural);
// "+12.5k" over the word that it counts, as a reward's tile shows it. The Arabic forms are those of
// `CountedText`, and one and two are said by the word alone, without the sign.
QStringList ToAddedAmountLines(qint64 value, const QString& english, const QString& arabicForms);
QString ToAbsoluteDays(int value);
QStringList ToAbsoluteDaysStrings(int value);
// "+7 Days" for display: the signed number keeps its sign before it on a right-to-left line.
QString ToAddedDays(int value);

// Fills `timeFormat` with the days {0}, hours {1}, minutes {2} and seconds {3} left until `time`.
// They are zero or negative once it has passed. In Arabic a format of units by their letters,
// "{0:D1}d {1:D2}h", is written in words: "يومان و3 ساعات".
QString GetTimeLeft(JDateTime time, const QString& timeFormat);
// The same, but {1} counts all the hours left.
QString GetTimeLeftInHours(JDateTime time, const QString& timeFormat);
// The same for a span of `seconds` that is not counted from now.
QString FormatTimeSpan(qint64 seconds, const QString& timeFormat);

// Markup for a label. `value` is plain text and is escaped, so a player's name is safe here.
QString TMPColor(const QString& value, const QColor& color);
QString ToTMPSprite(const QString& value);

bool AlmostEquals(float a, int compareTo, float offset);

// The record's `int` field of that name; 0 if it has none.
template <class Record>
int GetFieldValue(const Record& obj, const QString& propertyName) {
  using namespace boost::describe;
  int value = 0;
  boost::mp11::mp_for_each<describe_members<Record, mod_public | mod_inherited>>([&](auto field) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(obj.*field.pointer)>, int>) {
      if (propertyName == QLatin1String(field.name)) value = obj.*field.pointer;
    }
  });
  return value;
}

}  // namespace Extensions
