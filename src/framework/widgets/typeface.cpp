#include "framework/widgets/typeface.h"

#include <algorithm>

QFont Typeface::Of(int size, bool bold) const {
  // Left to fall back for emoji, Qt picks a one-colour face.
  QFont font(QStringList{"Quicksand", "Noto Kufi Arabic", "Noto Color Emoji"});
  font.setPixelSize(std::max(1, size));
  font.setWeight(bold ? QFont::Bold : QFont::Medium);
  // Hinted advances would space letters unevenly on a scaled canvas.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

bool Typeface::HasArabic(const QString& text) const {
  return std::ranges::any_of(text,
                             [](QChar letter) { return letter.script() == QChar::Script_Arabic; });
}

bool Typeface::ReadsOtherWay(const QString& text, bool rightToLeftParagraph) const {
  bool leftToRight = false, rightToLeft = false;
  for (const char32_t letter : text.toUcs4()) {
    const QChar::Direction direction = QChar::direction(letter);
    leftToRight |= direction == QChar::DirL;
    rightToLeft |= direction == QChar::DirR || direction == QChar::DirAL;
  }
  return rightToLeftParagraph ? leftToRight && !rightToLeft : rightToLeft && !leftToRight;
}
