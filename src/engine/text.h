#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Fills `{0}`, `{0:D2}`, `{0:F1}`, `{0:N0}` and `{0:0.##}` in the C locale; `{{` and `}}` are
// braces. A place that has no argument stays as it is, and arguments are never scanned for places.
// A style with bars, `{0:# day|# days}`, is the words that follow a count, as CountedText gives.
// A date takes a style such as `{0:d MMMM yyyy h:mm tt}`, as DateText writes it.
QString FormatList(const QString& pattern, const QVariantList& arguments);

// The words after a count, `#` standing for the number. Two forms are English's one and other;
// five are Arabic's: one, two (both written without the number: "يوم واحد", "يومان"), the plural
// after 3 to 10, the singular of 11 to 99 ("يومًا") and the singular of 0 and of whole hundreds.
// Arabic picks by the last two digits, so 103 takes the plural and 111 the singular of 11.
QString CountedText(qint64 count, const QString& forms);
// The same where the number is written otherwise, "+12.5k" say: the form is still the count's.
QString CountedText(qint64 count, const QString& forms, const QString& number);

// A date in the words of the language that `FollowLanguageForDates` names: MMMM and MMM are the
// month, dddd and ddd the weekday, tt the half of the day; the digits are Western in both.
QString DateText(const QDateTime& when, const QString& style, bool arabic);
// Where the texts' language is kept; until this is called dates are written in English.
void FollowLanguageForDates(bool (*is_arabic)());

template <class T>
QVariant FormatArgument(const T& value) {
  if constexpr (std::is_convertible_v<T, QString>) {
    return QString(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<qint64>(value);
  } else {
    return QVariant::fromValue(value);
  }
}

template <class... Args>
QString Format(const QString& pattern, const Args&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

// For display only. A name keeps its own direction, whatever surrounds it.
QString IsolateName(const QString& name);
// For display only. Ids, prices, signed numbers and countdowns read left to right.
QString IsolateNumber(const QString& number);
// For display only: Arabic words, a countdown's say, that read right to left even in a label laid
// out left to right.
QString IsolateArabic(const QString& words);

// Makes outside text safe to join with markup.
QString EscapeMarkup(const QString& text);
// Turns the game's markup into Qt's rich text: <b>, <i>, <u>, <br>, <size=N>, <size=N%>,
// <color=#RRGGBBAA> and <sprite name=coin>, a picture of icons/. Anything else shows as typed.
QString MarkupToHtml(const QString& markup, double font_size);
// The same in Qt's lighter styled text, which can end a line in an ellipsis as rich text cannot:
// without sizes, whose tags it leaves out.
QString MarkupToStyledText(const QString& markup, double font_size);

// Colours in data are #RRGGBB or #RRGGBBAA, where Qt would read #AARRGGBB.
std::optional<QColor> ParseColor(const QString& text);
QString ColorText(const QColor& color);
