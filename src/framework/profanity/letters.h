#pragma once

#include <QString>

// What the word filter knows about single characters.
namespace profanity {

bool IsArabic(QChar c);

// Marks, stretchers and invisible characters, which hide a word without changing how it reads.
bool IsIgnorable(QChar c);

// Spelling variants of an Arabic letter (hamza seats, ta marbuta, Persian forms) become one letter.
QChar FoldArabic(QChar c);
QString FoldArabic(QString text);

// What a character outside ASCII is matched as. A ligature folds to several characters.
QString FoldChar(QChar c);

}  // namespace profanity
