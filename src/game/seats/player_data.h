#pragma once

#include <QString>

// The looks and the name of a seat. Cosmetics are given by id.
struct PlayerData {
  int index = 0;
  QString character;
  QString marble;
  QString cardback;
  QString playerName;
  int avatarIndex = 0;
};
