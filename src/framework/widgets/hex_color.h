#pragma once

#include <QColor>

class HexColor {
 public:
  // Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#". Anything else gives false and
  // transparent black.
  static bool HexToColor(const QString& hex, QColor& color);
};
