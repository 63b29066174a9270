/*
 * Classifies, folds and converts UTF-16 characters and short texts for word matching. FoldChar is
 * the centre: it tries the Arabic variants, the eastern digits and the Latin twins in turn, then
 * searches the kFolds table for presentation forms. The other functions are independent helpers
 * that share no mutable state. ToUtf8 and FromUtf8 put U+FFFD in place of malformed input and
 * carry on.
 */
#include "game/common/word_letters.h"

#include <algorithm>
#include <span>

#include "game/common/word_folds.h"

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
constexpr Range kSpaces[] = {{0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},
                             {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                             {0x205F, 0x205F}, {0x3000, 0x3000}};
constexpr char16_t kFirstCompatibilityForm = 0xFB50;

// Cyrillic and Greek letters, above the Latin letters that they pass for.
// clang-format off
constexpr std::u16string_view kHomoglyphs =    u"аеорсхуіѕјкАВЕКМНОРСТХοαεικνρυΟΑΕΙΚΝΡΤΥΧ";
// Paired with kHomoglyphs by index, so a new letter goes into both at the same place. Capitals
// have lower-case twins: Cyrillic В at index 12 gives b.
constexpr std::u16string_view kLatinTwins =    u"aeopcxyisjkabekmhopctxoaeikvpuoaeiknptyx";
// clang-format on
static_assert(kHomoglyphs.size() == kLatinTwins.size());

bool IsIn(std::span<const Range> ranges, char16_t c) {
  return std::ranges::any_of(ranges, [c](Range r) { return c >= r.first && c <= r.last; });
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

// Goes by block, so digits, punctuation and marks that IsIgnorable also accepts count as Arabic
// here.
bool IsArabic(char16_t c) { return IsIn(kArabic, c); }

bool IsIgnorable(char16_t c) { return IsIn(kIgnorable, c); }

// No result is itself a variant, so folding twice gives the same as folding once. One unit stays
// one unit, which lets the Text overload write in place.
char16_t FoldArabic(char16_t c) {
  switch (c) {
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

Text FoldArabic(Text text) {
  for (char16_t& c : text) c = FoldArabic(c);
  return text;
}

Text FoldChar(char16_t c) {
  if (const char16_t folded = FoldArabic(c); folded != c) return Text(1, folded);
  for (const Range digits : kEasternDigits) {
    if (c >= digits.first && c <= digits.last) return Text(1, char16_t(u'0' + (c - digits.first)));
  }
  if (const auto index = kHomoglyphs.find(c); index != TextView::npos) {
    return Text(1, kLatinTwins[index]);
  }
  if (IsSurrogate(c) || c < kFirstCompatibilityForm) return Text(1, c);
  // A presentation form decomposes to the letter as it is spelt, but the lists hold folded letters.
  const Fold* fold = std::ranges::lower_bound(kFolds, c, {}, &Fold::code);
  // The search gives the first entry not below c, which may be another character or the end. It
  // relies on kFolds being sorted by code.
  if (fold == std::end(kFolds) || fold->code != c) return Text(1, c);
  return FoldArabic(Text(kFoldedUnits + fold->offset, fold->length));
}

bool IsSpace(char16_t c) { return IsIn(kSpaces, c); }

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

char16_t ToLower(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 0x20;
  if (c < 0xC0) return c;
  // 0xD7 is the multiplication sign, which would turn into the division sign 0xF7; 0x03A2 is
  // unassigned, and adding 0x20 would make it a final sigma.
  if ((c <= 0xDE && c != 0xD7) || (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) ||
      (c >= 0x0410 && c <= 0x042F)) {
    return c + 0x20;
  }
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  if (c == 0x212A) return u'k';
  return c;
}

Text ToLower(TextView text) {
  Text lower(text);
  for (char16_t& c : lower) c = ToLower(c);
  return lower;
}

TextView Trimmed(TextView text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Gives one piece more than there are separators: a,,b split at the comma gives a, an empty piece
// and b, and an empty text gives one empty piece. The pieces point into the caller's characters,
// which must outlive them.
std::vector<TextView> SplitAll(TextView text, char16_t separator) {
  std::vector<TextView> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == TextView::npos ? TextView::npos : end - start));
    if (end == TextView::npos) return pieces;
    start = end + 1;
  }
}

Text ReplaceAll(Text text, TextView from, TextView to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: a to aa turns aba into aabaa.
  for (size_t at = text.find(from); at != Text::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

Text Escaped(TextView text) {
  Text escaped;
  escaped.reserve(text.size() * 2);
  for (const char16_t c : text) {
    if (c == 0) {
      escaped += u"\\0";
      continue;
    }
    if (!IsAsciiLetterOrDigit(c) && c != u'_') escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

Text FromAscii(std::string_view text) { return Text(text.begin(), text.end()); }

std::string ToUtf8(TextView text) {
  std::string utf8;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The ++i takes the second half, which
      // the loop would otherwise meet again as a lone surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsSurrogate(char16_t(c))) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      utf8 += char(c);
    } else if (c < 0x800) {
      utf8 += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      utf8 += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
      utf8 += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)),
               char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
  }
  return utf8;
}

Text FromUtf8(std::string_view text) {
  Text utf16;
  utf16.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // How many bytes follow the lead byte. Continuation bytes, and C0 and C1, which could only
    // begin an overlong form, give -1.
    const int extra = byte < 0x80 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC2 ? 1 : -1;
    char32_t c = extra == 0   ? byte
                 : extra == 1 ? byte & 0x1F
                 : extra == 2 ? byte & 0x0F
                              : byte & 0x07;
    bool valid = extra >= 0 && byte <= 0xF4 && i + extra < text.size() + (extra == 0);
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // Refuses code points spelt with more bytes than they need, surrogates and values past
    // U+10FFFF: E0 80 AF decodes to 0x2F, which is below 0x800.
    valid = valid && !(extra == 2 && c < 0x800) && !(extra == 3 && (c < 0x10000 || c > 0x10FFFF)) &&
            !(c >= 0xD800 && c <= 0xDFFF);
    if (!valid) {
      utf16 += u'\uFFFD';
      // Only one byte is skipped, so a good character right after a broken lead is kept: C3 41
      // gives U+FFFD and A.
      ++i;
      continue;
    }
    i += extra + 1;
    if (c >= 0x10000) {
      utf16 += char16_t(0xD800 + ((c - 0x10000) >> 10));
      utf16 += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      utf16 += char16_t(c);
    }
  }
  return utf16;
}

}  // namespace profanity
