#pragma once

#include <QString>
#include <vector>

#include "framework/profanity/alternation.h"

namespace profanity {

inline constexpr QStringView Mask = u"@#$%";

// A text as the patterns see it, which remembers where in the input each character came from.
struct NormalizedText {
  int Size() const { return static_cast<int>(text.size()); }
  QStringView View(Span span) const {
    return QStringView(text).sliced(span.start, span.end - span.start);
  }
  void Append(QStringView characters, int source);

  QString text;
  std::vector<int> sources;
};

// Folds lookalikes and drops what is invisible. An earlier mask becomes one separator.
NormalizedText Normalize(const QString& input);

// Cuts a text at blanks into stretches short enough for one search. They overlap, so that a word
// on the edge of one lies whole in the next.
std::vector<Span> Chunks(QStringView text);

// The neighbourhoods of the words that mix Arabic and Latin script, rewritten into each script.
std::vector<NormalizedText> MixedWindows(const NormalizedText& text);

}  // namespace profanity
