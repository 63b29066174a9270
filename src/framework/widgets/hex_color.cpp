/*
 * Checks the text against a pattern, then reads its channels, so the number conversions need no
 * error handling.
 */
#include "framework/widgets/hex_color.h"

#include <QRegularExpression>

bool HexColor::HexToColor(const QString& hex, QColor& color) {
  // `\z` refuses a trailing newline, which `$` would let through.
  static const QRegularExpression pattern("^#?(?:[0-9a-fA-F]{3,4}){1,2}\\z");
  if (!pattern.match(hex).hasMatch()) {
    color = QColor(0, 0, 0, 0);
    return false;
  }
  const QStringView digits = QStringView(hex).mid(hex.startsWith('#') ? 1 : 0);
  const bool paired = digits.size() == 6 || digits.size() == 8;
  const bool has_alpha = digits.size() == 4 || digits.size() == 8;
  const auto channel = [&](int index) {
    // Multiplying by 0x11 doubles a lone digit: "8" becomes 0x88, or 136.
    return paired ? digits.mid(2 * index, 2).toInt(nullptr, 16)
                  : digits.mid(index, 1).toInt(nullptr, 16) * 0x11;
  };
  color = QColor(channel(0), channel(1), channel(2), has_alpha ? channel(3) : 255);
  return true;
}
