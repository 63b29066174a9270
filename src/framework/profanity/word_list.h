#pragma once

#include <QStringList>
#include <array>
#include <vector>

#include "framework/profanity/alternation.h"

// Which entries count: the severe ones, also the mild ones, or the blocked ones too.
enum class ProfanityStrictness { Relaxed, Standard, Strict };

// A word list as it is shipped. `content/ProfanityLists/README.md` describes the format.
struct ListText {
  QString Name;
  QString Text;
};

// Lets one list take the place of another, through its "@replaces=" line.
namespace ProfanityListDirectives {

// The rest of the first line that begins with `directive`; empty when there is none.
QString Read(const QString& text, const QString& directive);
bool HasReplaces(const QString& text);
QStringList ReplacedNames(const std::vector<ListText>& lists);
std::vector<ListText> Select(std::vector<ListText> lists);

}  // namespace ProfanityListDirectives

namespace profanity {

// One list, compiled.
struct WordList {
  const Alternation& At(ProfanityStrictness strictness) const {
    return Levels[static_cast<size_t>(strictness)];
  }

  std::array<Alternation, 3> Levels;
  Alternation Allow;
  int EntryCount = 0;
  QStringList Errors;  // One for each line that was skipped.
};

WordList BuildList(const QString& text);

}  // namespace profanity
