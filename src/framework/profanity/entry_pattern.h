#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "framework/profanity/alternation.h"

// Turns the lines of a word list into patterns that see through the usual disguises.
namespace profanity {

enum class EntryLevel { Severe, Mild, Blocked, Allow };
enum class ListKind { English, Arabic, Arabizi };

// For a letter, the characters that may stand for it. A "*" counts only inside a word.
using Extras = QHash<QChar, QString>;

Extras DefaultExtras(ListKind kind);

// What a list says about the entry at hand.
struct EntryRules {
  ListKind kind = ListKind::English;
  EntryLevel level = EntryLevel::Severe;
  Extras extras;
};

// One pattern for each alternative of the line, or else why the line is rejected.
struct EntryPatterns {
  std::vector<Pattern> patterns;
  QString error;
};

EntryPatterns BuildEntryPattern(const QString& line, const EntryRules& rules);

}  // namespace profanity
