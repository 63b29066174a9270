#include "game/common/word_alternation.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <climits>

namespace profanity {
namespace {

// Without the UTF option the engine reads single code units, so a lone surrogate is just a symbol.
constexpr uint32_t kOptions = PCRE2_CASELESS | PCRE2_UCP;
// Steps allowed from one starting point; over a whole chunk that comes to about 200 ms at worst.
constexpr uint32_t kMatchLimit = 200'000;
constexpr size_t kJitStackSize = 512 * 1024;
constexpr ptrdiff_t kPatternsPerBatch = 24;
constexpr Span kNoMatch{INT_MAX, INT_MAX};

template <auto Free>
struct Deleter {
  void operator()(auto* pointer) const { Free(pointer); }
};
using Code = std::unique_ptr<pcre2_code, Deleter<pcre2_code_free>>;

// An empty view may have no data, which the engine takes for a missing text.
PCRE2_SPTR Units(TextView text) {
  return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : u"");
}

Code CompileCode(TextView pattern, int& error) {
  PCRE2_SIZE offset = 0;
  return Code(pcre2_compile(Units(pattern), pattern.size(), kOptions, &error, &offset, nullptr));
}

// The working memory of a search.
struct Scratch {
  Scratch() {
    pcre2_set_match_limit(context.get(), kMatchLimit);
    pcre2_jit_stack_assign(context.get(), nullptr, stack.get());
  }

  std::unique_ptr<pcre2_jit_stack, Deleter<pcre2_jit_stack_free>> stack{
      pcre2_jit_stack_create(kJitStackSize, kJitStackSize, nullptr)};
  std::unique_ptr<pcre2_match_context, Deleter<pcre2_match_context_free>> context{
      pcre2_match_context_create(nullptr)};
  std::unique_ptr<pcre2_match_data, Deleter<pcre2_match_data_free>> data{
      pcre2_match_data_create(1, nullptr)};
};

Text Join(const Pattern* first, const Pattern* last) {
  Text joined;
  while (first != last) {
    const Text& guard = first->guard;
    if (!joined.empty()) joined += u'|';
    joined += guard + u"(?:";
    for (const Pattern* group = first; first != last && first->guard == guard; ++first) {
      if (first != group) joined += u'|';
      joined += first->body;
    }
    joined += u')';
  }
  return joined;
}

}  // namespace

class Alternation::Batch {
 public:
  explicit Batch(Code code) : code_(std::move(code)) {
    // Where machine code is not allowed, the engine interprets the pattern instead.
    pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE);
  }

  // The first non-empty match at or after `from`, or `kNoMatch`; nothing if the engine gave up.
  std::optional<Span> Find(TextView text, int from) const {
    thread_local Scratch scratch;
    const int result = pcre2_match(code_.get(), Units(text), text.size(), from, PCRE2_NOTEMPTY,
                                   scratch.data.get(), scratch.context.get());
    if (result == PCRE2_ERROR_NOMATCH) return kNoMatch;
    if (result < 0) return std::nullopt;
    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(scratch.data.get());
    return Span{static_cast<int>(ends[0]), static_cast<int>(ends[1])};
  }

 private:
  Code code_;
};

std::optional<Text> PatternError(TextView pattern) {
  int error = 0;
  if (CompileCode(pattern, error)) return std::nullopt;
  char16_t message[256] = {};
  pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(message), std::size(message));
  return Text(message);
}

Alternation::Alternation(const std::vector<Pattern>& patterns) {
  const Pattern* end = patterns.data() + patterns.size();
  for (const Pattern* first = patterns.data(); first != end;) {
    const Pattern* last = first + std::min(kPatternsPerBatch, end - first);
    Compile(first, last);
    first = last;
  }
}

void Alternation::Compile(const Pattern* first, const Pattern* last) {
  int error = 0;
  if (Code code = CompileCode(Join(first, last), error)) {
    batches_.push_back(std::make_shared<Batch>(std::move(code)));
  } else if (last - first > 1) {
    const Pattern* middle = first + (last - first) / 2;
    Compile(first, middle);
    Compile(middle, last);
  }
}

void Alternation::Append(const Alternation& other) {
  batches_.insert(batches_.end(), other.batches_.begin(), other.batches_.end());
}

bool Alternation::MayMatch(TextView text) const {
  return std::ranges::any_of(batches_,
                             [&](const auto& batch) { return batch->Find(text, 0) != kNoMatch; });
}

Alternation::Matches Alternation::FindAll(TextView text) const {
  Matches matches;
  // Each batch's next match. The leftmost wins, and the earlier batch on a tie, as between the
  // alternatives of one expression.
  std::vector<Span> next(batches_.size(), Span{-1, -1});
  for (int from = 0; !next.empty();) {
    for (size_t i = 0; i < next.size(); ++i) {
      if (next[i].start >= from) continue;
      const std::optional<Span> found = batches_[i]->Find(text, from);
      matches.timedOut = !found;
      if (matches.timedOut) return matches;
      next[i] = *found;
    }
    const Span leftmost = std::ranges::min(next, {}, &Span::start);
    if (leftmost == kNoMatch) break;
    matches.spans.push_back(leftmost);
    from = leftmost.end;
  }
  return matches;
}

}  // namespace profanity
