/*
 * Rewrites the surroundings of words that mix Arabic and Latin characters, so that patterns for
 * one script can match them. MixedWindows splits the normalized text into tokens, groups them
 * around the mixed ones, and has each group rewritten in two or three ways. Tokens that aren't
 * mixed are copied unchanged. Each output character carries the source position of the character
 * it came from, so a match in a rewritten text can still be traced to the input.
 */
#include <QHash>
#include <algorithm>
#include <span>

#include "framework/profanity/normalized_text.h"

namespace profanity {
namespace {

// How many tokens on each side of a mixed one are read with it, for entries of several words.
constexpr int kWindowReach = 2;

// LatinAfterPrefix differs from Latin only in cutting the glued Arabic prefix off each mixed
// token.
enum class Rewriting { Latin, LatinAfterPrefix, Arabic };

struct Token {
  Span span;
  bool mixed = false;
};

// clang-format off
const QHash<QChar, QStringView> ArabicToLatin = {
    {u'ء', u"2"}, {u'ا', u"a"},  {u'ب', u"b"}, {u'ت', u"t"}, {u'ث', u"th"}, {u'ج', u"j"},
    {u'ح', u"h"}, {u'خ', u"kh"}, {u'د', u"d"}, {u'ذ', u"z"}, {u'ر', u"r"},  {u'ز', u"z"},
    {u'س', u"s"}, {u'ش', u"sh"}, {u'ص', u"s"}, {u'ض', u"d"}, {u'ط', u"t"},  {u'ظ', u"z"},
    {u'ع', u"3"}, {u'غ', u"gh"}, {u'ف', u"f"}, {u'ق', u"q"}, {u'ك', u"k"},  {u'ل', u"l"},
    {u'م', u"m"}, {u'ن', u"n"},  {u'ه', u"h"}, {u'و', u"w"}, {u'ي', u"y"}};

// A character without an entry, such as 0, 1 or 4, is left as it is.
const QHash<QChar, QStringView> LatinToArabic = {
    {u'a', u"ا"}, {u'b', u"ب"}, {u'c', u"ك"}, {u'd', u"د"}, {u'e', u"ي"},  {u'f', u"ف"},
    {u'g', u"ج"}, {u'h', u"ه"}, {u'i', u"ي"}, {u'j', u"ج"}, {u'k', u"ك"},  {u'l', u"ل"},
    {u'm', u"م"}, {u'n', u"ن"}, {u'o', u"و"}, {u'p', u"ب"}, {u'q', u"ق"},  {u'r', u"ر"},
    {u's', u"س"}, {u't', u"ت"}, {u'u', u"و"}, {u'v', u"ف"}, {u'w', u"و"},  {u'x', u"كس"},
    {u'y', u"ي"}, {u'z', u"ز"}, {u'2', u"ء"}, {u'3', u"ع"}, {u'5', u"خ"},  {u'6', u"ط"},
    {u'7', u"ح"}, {u'8', u"غ"}, {u'9', u"ق"}};

// By the letter that stands before the "h".
const QHash<QChar, QStringView> LatinDigraphs = {
    {u's', u"ش"}, {u'k', u"خ"}, {u'g', u"غ"}, {u't', u"ث"}, {u'd', u"ذ"}};
// clang-format on

bool IsMixed(QStringView token) {
  // Digits count as Latin, so an Arabic word with a 3 in it is mixed.
  const auto isLatin = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
  // The table lists folded letters, so this relies on text that has been through Normalize.
  const auto isArabic = [](QChar c) { return ArabicToLatin.contains(c); };
  return std::ranges::any_of(token, isLatin) && std::ranges::any_of(token, isArabic);
}

std::vector<Token> Tokens(const NormalizedText& text) {
  std::vector<Token> tokens;
  for (int start = 0, end = 0; start < text.Size(); start = end + 1) {
    end = start;
    while (end < text.Size() && !text.text[end].isSpace()) ++end;
    // Two blanks in a row give an empty stretch, which is no token.
    if (end > start) tokens.push_back({{start, end}, IsMixed(text.View({start, end}))});
  }
  return tokens;
}

// Runs of tokens around the mixed ones; runs that touch are joined.
std::vector<Span> Windows(const std::vector<Token>& tokens) {
  std::vector<Span> windows;
  const int count = static_cast<int>(tokens.size());
  for (int t = 0; t < count; ++t) {
    if (!tokens[t].mixed) continue;
    const Span window{std::max(0, t - kWindowReach), std::min(count, t + kWindowReach + 1)};
    // With ten tokens, mixed ones at 3 and 8 give 1 to 6 and 6 to 10, ends excluded. These touch,
    // so they become 1 to 10, and no token is read in two windows.
    if (!windows.empty() && window.start <= windows.back().end) {
      windows.back().end = window.end;
    } else {
      windows.push_back(window);
    }
  }
  return windows;
}

// The length of the conjunction, preposition and article that Arabic glues to a word's front.
int ClitticPrefixLength(QStringView token) {
  qsizetype length = 0;
  const auto takeOneOf = [&](std::initializer_list<QStringView> choices) {
    const auto* taken = std::ranges::find_if(
        choices, [&](QStringView choice) { return token.sliced(length).startsWith(choice); });
    if (taken != choices.end()) length += taken->size();
  };
  // Each step takes one choice at most, and the order matters: "وال" counts 1, then 0, then 2,
  // which makes 3.
  takeOneOf({u"ها", u"و", u"ف"});
  takeOneOf({u"ب", u"ك", u"ل"});
  takeOneOf({u"ال", u"ل"});
  return static_cast<int>(length);
}

void AppendRewritten(const NormalizedText& text, Span token, Rewriting mode, NormalizedText& out) {
  int i = token.start;
  if (mode == Rewriting::LatinAfterPrefix) {
    // A mixed token holds a Latin character, so something always follows the prefix.
    i += ClitticPrefixLength(text.View(token));
    // The blank takes the source of the first character kept, so a match that includes it doesn't
    // reach back into the prefix.
    if (i > token.start) out.Append(u" ", text.sources[i]);
  }
  const auto& letters = mode == Rewriting::Arabic ? LatinToArabic : ArabicToLatin;
  for (; i < token.end; ++i) {
    const QChar c = text.text[i].toLower();
    const bool beforeH = i + 1 < token.end && text.text[i + 1].toLower() == 'h';
    if (mode == Rewriting::Arabic && beforeH && LatinDigraphs.contains(c)) {
      // The pair becomes one letter with the source of its first character. The extra increment
      // steps over the "h", which would otherwise be written as a letter of its own.
      out.Append(LatinDigraphs.value(c), text.sources[i++]);
    } else {
      // Lower case serves only for the lookup; a character without an entry is copied in its own
      // case.
      out.Append(letters.value(c, text.View({i, i + 1})), text.sources[i]);
    }
  }
}

NormalizedText Rewrite(const NormalizedText& text, std::span<const Token> window, Rewriting mode) {
  NormalizedText out;
  int position = window.front().span.start;
  for (const Token& token : window) {
    // For a mixed token only the gap before it is copied here, since AppendRewritten supplies the
    // token itself.
    const int copyUpTo = token.mixed ? token.span.start : token.span.end;
    for (; position < copyUpTo; ++position) {
      out.Append(text.View({position, position + 1}), text.sources[position]);
    }
    if (token.mixed) AppendRewritten(text, token.span, mode, out);
    position = token.span.end;
  }
  return out;
}

}  // namespace

std::vector<NormalizedText> MixedWindows(const NormalizedText& text) {
  const std::vector<Token> tokens = Tokens(text);
  const auto hasPrefix = [&](const Token& token) {
    return token.mixed && ClitticPrefixLength(text.View(token.span)) > 0;
  };
  std::vector<NormalizedText> rewritten;
  for (const Span range : Windows(tokens)) {
    const auto window = std::span(tokens).subspan(range.start, range.end - range.start);
    rewritten.push_back(Rewrite(text, window, Rewriting::Latin));
    // Without a prefix this rewriting would equal the Latin one, so the extra search is spared.
    if (std::ranges::any_of(window, hasPrefix)) {
      rewritten.push_back(Rewrite(text, window, Rewriting::LatinAfterPrefix));
    }
    rewritten.push_back(Rewrite(text, window, Rewriting::Arabic));
  }
  return rewritten;
}

}  // namespace profanity
