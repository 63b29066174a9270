/*
 * Prepares a text for pattern search and keeps the way back to the input. Normalize folds it into
 * a NormalizedText, whose sources hold one input index per character; Chunks cuts a text into
 * spans; MixedWindows splits a normalized text at blanks and rewrites the surroundings of words
 * that mix both scripts. Rewriting carries the source indices along, so a place found in a
 * rewritten window still leads to the original input. The letter tables expect folded letters, so
 * Normalize has to run first.
 */
#include "game/common/word_text.h"

#include <algorithm>
#include <span>

namespace profanity {
namespace {

constexpr int ChunkLength = 300;
constexpr int ChunkOverlap = 100;

int ChunkEnd(TextView text, int start) {
  if (start + ChunkLength >= static_cast<int>(text.size())) return static_cast<int>(text.size());
  // Looks back for the last blank that leaves at least 100 characters, so a word is cut only where
  // these 201 positions hold no blank.
  for (int end = start + ChunkLength; end >= start + ChunkOverlap; --end) {
    if (IsSpace(text[end])) return end;
  }
  return start + ChunkLength;
}

int NextChunkStart(TextView text, Span chunk) {
  // Picks the first word that begins in the last 100 characters. With no blank there, or one that
  // would not move past the chunk's start, the next chunk begins where this one ended, so Chunks
  // gets further each time.
  for (int p = std::max(1, chunk.end - ChunkOverlap); p < chunk.end; ++p) {
    if (IsSpace(text[p - 1])) return p > chunk.start ? p : chunk.end;
  }
  return chunk.end;
}

}  // namespace

void NormalizedText::Append(TextView characters, int source) {
  text += characters;
  // Gives all the new characters the same source, so the letters of a ligature lead back to one
  // input index, and text and sources keep equal lengths.
  sources.resize(text.size(), source);
}

NormalizedText Normalize(TextView input) {
  NormalizedText normalized;
  normalized.text.reserve(input.size());
  normalized.sources.reserve(input.size());
  for (int i = 0; i < static_cast<int>(input.size()); ++i) {
    const TextView rest = input.substr(i);
    if (rest.starts_with(Mask)) {
      normalized.Append(u"\uFFFD", i);
      // The loop's own ++i steps over the mask's last character.
      i += static_cast<int>(Mask.size()) - 1;
    } else if (rest.front() < 0x80) {
      normalized.Append(rest.substr(0, 1), i);
    } else if (!IsIgnorable(rest.front())) {
      // A dropped character leaves a gap in the sources: a, U+200B, b becomes ab with sources 0
      // and 2.
      normalized.Append(FoldChar(rest.front()), i);
    }
  }
  return normalized;
}

std::vector<Span> Chunks(TextView text) {
  std::vector<Span> chunks;
  const int size = static_cast<int>(text.size());
  for (int start = 0; start < size; start = NextChunkStart(text, chunks.back())) {
    chunks.push_back({start, ChunkEnd(text, start)});
    // Without this, the overlap could start another chunk inside the last one.
    if (chunks.back().end == size) break;
  }
  return chunks;
}

namespace {

// How many tokens on each side of a mixed one are read with it, for entries of several words.
constexpr int kWindowReach = 2;

enum class Rewriting { Latin, LatinAfterPrefix, Arabic };

struct Token {
  Span span;
  bool mixed = false;
};

// The letters as they are written in the other script; a letter not here is kept.
TextView ArabicToLatin(char16_t c) {
  switch (c) {
      // clang-format off
    case u'ء': return u"2";  case u'ا': return u"a";  case u'ب': return u"b";  case u'ت': return u"t";
    case u'ث': return u"th"; case u'ج': return u"j";  case u'ح': return u"h";  case u'خ': return u"kh";
    case u'د': return u"d";  case u'ذ': return u"z";  case u'ر': return u"r";  case u'ز': return u"z";
    case u'س': return u"s";  case u'ش': return u"sh"; case u'ص': return u"s";  case u'ض': return u"d";
    case u'ط': return u"t";  case u'ظ': return u"z";  case u'ع': return u"3";  case u'غ': return u"gh";
    case u'ف': return u"f";  case u'ق': return u"q";  case u'ك': return u"k";  case u'ل': return u"l";
    case u'م': return u"m";  case u'ن': return u"n";  case u'ه': return u"h";  case u'و': return u"w";
    case u'ي': return u"y";
    // clang-format on
    default:
      return {};
  }
}

TextView LatinToArabic(char16_t c) {
  switch (c) {
      // clang-format off
    case u'a': return u"ا"; case u'b': return u"ب"; case u'c': return u"ك"; case u'd': return u"د";
    case u'e': return u"ي"; case u'f': return u"ف"; case u'g': return u"ج"; case u'h': return u"ه";
    case u'i': return u"ي"; case u'j': return u"ج"; case u'k': return u"ك"; case u'l': return u"ل";
    case u'm': return u"م"; case u'n': return u"ن"; case u'o': return u"و"; case u'p': return u"ب";
    case u'q': return u"ق"; case u'r': return u"ر"; case u's': return u"س"; case u't': return u"ت";
    case u'u': return u"و"; case u'v': return u"ف"; case u'w': return u"و"; case u'x': return u"كس";
    case u'y': return u"ي"; case u'z': return u"ز"; case u'2': return u"ء"; case u'3': return u"ع";
    case u'5': return u"خ"; case u'6': return u"ط"; case u'7': return u"ح"; case u'8': return u"غ";
    case u'9': return u"ق";
    // clang-format on
    default:
      return {};
  }
}

// By the letter that stands before the "h".
TextView LatinDigraph(char16_t c) {
  switch (c) {
      // clang-format off
    case u's': return u"ش"; case u'k': return u"خ"; case u'g': return u"غ"; case u't': return u"ث";
    case u'd': return u"ذ";
    // clang-format on
    default:
      return {};
  }
}

bool IsMixed(TextView token) {
  const auto isLatin = [](char16_t c) { return IsAsciiLetterOrDigit(c); };
  // Judged by the rewriting table and not by IsArabic, so Arabic punctuation does not make a word
  // mixed. ASCII digits count as Latin, so an Arabic word joined to a number is mixed.
  const auto isArabic = [](char16_t c) { return !ArabicToLatin(c).empty(); };
  return std::ranges::any_of(token, isLatin) && std::ranges::any_of(token, isArabic);
}

std::vector<Token> Tokens(const NormalizedText& text) {
  std::vector<Token> tokens;
  for (int start = 0, end = 0; start < text.Size(); start = end + 1) {
    end = start;
    while (end < text.Size() && !IsSpace(text.text[end])) ++end;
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
    // Both ends count tokens. With ten tokens and mixed ones at 3 and 8, the windows 1 to 6 and 6
    // to 10 become 1 to 10, so no token falls into two windows.
    if (!windows.empty() && window.start <= windows.back().end) {
      windows.back().end = window.end;
    } else {
      windows.push_back(window);
    }
  }
  return windows;
}

// The length of the conjunction, preposition and article that Arabic glues to a word's front.
int ClitticPrefixLength(TextView token) {
  size_t length = 0;
  const auto takeOneOf = [&](std::initializer_list<TextView> choices) {
    const auto* taken = std::ranges::find_if(
        choices, [&](TextView choice) { return token.substr(length).starts_with(choice); });
    if (taken != choices.end()) length += taken->size();
  };
  // Each step takes at most one choice, in this order: والkalb gives 1 for و, nothing, then 2 for
  // ال, so 3.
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
    // The prefix itself is left out. The blank makes the rest a word of its own and borrows the
    // source of its first character.
    if (i > token.start) out.Append(u" ", text.sources[i]);
  }
  for (; i < token.end; ++i) {
    const char16_t c = ToLower(text.text[i]);
    const bool beforeH = i + 1 < token.end && ToLower(text.text[i + 1]) == u'h';
    if (mode == Rewriting::Arabic && beforeH && !LatinDigraph(c).empty()) {
      // This i++ and the loop's ++i together pass both letters: sh becomes one ش with the source
      // of the s.
      out.Append(LatinDigraph(c), text.sources[i++]);
      continue;
    }
    const TextView letters = mode == Rewriting::Arabic ? LatinToArabic(c) : ArabicToLatin(c);
    // A character without an entry is copied as it was, not in the lower case of c.
    out.Append(letters.empty() ? text.View({i, i + 1}) : letters, text.sources[i]);
  }
}

NormalizedText Rewrite(const NormalizedText& text, std::span<const Token> window, Rewriting mode) {
  NormalizedText out;
  int position = window.front().span.start;
  for (const Token& token : window) {
    // Copying resumes at the end of the previous token, so the blanks between tokens come along
    // unchanged.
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
    // Without a prefix this rewriting would equal the first. For الkalb the three are alkalb, a
    // blank with kalb, and الكالب.
    if (std::ranges::any_of(window, hasPrefix)) {
      rewritten.push_back(Rewrite(text, window, Rewriting::LatinAfterPrefix));
    }
    rewritten.push_back(Rewrite(text, window, Rewriting::Arabic));
  }
  return rewritten;
}

}  // namespace profanity
