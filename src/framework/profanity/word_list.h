#pragma once

#include <QStringList>
#include <vector>

#include "game/common/word_filter.h"

// Which entries count: the severe ones, also the mild ones, or the blocked ones too.
using ProfanityStrictness = profanity::Strictness;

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

// The filter's texts are UTF-16, as QString is; these see one as the other without copying.
namespace profanity {

inline std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace profanity
