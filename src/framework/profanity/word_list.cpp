#include "framework/profanity/word_list.h"

#include "framework/profanity/entry_pattern.h"
#include "framework/profanity/letters.h"

namespace {

QStringList TrimmedLines(const QString& text) {
  QStringList lines = text.split('\n');
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

}  // namespace

namespace ProfanityListDirectives {

QString Read(const QString& text, const QString& directive) {
  for (const QString& line : TrimmedLines(text)) {
    if (line.startsWith(directive)) return line.mid(directive.size()).trimmed();
  }
  return {};
}

bool HasReplaces(const QString& text) { return !Read(text, "@replaces=").isEmpty(); }

QStringList ReplacedNames(const std::vector<ListText>& lists) {
  QStringList names;
  for (const ListText& list : lists) {
    if (HasReplaces(list.Text)) names << Read(list.Text, "@replaces=");
  }
  return names;
}

std::vector<ListText> Select(std::vector<ListText> lists) {
  std::erase_if(lists, [replaced = ReplacedNames(lists)](const ListText& list) {
    return !HasReplaces(list.Text) && replaced.contains(list.Name, Qt::CaseInsensitive);
  });
  return lists;
}

}  // namespace ProfanityListDirectives

namespace profanity {
namespace {

QString DirectiveValue(const QString& line) { return line.section('=', 1).trimmed().toLower(); }

ListKind ParseKind(const QString& name) {
  if (name == "arabizi" || name == "arabeezy") return ListKind::Arabizi;
  if (name == "ar" || name == "arabic") return ListKind::Arabic;
  return ListKind::English;
}

std::optional<EntryLevel> ParseLevel(const QString& name) {
  const auto index = QStringList{"severe", "mild", "blocked", "allow"}.indexOf(name);
  if (index < 0) return std::nullopt;
  return static_cast<EntryLevel>(index);
}

// The kind and the extras hold for the whole list, wherever their lines stand.
EntryRules ReadRules(const QStringList& lines) {
  EntryRules rules;
  Extras ownExtras;
  for (const QString& line : lines) {
    if (line.startsWith("@language=")) {
      rules.kind = ParseKind(DirectiveValue(line));
    } else if (line.size() > 2 && line[0] == '@' && line[2] == '=') {
      ownExtras.insert(line[1].toLower(), line.mid(3));
    }
  }
  rules.extras = DefaultExtras(rules.kind);
  rules.extras.insert(ownExtras);
  return rules;
}

}  // namespace

WordList BuildList(const QString& text) {
  const QStringList lines = TrimmedLines(FoldArabic(text));
  EntryRules rules = ReadRules(lines);
  WordList list;
  std::array<std::vector<Pattern>, 4> patternsByLevel;

  for (const QString& line : lines) {
    if (line.startsWith("@level=")) {
      const std::optional<EntryLevel> level = ParseLevel(DirectiveValue(line));
      if (!level) list.Errors << line + ": unknown level";
      rules.level = level.value_or(rules.level);
    }
    if (line.isEmpty() || line.startsWith('#') || line.startsWith('@')) continue;

    const auto [patterns, error] = BuildEntryPattern(line, rules);
    if (!error.isEmpty()) {
      list.Errors << line + ": " + error;
      continue;
    }
    std::vector<Pattern>& ofLevel = patternsByLevel[static_cast<size_t>(rules.level)];
    ofLevel.insert(ofLevel.end(), patterns.begin(), patterns.end());
    ++list.EntryCount;
  }

  Alternation upToHere;
  for (size_t level = 0; level < list.Levels.size(); ++level) {
    upToHere.Append(Alternation(patternsByLevel[level]));
    list.Levels[level] = upToHere;
  }
  list.Allow = Alternation(patternsByLevel.back());
  return list;
}

}  // namespace profanity
