/*
 * Swaps isolated Arabic forms for their plain letters, one for one, so the length stays the same.
 */
#include "framework/text/string_extension.h"

namespace {

constexpr char16_t kIsolatedHamza = 0xFE80;
// The lam-alef ligatures from U+FEF5 on stay outside: they decompose to two letters, and
// FixLetters keeps the first alone.
constexpr char16_t kIsolatedYeh = 0xFEF1;

bool IsIsolatedLetter(QChar c) {
  return c.unicode() >= kIsolatedHamza && c.unicode() <= kIsolatedYeh &&
         c.decompositionTag() == QChar::Isolated;
}

}  // namespace

QString FixLetters(QString str) {
  for (qsizetype i = 0; i < str.size(); ++i) {
    if (IsIsolatedLetter(str.at(i))) str[i] = str.at(i).decomposition().front();
  }
  return str;
}
