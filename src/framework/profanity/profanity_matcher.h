#pragma once

#include <QStringList>
#include <chrono>
#include <vector>

#include "framework/profanity/word_list.h"

// Compiled word lists, and the search through a text: the shared filter, for Qt's strings. It
// fails closed: what it cannot finish searching, it flags. It never changes once built.
class ProfanityMatcher {
 public:
  using Spans = std::vector<profanity::Span>;

  // The time that one call may take.
  static constexpr std::chrono::milliseconds Budget = profanity::Matcher::Budget;

  explicit ProfanityMatcher(const QStringList& listTexts,
                            std::chrono::milliseconds budget = Budget);

  bool Contains(const QString& text, ProfanityStrictness strictness) const;
  // Sorted and disjoint.
  Spans FindSpans(const QString& text, ProfanityStrictness strictness) const;
  QString Replace(const QString& text, ProfanityStrictness strictness) const;
  // `spans` must be sorted, disjoint and inside the text.
  static QString ApplyMask(const QString& text, const Spans& spans);

  int EntryCount() const { return matcher_.EntryCount(); }
  // One for each list line that was skipped.
  const QStringList& Errors() const { return errors_; }

 private:
  profanity::Matcher matcher_;
  QStringList errors_;
};
