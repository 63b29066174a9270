/*
 * Turns one word-list line into patterns, or into the reason why it is rejected. BuildEntryPattern
 * passes a raw line to BuildRawPattern and any other to BuildAlternatives, which splits it and
 * builds each part by the list's level. Each body is then checked before the patterns are handed
 * out.
 */
#include "framework/profanity/entry_pattern.h"

#include <QRegularExpression>
#include <QStringList>

#include "framework/profanity/letters.h"
#include "framework/profanity/pattern_pieces.h"
#include "framework/profanity/word_pattern.h"

namespace profanity {
namespace {

constexpr QStringView kRawMarker = u"re:";

Pattern BuildRawPattern(QString expression) {
  // The closing brace is part of each placeholder, so "{B}" can't match within "{BL}".
  expression.replace("{S}", Separator.toString())
      .replace("{B}", StartBoundary.toString())
      .replace("{E}", EndBoundary.toString())
      .replace("{BL}", LatinStart.toString())
      .replace("{EL}", LatinEnd.toString());
  // The group keeps a top-level "|" inside the expression when more is joined to it.
  return {.guard = {}, .body = '(' + expression + ')'};
}

Pattern BuildAllowPattern(const QString& phrase) {
  QStringList words = phrase.split(' ', Qt::SkipEmptyParts);
  for (QString& word : words) word = QRegularExpression::escape(word);
  // Each end goes by its own character, so a phrase may start as Arabic and end as Latin. The
  // phrase must not be empty; BuildAlternatives skips empty parts.
  const QStringView start = IsArabic(phrase.front()) ? StartBoundary : LatinStart;
  const QStringView end = IsArabic(phrase.back()) ? EndBoundary : LatinEnd;
  return {start.toString(), words.join(R"(\s+)") + end.toString()};
}

std::vector<Pattern> BuildAlternatives(const QString& line, const EntryRules& rules) {
  // The hash needs a blank before it: "ab #x" becomes "ab", but "a#b" stays whole.
  QString entry = line.section(" #", 0, 0).trimmed();
  const WordMode mode = entry.startsWith('=')   ? WordMode::Exact
                        : entry.startsWith('*') ? WordMode::Embedded
                                                : WordMode::Plain;
  // Removed once for the whole line, so "=ab|cd" makes both alternatives Exact.
  if (mode != WordMode::Plain) entry.remove(0, 1);

  std::vector<Pattern> patterns;
  for (const QString& part : entry.split('|')) {
    const QString alternative = part.trimmed();
    if (alternative.isEmpty()) continue;
    patterns.push_back(rules.level == EntryLevel::Allow
                           ? BuildAllowPattern(alternative)
                           : BuildWordPattern(alternative, mode, rules));
  }
  return patterns;
}

EntryPatterns Rejected(const QString& error) { return {{}, error}; }

}  // namespace

Extras DefaultExtras(ListKind kind) {
  switch (kind) {
    case ListKind::English:
      return {{'a', "@*"}, {'e', "3*"}, {'h', "#"},  {'i', "!1*"},
              {'l', "!1"}, {'o', "0*"}, {'s', "$5"}, {'u', "*"}};
    case ListKind::Arabizi:
      return {{'a', "@"}, {'d', "9"},  {'e', "3"}, {'h', "#7"}, {'l', "!1"},
              {'o', "0"}, {'s', "$9"}, {'t', "6"}, {'y', "2"}};
    case ListKind::Arabic:
      break;
  }
  return {};
}

EntryPatterns BuildEntryPattern(const QString& line, const EntryRules& rules) {
  const bool raw = line.startsWith(kRawMarker);
  if (raw && rules.level == EntryLevel::Allow) {
    return Rejected("raw regex isn't allowed in the allow section");
  }
  // A raw line is taken whole after its marker: " #" and "|" have no list meaning there.
  const std::vector<Pattern> patterns =
      raw ? std::vector{BuildRawPattern(line.mid(kRawMarker.size()))}
          : BuildAlternatives(line, rules);
  if (patterns.empty()) return Rejected("empty entry");
  for (const Pattern& pattern : patterns) {
    // One invalid alternative rejects the line together with its valid ones.
    if (const auto error = PatternError(pattern.body)) return Rejected("invalid regex: " + *error);
  }
  return {patterns, {}};
}

}  // namespace profanity
