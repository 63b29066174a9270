#pragma once

#include <QStringList>
#include <memory>

struct GameData;

// The catalogue in force, or an empty one: never null.
std::shared_ptr<const GameData> MenuCatalogue();

// Whether what opens at this level is still closed to the player. Only onboarding locks anything.
bool IsLockedUntil(int unlockLevel);

// The features that level-ups have opened during this run, each by the name of its unlock level
// ("Chat", "QuickMode"), or "Tier" for a new table.
class NewFeatures {
 public:
  // Notes what opens above the level `from`, up to and including `to`.
  static void Announce(int from, int to);

  // Those with a badge in the menu. None ever leaves.
  static const QStringList& Active() { return active_; }
  // Those that the reward reveal has not yet shown as a tile.
  static QStringList TakeTiles() { return std::exchange(tiles_, {}); }

 private:
  static inline QStringList active_;
  static inline QStringList tiles_;
};
