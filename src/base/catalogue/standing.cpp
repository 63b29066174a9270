/*
 * Places experience in the catalogue's level table and checks for the running season's pass; both
 * cope with an absent catalogue.
 */
#include "base/catalogue/standing.h"

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/find.h"

LevelStanding LevelStanding::Of(int experience) {
  LevelStanding standing;
  if (!Catalogue::Current) return standing;
  int lower = 0;
  // With entries 100 and 250, an experience of 120 passes the first and stops at the second: level
  // 2, earned 20, span 150.
  for (const int upper : Catalogue::Current->LevelsExperience) {
    standing.span = upper - lower;
    if (experience < upper) {
      standing.earned = experience - lower;
      break;
    }
    standing.earned = standing.span;
    ++standing.level;
    lower = upper;
  }
  return standing;
}

float LevelStanding::Progress() const {
  return span > 0 ? static_cast<float>(earned) / static_cast<float>(span) : 0;
}

bool HoldsActiveSeasonPass(const std::vector<QString>& purchasedSeasonPasses) {
  const auto* season = Catalogue::Current ? Catalogue::Current->ActiveSeasonPass() : nullptr;
  return season && Contains(purchasedSeasonPasses, season->Id);
}
