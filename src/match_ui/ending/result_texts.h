/*
 * Builds the two kill lines for the end screens: a label in the chosen language, then the number.
 */
#pragma once

#include "framework/text/language.h"

inline QString EnemyKillsText(int kills) {
  return Language::Pick("Successful kills: ", "الأكلات الناجحة: ") + QString::number(kills);
}

inline QString FriendlyKillsText(int kills) {
  return Language::Pick("Friendly kills: ", "أكلات الأصدقاء: ") + QString::number(kills);
}
