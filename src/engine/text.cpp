/*
 * Builds the text that is shown: fills numbered places in patterns, writes numbers, dates and
 * counted words, sets direction marks and turns simple markup into what Qt can display. FormatList
 * chooses the writer for each place by the value's type and by the style after the colon.
 * Patterns, date styles and markup are all scanned by ReplaceMatches, which copies whatever does
 * not match. The only state that changes is the function that says whether dates are in Arabic.
 */
#include "engine/text.h"

#include <QLocale>
#include <QRegularExpression>

#include "engine/files.h"

namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kEndOfIsolate = 0x2069;
constexpr int kMostDigits = 64;
constexpr double kLargestFontSize = 200;

// Goes through the text once and never scans what it has put in, so a value that itself contains a
// numbered place is shown as it is.
template <class Replace>
QString ReplaceMatches(const QString& text, const QRegularExpression& pattern, Replace replace) {
  QString result;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
    result += text.mid(done, match.capturedStart() - done) + replace(match);
    done = match.capturedEnd();
  }
  return result + text.mid(done);
}

bool IsFraction(const QVariant& value) {
  return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

QString PlainText(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? "True" : "False";
  // Seven digits for a float and fifteen for a double hide binary rounding: 0.1 as a float reads
  // 0.1, not 0.100000001490116.
  if (value.typeId() == QMetaType::Float) return QString::number(value.toFloat(), 'g', 7);
  if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
  return value.toString();
}

struct NumberStyle {
  int whole_digits = 1;
  int least_decimals = 0;
  int most_decimals = 0;
  bool grouped = false;
};

// The style must not be empty, which the pattern in FormatList ensures. D3 asks for at least three
// whole digits, F for two decimals and F0 for none. Any other style is counted by its signs: 0.0#
// has one whole digit and one or two decimals, and the comma in #,##0 turns on grouping.
NumberStyle ParseNumberStyle(const QString& style) {
  const QChar letter = style.front().toUpper();
  const int count = std::clamp(style.mid(1).toInt(), 0, kMostDigits);
  if (letter == 'D') return {.whole_digits = count};
  if (letter == 'F' || letter == 'N') {
    const int decimals = style.size() > 1 ? count : 2;
    return {1, decimals, decimals, letter == 'N'};
  }
  const QString whole = style.section('.', 0, 0), decimals = style.section('.', 1, 1);
  const int zeros = int(decimals.count('0'));
  return {int(whole.count('0')), zeros, zeros + int(decimals.count('#')), whole.contains(',')};
}

// Works on the digits as text. With N2, 1234.5 becomes 1234.50, is split and stripped to 1234 and
// 5, and is then padded and grouped to 1,234.50.
QString NumberText(const QVariant& value, const NumberStyle& style) {
  // Whole numbers never pass through a double, which would lose their last digits.
  QString digits = IsFraction(value) ? QString::number(value.toDouble(), 'f', style.most_decimals)
                                     : value.toString();
  const bool negative = digits.startsWith('-');
  if (negative) digits.remove(0, 1);
  QString whole = digits.section('.', 0, 0).rightJustified(style.whole_digits, '0');
  QString decimals = digits.section('.', 1, 1);
  while (decimals.endsWith('0')) decimals.chop(1);
  // Decided after rounding, so that -0.004 with two decimals reads 0.00 without a minus. It has to
  // come before the padding and the commas, which would upset the test.
  const bool zero = decimals.isEmpty() && whole.count('0') == whole.size();
  decimals = decimals.leftJustified(style.least_decimals, '0');
  // Goes from right to left, so that a comma already put in does not shift the places still to
  // come: 1234567 is cut at 4 and then at 1.
  for (qsizetype at = whole.size() - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ',');
  return (negative && !zero ? "-" : "") + whole + (decimals.isEmpty() ? "" : '.' + decimals);
}

// While this is null, FormatList does not write dates in Arabic.
bool (*dates_in_arabic)() = nullptr;

const QStringList kArabicMonths = {"يناير", "فبراير", "مارس",   "أبريل",  "مايو",   "يونيو",
                                   "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};
// Begins with Monday, which QDate counts as day 1.
const QStringList kArabicWeekdays = {"الاثنين", "الثلاثاء", "الأربعاء", "الخميس",
                                     "الجمعة",  "السبت",    "الأحد"};

// The style's words in a form Qt's date format reads. Arabic's month, weekday and half of the day
// go in as quoted words, and with them the hour on the twelve-hour clock that Qt no longer counts.
QString QtDateStyle(const QDateTime& when, const QString& style, bool arabic) {
  const auto quoted = [](const QString& words) { return '\'' + words + '\''; };
  // Quoted text comes first so that letters inside it are left alone, and longer runs come before
  // shorter ones so that MMMM is not taken for MMM.
  static const QRegularExpression parts("'[^']*'|MMMM|MMM|dddd|ddd|tt?|hh?");
  const int hour = when.time().hour();
  return ReplaceMatches(style, parts, [&](const QRegularExpressionMatch& match) {
    const QString part = match.captured();
    if (part.startsWith('\'')) return part;
    if (part.startsWith('t')) return arabic ? quoted(hour < 12 ? "ص" : "م") : QString("AP");
    if (!arabic) return part;
    // Midnight and noon both read 12, and 15 reads 3, or 03 for hh.
    if (part.startsWith('h')) {
      return quoted(
          QString::number(hour % 12 == 0 ? 12 : hour % 12).rightJustified(int(part.size()), '0'));
    }
    const QDate date = when.date();
    return quoted(part.startsWith('M') ? kArabicMonths.value(date.month() - 1)
                                       : kArabicWeekdays.value(date.dayOfWeek() - 1));
  });
}

// Gives the index of the word form: 1 and 2 have their own, then come 3 to 10, 11 to 99, and the
// rest. The last two digits decide for larger counts, so 105 goes with 5 and 111 with 11, while 0,
// 100 and 101 take the last form.
int ArabicForm(qint64 count) {
  const qint64 tens = count % 100;
  if (count == 1) return 0;
  if (count == 2) return 1;
  if (tens >= 3 && tens <= 10) return 2;
  if (tens >= 11) return 3;
  return 4;
}

// In `styled` form, Qt's lighter markup, which a line can end in an ellipsis: colours become <font>
// and sizes are left out.
std::optional<QString> TagToHtml(const QString& tag, double font_size, bool styled) {
  static const QStringList same = {"b", "/b", "i", "/i", "u", "/u", "br"};
  // Only tags known here become HTML. For others the function returns nothing, and the caller
  // shows the tag as plain text.
  if (same.contains(tag)) return '<' + tag + '>';
  if (styled && tag == "/size") return "";
  if (styled && tag == "/color") return "</font>";
  if (tag == "/size" || tag == "/color") return "</span>";

  const QString name = tag.section('=', 0, 0), value = tag.section('=', 1).remove('"');
  if (name == "size") {
    // With a font size of 20, 150% gives 30.
    const double size =
        value.endsWith('%') ? font_size * value.chopped(1).toDouble() / 100 : value.toDouble();
    // Written as a negation so that a size that is not a number fails too. Text that is no number
    // converts to 0 and fails as well.
    if (!(size >= 1 && size <= kLargestFontSize)) return std::nullopt;
    // Empty text, unlike no value, means that the tag is known and simply leaves no trace.
    if (styled) return "";
    return Format("<span style=\"font-size:{0:0}px\">", size);
  }
  if (name == "color") {
    // A value with a number sign goes through ParseColor because its alpha comes last, where Qt
    // expects it first. Other values are looked up as colour names.
    const QColor color = value.startsWith('#') ? ParseColor(value).value_or(QColor()) : value;
    if (!color.isValid()) return std::nullopt;
    if (styled) return Format("<font color=\"{0}\">", color.name(QColor::HexArgb));
    return Format("<span style=\"color:{0}\">", color.name(QColor::HexArgb));
  }
  // The tag is accepted only if the picture exists, so a wrong name shows up as text. The picture
  // is a little taller than the letters: 24 for a font size of 20.
  if (const QString picture = "icons/" + value.toLower();
      name == "sprite name" && Content::HasPicture(picture)) {
    return Format("<img src=\"{0}\" height=\"{1:0}\" width=\"{1:0}\" align=\"middle\">",
                  Content::Picture(picture).toString(QUrl::FullyEncoded), font_size * 1.2);
  }
  return std::nullopt;
}

}  // namespace

QString FormatList(const QString& pattern, const QVariantList& arguments) {
  // Doubled braces stand for single ones. Three braces around 0 on each side, with the value 5,
  // therefore give 5 in one pair of braces. At most three digits are taken, so the index cannot
  // overflow.
  static const QRegularExpression place(R"(\{\{|\}\}|\{(\d{1,3})(?::([^{}]+))?\})");
  return ReplaceMatches(pattern, place, [&](const QRegularExpressionMatch& match) {
    if (!match.hasCaptured(1)) return match.captured().left(1);
    const int index = match.captured(1).toInt();
    // A place without an argument stays visible as written.
    if (index >= arguments.size()) return match.captured();
    const QVariant& value = arguments[index];
    // A string ignores its style, even one with word forms.
    if (!match.hasCaptured(2) || value.typeId() == QMetaType::QString) return PlainText(value);
    // Tested before dates and numbers, since the bar marks word forms: 3 with "# coin|# coins"
    // gives "3 coins".
    if (match.captured(2).contains('|')) return CountedText(value.toLongLong(), match.captured(2));
    if (value.typeId() == QMetaType::QDateTime) {
      return DateText(value.toDateTime(), match.captured(2), dates_in_arabic && dates_in_arabic());
    }
    return NumberText(value, ParseNumberStyle(match.captured(2)));
  });
}

QString DateText(const QDateTime& when, const QString& style, bool arabic) {
  // The C locale keeps the result independent of the system's language; Arabic words are already
  // in the style as quoted text.
  return QLocale::c().toString(when, QtDateStyle(when, style, arabic));
}

void FollowLanguageForDates(bool (*is_arabic)()) { dates_in_arabic = is_arabic; }

QString CountedText(qint64 count, const QString& forms) {
  return CountedText(count, forms, QString::number(count));
}

QString CountedText(qint64 count, const QString& forms, const QString& number) {
  constexpr int kArabicForms = 5;
  const QStringList words = forms.split('|');
  // A negative count reads as its size; the sign, where one is shown, goes before the words.
  const qint64 size = count < 0 ? -count : count;
  // Exactly five forms are read as Arabic. Otherwise the first form is for 1 and the second for
  // everything else, 0 included; -1 counts as 1.
  const int form = words.size() == kArabicForms ? ArabicForm(size) : size == 1 ? 0 : 1;
  // With fewer forms than needed the last one serves, so a single form fits every count.
  return QString(words.value(std::min<int>(form, int(words.size()) - 1))).replace('#', number);
}

QString IsolateName(const QString& name) {
  // A name that holds direction marks of its own could otherwise break out.
  static const QRegularExpression marks("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]");
  return QChar(kFirstStrongIsolate) + QString(name).remove(marks) + QChar(kEndOfIsolate);
}

// Keeps a sign or separator on its proper side of the digits within a right-to-left line.
QString IsolateNumber(const QString& number) {
  return QChar(kLeftToRightIsolate) + number + QChar(kEndOfIsolate);
}

QString IsolateArabic(const QString& words) {
  return QChar(kRightToLeftIsolate) + words + QChar(kEndOfIsolate);
}

QString EscapeMarkup(const QString& text) {
  // The ampersand has to go first, or the one in a freshly written entity would be escaped again.
  return QString(text).replace('&', "&amp;").replace('<', "&lt;");
}

namespace {

QString MarkupToQt(const QString& markup, double font_size, bool styled) {
  // The two entities come before the lone ampersand, so that text from EscapeMarkup passes through
  // without being escaped twice. A tag may not span lines or contain angle brackets.
  static const QRegularExpression special("<([^<>\n]{1,64})>|&amp;|&lt;|[<>&\n]");
  return ReplaceMatches(markup, special, [&](const QRegularExpressionMatch& match) -> QString {
    const QString found = match.captured();
    if (match.hasCaptured(1)) {
      return TagToHtml(match.captured(1), font_size, styled).value_or(found.toHtmlEscaped());
    }
    if (found == "\n") return "<br>";
    // Longer than one character here means one of the two entities; a lone bracket or ampersand
    // still needs escaping.
    return found.size() > 1 ? found : found.toHtmlEscaped();
  });
}

}  // namespace

QString MarkupToHtml(const QString& markup, double font_size) {
  return MarkupToQt(markup, font_size, false);
}

QString MarkupToStyledText(const QString& markup, double font_size) {
  return MarkupToQt(markup, font_size, true);
}

std::optional<QColor> ParseColor(const QString& text) {
  static const QRegularExpression form(R"(\A#?([0-9a-fA-F]{6})([0-9a-fA-F]{2})?\z)");
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) return std::nullopt;
  // Qt reads alpha first, so FF000080 becomes #80FF0000. Without the last two digits the colour is
  // opaque.
  return QColor('#' + match.captured(2) + match.captured(1));
}

// Writes alpha last and always with two digits, 5 as 05, so that ParseColor can read the result
// back.
QString ColorText(const QColor& color) {
  return (color.name() + QString("%1").arg(color.alpha(), 2, 16, QChar('0'))).toUpper();
}
