#pragma once

#include <QColor>
#include <QString>

#include "economy/rewards.h"

// What the reward tiles and the reveal agree on.

// Empty for a reward that has none, such as an item that this version does not know.
QString PictureOf(const Reward& reward);
// White, unless the reward is a marble set whose seats share one picture.
QColor TintOf(const Reward& reward);
QString NameOf(const Stats& item);
QString PermanentText();

// The gems to light on a frame with levels; 0 for any other reward.
int FrameLevelOf(const Reward& reward);
// The same, which also starts that level's
// full-screen animation, if there is one.
int RevealFrameLevel(const Reward& reward);
