#pragma once

#include <QString>

// Turns the isolated presentation forms of Arabic letters into the plain letters, which can join.
QString FixLetters(QString str);

// Readies a text that may hold Arabic for display. Qt joins and reorders letters as it draws, so
// the text stays in reading order.
inline QString FixRtlLetters(const QString& str) { return FixLetters(str); }
