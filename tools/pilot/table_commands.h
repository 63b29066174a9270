#pragma once

#include "tools/pilot/pilot.h"

// The running match: {"turn", "seat" on turn, "hands", "places", "over"}, by seat. A card is
// 10 * value + suit, and places are local places in creation order.
Json DescribeTable();
// What `seat` may see of such a table, or of the server's: its own hand, and how many cards each
// other seat holds. A spectator's seat is -1.
Json SeenBy(Json table, int seat);

// While on, the pilot plays the local seat between frames, by real drags and taps.
void SetAutoplay(Pilot& pilot, bool on);
