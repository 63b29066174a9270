#pragma once

#include "tools/pilot/pilot.h"

// The running match: {"turn", "seat" on turn, "hands", "places", "over"}, by seat. A card is
// 10 * value + suit, and places are local places in creation order.
Json DescribeTable();

// While on, the pilot plays the local seat between frames, by real drags and taps.
void SetAutoplay(Pilot& pilot, bool on);
