#include "framework/library/extensions.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/text.h"
#include "framework/text/language.h"

namespace Extensions {
namespace {

constexpr qint64 kFirstAbbreviated = 10'000;
constexpr qint64 kThousand = 1'000;
constexpr qint64 kMillion = 1'000'000;
constexpr qint64 kBillion = 1'000'000'000;

const QStringList kDay = {"Day", "يوم"};
const QStringList kDays = {"Days", "أيام"};

// A number of 10000 or more as a count of thousands, millions or billions (`letter`), rounded in
// whole numbers, where a half is exactly a half. Below that the number stands whole. `tenths`
// keeps one decimal at most for thousands, as Arabic says a count of them; millions and billions
// keep their hundredths, which tell apart the leaders of a board.
struct Abbreviation {
  QString number;
  char letter = 0;
};

Abbreviation Abbreviated(qint64 value, bool shortenHundreds, bool tenths = false) {
  if (value < kFirstAbbreviated) return {QString::number(value)};
  const auto [unit, letter] = value >= kBillion   ? std::pair(kBillion, 'b')
                              : value >= kMillion ? std::pair(kMillion, 'm')
                                                  : std::pair(kThousand, 'k');
  const bool oneDecimal =
      (tenths && unit == kThousand) || (shortenHundreds && unit != kBillion && value >= 100 * unit);
  const qint64 steps = oneDecimal ? 10 : 100;
  const qint64 step = unit / steps;
  const qint64 rounded = value / step + (value % step >= step / 2 ? 1 : 0);
  return {Format("{0:0.##}", static_cast<double>(rounded) / steps), letter};
}

// Arabic counts the thousands as it counts any noun; after a fraction the noun stays single:
// "10 آلاف"، "15 ألفًا"، "12.5 ألف". The sign goes with the number, and the whole is isolated as
// Arabic, so that the number stays on the right of its word in any line.
QString ArabicAbbreviation(const Abbreviation& shortened, const QString& sign) {
  const QString forms = shortened.letter == 'b'   ? "مليار واحد|ملياران|# مليارات|# مليارًا|# مليار"
                        : shortened.letter == 'm' ? "مليون واحد|مليونان|# ملايين|# مليونًا|# مليون"
                                                  : "ألف واحد|ألفان|# آلاف|# ألفًا|# ألف";
  const QString number = IsolateNumber(sign + shortened.number);
  if (shortened.number.contains('.')) {
    return IsolateArabic(forms.split('|').last().replace('#', number));
  }
  return IsolateArabic(CountedText(shortened.number.toLongLong(), forms, number));
}

QStringList KFormats(qint64 value, bool shortenHundreds, const QString& sign = {}) {
  const Abbreviation shortened = Abbreviated(value, shortenHundreds);
  const QString english =
      sign + shortened.number + (shortened.letter ? QString(shortened.letter) : "");
  if (!shortened.letter) return {english, english};
  return {english, ArabicAbbreviation(Abbreviated(value, shortenHundreds, true), sign)};
}

// The Arabic counted forms of the words that callers pass by their singular and plural. A
// count of one or two is said by the word alone; from 11 the singular takes its accusative.
const QHash<QString, QString> kArabicCounts = {
    {"يوم", "يوم واحد|يومان|# أيام|# يومًا|# يوم"},
    {"قطعة", "قطعة واحدة|قطعتان|# قطع|# قطعة|# قطعة"},
};

QStringList WithUnit(int value, const QStringList& singular, const QStringList& plural, QChar gap) {
  const QString number = QString::number(value) + gap;
  const QStringList& english = value > 1 ? plural : singular;
  const QString arabic = Language::Pick(singular, Language::Arabic);
  const QString forms = kArabicCounts.value(arabic, "#" + arabic + "|#" + arabic + "|#" +
                                                        Language::Pick(plural, Language::Arabic) +
                                                        "|#" + arabic + "|#" + arabic);
  return {number + Language::Pick(english, Language::English),
          CountedText(value, QString(forms).replace("# ", "#").replace("#", "#" + QString(gap)))};
}

// The Arabic words of a count of the units that a time's format writes by their letters.
QString ArabicUnit(QChar letter, qint64 count) {
  switch (letter.unicode()) {
    case 'd':
      return CountedText(count, "يوم واحد|يومان|# أيام|# يومًا|# يوم");
    case 'h':
      return CountedText(count, "ساعة واحدة|ساعتان|# ساعات|# ساعة|# ساعة");
    case 'm':
      return CountedText(count, "دقيقة واحدة|دقيقتان|# دقائق|# دقيقة|# دقيقة");
    default:
      return CountedText(count, "ثانية واحدة|ثانيتان|# ثوانٍ|# ثانية|# ثانية");
  }
}

// A format of units by their letters, "{0:D1}d {1:D2}h", said in Arabic words joined by "و":
// "يومان و3 ساعات", leaving out the units at zero unless all are. Any other format, with colons
// say, is not one of units, and is written as it stands.
std::optional<QString> InArabicUnits(const QString& format, const std::array<qint64, 4>& values) {
  static const QRegularExpression kWhole(R"(^\{[0-3](:D\d)?\}[dhms]( \{[0-3](:D\d)?\}[dhms])*$)");
  static const QRegularExpression kUnit(R"(\{([0-3])(?::D\d)?\}([dhms]))");
  if (!kWhole.match(format).hasMatch()) return std::nullopt;
  QStringList words;
  QString last;
  for (const QRegularExpressionMatch& unit : kUnit.globalMatch(format)) {
    const qint64 count = values[unit.captured(1).toInt()];
    last = ArabicUnit(unit.captured(2).front(), count);
    if (count != 0) words << last;
  }
  return IsolateArabic(words.isEmpty() ? last : words.join(" و"));
}

QString FormatSeconds(qint64 seconds, const QString& format, bool allHours) {
  const qint64 hours = seconds / 3600;
  const std::array<qint64, 4> values = {hours / 24, allHours ? hours : hours % 24,
                                        seconds / 60 % 60, seconds % 60};
  if (Language::IsArabic()) {
    if (const auto words = InArabicUnits(format, values)) return *words;
  }
  return Format(format, values[0], values[1], values[2], values[3]);
}

// Going through the calendar keeps a wild stamp from overflowing the difference.
qint64 SecondsUntil(JDateTime time) {
  return JDateTime::NowTimestamp().ToLocal().msecsTo(time) / 1000;
}

}  // namespace

QString ToKFormat(int value) { return Language::Pick(KFormats(value, false)); }

QString ToKFormat(qint64 value) { return Language::Pick(ToKFormatStrings(value)); }

QStringList ToKFormatStrings(qint64 value) { return KFormats(value, true); }

QStringList ToKFormatStrings(int value) { return KFormats(value, false); }

QStringList ToAddedKFormatStrings(qint64 value) { return KFormats(value, true, "+"); }

QString ToAddedKFormat(qint64 value) { return Language::Pick(ToAddedKFormatStrings(value)); }

QString CommaNumber(qint64 amount) {
  const QString digits = QString::number(amount).remove('-');
  return (amount < 0 ? "-" : "") + Reverse(ToSeparatedString(Reverse(digits), 3, ","));
}

QString SplitBy(const QString& text, const QString& spliter, int splitLength) {
  if (splitLength < 1) return text;
  QStringList groups;
  for (qsizetype i = 0; i < text.size(); i += splitLength) groups << text.mid(i, splitLength);
  return groups.join(spliter);
}

QString ToSeparatedString(const QString& value, int cutoffLimit, const QString& separator) {
  return SplitBy(value, separator, cutoffLimit);
}

QString Reverse(QString value) {
  std::ranges::reverse(value);
  return value;
}

QString ToUnitString(int value, const QStringList& singular, const QStringList& plural) {
  return Language::Pick(ToUnitStrings(value, singular, plural));
}

QStringList ToUnitStrings(int value, const QStringList& singular, const QStringList& plural) {
  return WithUnit(value, singular, plural, ' ');
}

QStringList ToSeparatedLineUnitStrings(int value, const QStringList& singular,
                                       const QStringList& plural) {
  return WithUnit(value, singular, plural, '\n');
}

QStringList ToAddedAmountLines(qint64 value, const QString& english, const QString& arabicForms) {
  const QStringList number = KFormats(value, true, "+");
  const QString forms = QString(arabicForms).replace("# ", "#\n");
  // After a thousand or a million the noun stays single, as after a hundred.
  const QString arabic = Abbreviated(value, true).letter
                             ? forms.split('|').last().replace('#', number[1])
                             : CountedText(value, forms, IsolateNumber(number[1]));
  return {number[0] + '\n' + english, arabic};
}

QString ToAbsoluteDays(int value) { return ToUnitString(value, kDay, kDays); }

QStringList ToAbsoluteDaysStrings(int value) { return ToUnitStrings(value, kDay, kDays); }

QString ToAddedDays(int value) {
  const QString days = ToAbsoluteDays(value);
  const QString number = QString::number(value);
  // Arabic says one and two days by the word alone, which needs no isolating.
  if (!days.startsWith(number)) return "+" + days;
  return IsolateNumber("+" + number) + days.mid(number.size());
}

QString GetTimeLeft(JDateTime time, const QString& timeFormat) {
  return FormatSeconds(SecondsUntil(time), timeFormat, false);
}

QString GetTimeLeftInHours(JDateTime time, const QString& timeFormat) {
  return FormatSeconds(SecondsUntil(time), timeFormat, true);
}

QString FormatTimeSpan(qint64 seconds, const QString& timeFormat) {
  return FormatSeconds(seconds, timeFormat, false);
}

QString TMPColor(const QString& value, const QColor& color) {
  return "<color=" + color.name(QColor::HexRgb).toUpper() + '>' + EscapeMarkup(value) + "</color>";
}

QString ToTMPSprite(const QString& value) {
  return "<sprite name=\"" + EscapeMarkup(value) + "\">";
}

bool AlmostEquals(float a, int compareTo, float offset) {
  return std::abs(a - static_cast<float>(compareTo)) <= offset;
}

}  // namespace Extensions
