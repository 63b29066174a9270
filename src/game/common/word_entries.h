#pragma once

#include <map>
#include <vector>

#include "game/common/word_alternation.h"

// Turns the lines of a word list into patterns that see through the usual disguises.
namespace profanity {

enum class EntryLevel { Severe, Mild, Blocked, Allow };
enum class ListKind { English, Arabic, Arabizi };

// For a letter, the characters that may stand for it. A "*" counts only inside a word.
using Extras = std::map<char16_t, Text>;

Extras DefaultExtras(ListKind kind);

// What a list says about the entry at hand.
struct EntryRules {
  ListKind kind = ListKind::English;
  EntryLevel level = EntryLevel::Severe;
  Extras extras;
};

// One pattern for each alternative of the line, or else why the line is rejected.
struct EntryPatterns {
  std::vector<Pattern> patterns;
  Text error;
};

EntryPatterns BuildEntryPattern(TextView line, const EntryRules& rules);

enum class WordMode {
  Plain,
  Exact,     // "=word": no prefixes or suffixes.
  Embedded,  // "*word": also inside other words, but only in the letters given.
};

// Matches `word` with its letters repeated, split by separators or swapped for lookalikes.
Pattern BuildWordPattern(TextView word, WordMode mode, const EntryRules& rules);

// The fixed parts that the patterns are put together from.

// Anything but a Latin or Arabic letter or digit.
inline constexpr TextView Separator =
    uR"([^a-zA-Z0-9\x{0600}-\x{06FF}\x{0750}-\x{077F}\x{FB50}-\x{FC3F}\x{FE70}-\x{FEFC}])";
inline constexpr TextView SeparatorNoSpace =
    uR"([^a-zA-Z0-9\x{0600}-\x{06FF}\x{0750}-\x{077F}\x{FB50}-\x{FC3F}\x{FE70}-\x{FEFC}\s])";

inline constexpr TextView StartBoundary = uR"((?<![\p{L}\p{N}\p{M}]))";
inline constexpr TextView EndBoundary = uR"((?![\p{L}\p{N}\p{M}]))";
inline constexpr TextView LatinStart = u"(?<![a-zA-Z0-9])";
inline constexpr TextView LatinEnd = u"(?![a-zA-Z0-9])";
inline constexpr TextView WordBoundary = uR"(\b)";

inline constexpr TextView ArabicPrefix = u"(?:(?:ها|[وف])?[بكل]?(?:ال|ل)?)";
inline constexpr TextView ArabicSuffix = u"(?:ها|هم|كم|نا|ك)?";
inline constexpr TextView EnglishSuffix = u"(?:s|es|ed|er|ers|ing|y)?";

}  // namespace profanity
