#include "framework/profanity/letters.h"

#include <algorithm>
#include <span>

namespace profanity {
namespace {

struct Range {
  char16_t first;
  char16_t last;
};

constexpr Range kArabic[] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
constexpr Range kIgnorable[] = {
    {0x00AD, 0x00AD}, {0x0617, 0x061A}, {0x0640, 0x0640}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06ED}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0xFEFF, 0xFEFF}};
constexpr Range kEasternDigits[] = {{0x0660, 0x0669}, {0x06F0, 0x06F9}};
constexpr char16_t kFirstCompatibilityForm = 0xFB50;

// Cyrillic and Greek letters, above the Latin letters that they pass for.
// clang-format off
constexpr QStringView kHomoglyphs =    u"аеорсхуіѕјкАВЕКМНОРСТХοαεικνρυΟΑΕΙΚΝΡΤΥΧ";
constexpr QStringView kLatinTwins =    u"aeopcxyisjkabekmhopctxoaeikvpuoaeiknptyx";
// clang-format on
static_assert(kHomoglyphs.size() == kLatinTwins.size());

bool IsIn(std::span<const Range> ranges, QChar c) {
  return std::ranges::any_of(
      ranges, [code = c.unicode()](Range r) { return code >= r.first && code <= r.last; });
}

}  // namespace

bool IsArabic(QChar c) { return IsIn(kArabic, c); }

bool IsIgnorable(QChar c) { return IsIn(kIgnorable, c); }

QChar FoldArabic(QChar c) {
  switch (c.unicode()) {
    case u'آ':
    case u'أ':
    case u'إ':
    case u'ٱ':
      return u'ا';
    case u'ؤ':
      return u'و';
    case u'ئ':
    case u'ى':
    case u'\u06CC':  // Persian yeh
      return u'ي';
    case u'ة':
    case u'\u06BE':  // Two-eyed heh
      return u'ه';
    case u'\u06A9':  // Persian kaf
      return u'ك';
    default:
      return c;
  }
}

QString FoldArabic(QString text) {
  for (QChar& c : text) c = FoldArabic(c);
  return text;
}

QString FoldChar(QChar c) {
  if (const QChar folded = FoldArabic(c); folded != c) return folded;
  if (IsIn(kEasternDigits, c)) return QChar(u'0' + c.digitValue());
  if (const auto index = kHomoglyphs.indexOf(c); index >= 0) return kLatinTwins[index];
  if (c.isSurrogate() || c.unicode() < kFirstCompatibilityForm) return c;
  // A presentation form decomposes to the letter as it is spelt, but the lists hold folded letters.
  return FoldArabic(QString(c).normalized(QString::NormalizationForm_KC));
}

}  // namespace profanity
