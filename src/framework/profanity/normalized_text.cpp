/*
 * Folds input into the text that patterns search, with a source index for each character, and cuts
 * long texts into overlapping chunks.
 */
#include "framework/profanity/normalized_text.h"

#include <algorithm>

#include "framework/profanity/letters.h"

namespace profanity {
namespace {

constexpr int ChunkLength = 300;
constexpr int ChunkOverlap = 100;

int ChunkEnd(QStringView text, int start) {
  if (start + ChunkLength >= text.size()) return static_cast<int>(text.size());
  // Looks backwards for the last blank, from 300 characters after the start down to 100; without
  // one, the cut falls at 300.
  for (int end = start + ChunkLength; end >= start + ChunkOverlap; --end) {
    if (text[end].isSpace()) return end;
  }
  return start + ChunkLength;
}

int NextChunkStart(QStringView text, Span chunk) {
  for (int p = std::max(1, chunk.end - ChunkOverlap); p < chunk.end; ++p) {
    // For a chunk from 0 to 300 with a blank at 204, the next starts at 205. Returning the chunk's
    // own start would keep Chunks looping forever.
    if (text[p - 1].isSpace()) return p > chunk.start ? p : chunk.end;
  }
  return chunk.end;
}

}  // namespace

void NormalizedText::Append(QStringView characters, int source) {
  text += characters;
  // Only the new slots are filled, so all letters of an unfolded ligature share one source.
  sources.resize(text.size(), source);
}

NormalizedText Normalize(const QString& input) {
  NormalizedText normalized;
  normalized.text.reserve(input.size());
  normalized.sources.reserve(input.size());
  for (int i = 0; i < input.size(); ++i) {
    const QStringView rest = QStringView(input).sliced(i);
    if (rest.startsWith(Mask)) {
      normalized.Append(u"\uFFFD", i);
      // The loop's own increment takes the mask's last character.
      i += Mask.size() - 1;
    } else if (rest.front().unicode() < 0x80) {
      normalized.Append(rest.first(1), i);
    } else if (!IsIgnorable(rest.front())) {
      normalized.Append(FoldChar(rest.front()), i);
    }
  }
  return normalized;
}

std::vector<Span> Chunks(QStringView text) {
  std::vector<Span> chunks;
  for (int start = 0; start < text.size(); start = NextChunkStart(text, chunks.back())) {
    chunks.push_back({start, ChunkEnd(text, start)});
    if (chunks.back().end == text.size()) break;
  }
  return chunks;
}

}  // namespace profanity
