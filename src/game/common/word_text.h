#pragma once

#include <vector>

#include "game/common/word_filter.h"
#include "game/common/word_letters.h"

namespace profanity {

// A text as the patterns see it, which remembers where in the input each character came from.
struct NormalizedText {
  int Size() const { return static_cast<int>(text.size()); }
  TextView View(Span span) const {
    return TextView(text).substr(span.start, span.end - span.start);
  }
  void Append(TextView characters, int source);

  Text text;
  std::vector<int> sources;
};

// Folds lookalikes and drops what is invisible. An earlier mask becomes one separator.
NormalizedText Normalize(TextView input);

// Cuts a text at blanks into stretches short enough for one search. They overlap, so that a word
// on the edge of one lies whole in the next.
std::vector<Span> Chunks(TextView text);

// The neighbourhoods of the words that mix Arabic and Latin script, rewritten into each script.
std::vector<NormalizedText> MixedWindows(const NormalizedText& text);

}  // namespace profanity
