#pragma once

#include <QStringList>
#include <vector>

#include "framework/profanity/word_list.h"

// Tests and masks what players write, in English, Arabic and Arabizi. Main thread only.
class ProfanityFilter {
 public:
  static bool ContainsProfanity(const QString& text,
                                ProfanityStrictness strictness = ProfanityStrictness::Strict);
  // Every offending stretch becomes "@#$%".
  static QString ReplaceProfanity(const QString& text,
                                  ProfanityStrictness strictness = ProfanityStrictness::Strict);
  static std::vector<profanity::Span> FindProfanity(const QString& text,
                                                    ProfanityStrictness strictness);
  static QString MaskSpans(const QString& text, const std::vector<profanity::Span>& spans);
  static int EntryCount();

  // Compiles the shipped lists on a worker thread and returns at once, so that calling it at
  // start-up costs the first frame nothing. A check made before that is over waits for it.
  static void Reload();
  // Uses the given lists in place of the shipped ones.
  static void Initialize(const QStringList& listTexts);
};
