#include "framework/profanity/profanity_matcher.h"

#include <QDeadlineTimer>
#include <algorithm>

#include "framework/profanity/letters.h"
#include "framework/profanity/normalized_text.h"

namespace profanity {
namespace {

using Spans = ProfanityMatcher::Spans;

Spans Merged(Spans spans) {
  std::ranges::sort(spans, {}, &Span::start);
  Spans merged;
  for (const Span span : spans) {
    if (!merged.empty() && span.start <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, span.end);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

// Drops the spans that lie wholly inside one of `covers`.
Spans Uncovered(Spans spans, Spans covers) {
  std::ranges::sort(spans, {}, &Span::start);
  std::ranges::sort(covers, {}, &Span::start);
  Spans kept;
  auto cover = covers.begin();
  int coveredUpTo = 0;
  for (const Span span : spans) {
    for (; cover != covers.end() && cover->start <= span.start; ++cover) {
      coveredUpTo = std::max(coveredUpTo, cover->end);
    }
    if (span.end > coveredUpTo) kept.push_back(span);
  }
  return kept;
}

// One call's search of one text. Its budget is time spent working, so it is not on the game clock.
class Search {
 public:
  Search(const std::vector<WordList>& lists, const QString& input, ProfanityStrictness strictness,
         std::chrono::milliseconds budget)
      : lists_(lists),
        input_(input),
        strictness_(strictness),
        whole_(Normalize(input)),
        deadline_(budget) {}

  bool FindsAny() const {
    const auto matches = [this](const NormalizedText& text) { return AnyMatch(text); };
    return matches(whole_) || std::ranges::any_of(MixedWindows(whole_), matches);
  }

  Spans FindAll() {
    if (Scan(whole_)) {
      for (const NormalizedText& window : MixedWindows(whole_)) {
        if (!Scan(window)) break;
      }
    }
    RemoveAllowed();
    return Merged(std::move(found_));
  }

 private:
  bool AnyMatch(const NormalizedText& text) const {
    return std::ranges::any_of(Chunks(text.text), [&](Span chunk) {
      return deadline_.hasExpired() || std::ranges::any_of(lists_, [&](const WordList& list) {
               return list.At(strictness_).MayMatch(text.View(chunk));
             });
    });
  }

  // Whether it got through every chunk. If not, the unread rest of the input is flagged, unless
  // `text` is only a window on an input that has been read already.
  bool Scan(const NormalizedText& text) {
    const bool wholeText = &text == &whole_;
    const int inputEnd = static_cast<int>(input_.size());
    for (const Span chunk : Chunks(text.text)) {
      const Span range{text.sources[chunk.start], text.sources[chunk.end - 1] + 1};
      if (deadline_.hasExpired()) {
        if (wholeText) found_.push_back({range.start, inputEnd});
        return false;
      }
      const bool finished = std::ranges::all_of(lists_, [&](const WordList& list) {
        return Collect(list.At(strictness_), text, chunk, found_);
      });
      if (finished) continue;
      const bool givingUp = ++timeOuts_ > 1;
      found_.push_back({range.start, givingUp && wholeText ? inputEnd : range.end});
      if (givingUp) return false;
    }
    return true;
  }

  // Adds the matches in `chunk` as spans of the input; false after a time-out.
  bool Collect(const Alternation& words, const NormalizedText& text, Span chunk, Spans& out) const {
    const Alternation::Matches matches = words.FindAll(text.View(chunk));
    for (const Span match : matches.spans) {
      int end = text.sources[chunk.start + match.end - 1] + 1;
      while (end < input_.size() && IsIgnorable(input_[end])) ++end;
      out.push_back({text.sources[chunk.start + match.start], end});
    }
    return !matches.timedOut;
  }

  void RemoveAllowed() {
    if (found_.empty()) return;
    Spans allowed;
    for (const Span chunk : Chunks(whole_.text)) {
      for (const WordList& list : lists_) {
        if (!Collect(list.Allow, whole_, chunk, allowed)) return;
      }
    }
    found_ = Uncovered(std::move(found_), std::move(allowed));
  }

  const std::vector<WordList>& lists_;
  const QString& input_;
  const ProfanityStrictness strictness_;
  const NormalizedText whole_;
  const QDeadlineTimer deadline_;
  Spans found_;
  int timeOuts_ = 0;
};

}  // namespace
}  // namespace profanity

ProfanityMatcher::ProfanityMatcher(const QStringList& listTexts, std::chrono::milliseconds budget)
    : budget_(budget) {
  for (const QString& text : listTexts) {
    profanity::WordList list = profanity::BuildList(text);
    errors_ << list.Errors;
    entryCount_ += list.EntryCount;
    hasAllow_ = hasAllow_ || !list.Allow.IsEmpty();
    if (list.EntryCount > 0) lists_.push_back(std::move(list));
  }
}

bool ProfanityMatcher::Contains(const QString& text, ProfanityStrictness strictness) const {
  if (lists_.empty() || !profanity::Search(lists_, text, strictness, budget_).FindsAny()) {
    return false;
  }
  return !hasAllow_ || !FindSpans(text, strictness).empty();
}

ProfanityMatcher::Spans ProfanityMatcher::FindSpans(const QString& text,
                                                    ProfanityStrictness strictness) const {
  return profanity::Search(lists_, text, strictness, budget_).FindAll();
}

QString ProfanityMatcher::Replace(const QString& text, ProfanityStrictness strictness) const {
  return ApplyMask(text, FindSpans(text, strictness));
}

QString ProfanityMatcher::ApplyMask(const QString& text, const Spans& spans) {
  QString masked;
  int position = 0;
  for (const profanity::Span span : spans) {
    masked += QStringView(text).sliced(position, span.start - position);
    masked += profanity::Mask;
    position = span.end;
  }
  return masked += QStringView(text).sliced(position);
}
