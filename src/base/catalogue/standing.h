#pragma once

#include <QString>
#include <vector>

// Where an amount of experience stands in the table of the catalogue in force. The local player
// and other players' profiles share this rule.
struct LevelStanding {
  int level = 1;
  int earned = 0;  // Experience gathered within the level.
  int span = 0;    // Experience that the level takes; 0 without a table.

  // The top level counts as its last step, completed.
  static LevelStanding Of(int experience);
  float Progress() const;
};

// Whether one of these passes belongs to the season that runs now.
bool HoldsActiveSeasonPass(const std::vector<QString>& purchasedSeasonPasses);
