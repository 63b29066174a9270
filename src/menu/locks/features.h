#pragma once

#include <QStringList>
#include <memory>

struct GameData;

// The catalogue in force, or an empty one: never null.
std::shared_ptr<const GameData> MenuCatalogue();

// Whether what opens at this level is still closed to the player. Only onboarding locks anything.
bool IsLockedUntil(int unlockLevel);

// The features that level-ups have opened during this run.
namespace NewFeatures {

// Has the next reward reveal announce what opens above the level `from`, up to and including `to`.
void Announce(int from, int to);

// Each by the name of its unlock level ("Chat", "QuickMode"), or "Tier" for a new table.
QStringList Active();

}  // namespace NewFeatures
