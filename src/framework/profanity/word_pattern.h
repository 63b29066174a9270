#pragma once

#include "framework/profanity/entry_pattern.h"

namespace profanity {

enum class WordMode {
  Plain,
  Exact,     // "=word": no prefixes or suffixes.
  Embedded,  // "*word": also inside other words, but only in the letters given.
};

// Matches `word` with its letters repeated, split by separators or swapped for lookalikes.
Pattern BuildWordPattern(const QString& word, WordMode mode, const EntryRules& rules);

}  // namespace profanity
