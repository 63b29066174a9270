#pragma once

#include <QVector3D>

namespace moonshot {

// One shot's layout on the table: y is always 0.
struct LuckyShotVariant {
  QVector3D strikerPos;
  QVector3D puckPos;
  QVector3D targetPos;
  bool operator==(const LuckyShotVariant&) const = default;
};

// Lays a level out from its number alone, so that a missed level comes back as it was and every
// player meets the same levels. Changing a draw, its order or the arithmetic changes every level
// that players have already seen.
struct LuckyShotGenerator {
  QVector3D boardMin{-11, 0, -20};
  QVector3D boardMax{11, 0, 20};
  float sliderZ = -17;
  float sliderMinX = -9;
  float sliderMaxX = 9;
  float strikerRadius = 1.5f;
  float puckRadius = 1.3f;
  float targetRadius = 4;
  int maxAttempts = 100;
  float puckSliderClearance = 1;

  LuckyShotVariant Generate(int levelIndex) const;
};

}  // namespace moonshot
