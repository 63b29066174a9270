#pragma once

#include <QString>

#include "engine/record.h"

// How far one mission has come, as the player's records and the guild's both keep it.
struct MissionProgress {
  QString Id;
  int Progress = 0;
  bool IsComplete = false;
  RECORD(MissionProgress, Id, Progress, IsComplete)
};
