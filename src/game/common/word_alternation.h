#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/common/word_filter.h"
#include "game/common/word_letters.h"

namespace profanity {

// One alternative of an expression. Neighbours that open with the same zero-width `guard` test it
// once between them, which is what keeps a search over hundreds of words fast.
struct Pattern {
  Text guard;
  Text body;
};

// The engine's complaint about a pattern, if it has one.
std::optional<Text> PatternError(TextView pattern);

// Many patterns that search, ignoring case, as if joined with "|". The engine cannot hold that many
// in one expression, so they are compiled in batches; copies share the batches.
class Alternation {
 public:
  struct Matches {
    std::vector<Span> spans;
    bool timedOut = false;  // The engine gave up; `spans` holds what it had found by then.
  };

  Alternation() = default;
  // Every pattern must compile by itself.
  explicit Alternation(const std::vector<Pattern>& patterns);

  bool IsEmpty() const { return batches_.empty(); }
  void Append(const Alternation& other);

  // True also when the engine gives up. Look-arounds do not see past the ends of `text`.
  bool MayMatch(TextView text) const;
  // The successive non-empty matches in `text`.
  Matches FindAll(TextView text) const;

 private:
  class Batch;

  void Compile(const Pattern* first, const Pattern* last);

  std::vector<std::shared_ptr<const Batch>> batches_;
};

}  // namespace profanity
