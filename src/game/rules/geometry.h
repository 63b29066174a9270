#pragma once

#include "game/rules/place.h"

// The shape of the board. The origin is its centre, y points up, and neighbouring ring cells are
// one unit apart.
namespace rules {

struct Point {
  double x = 0;
  double y = 0;
};

Point CellPoint(int cell);
Point LanePoint(int seat, int laneCell);
Point SlotPoint(int seat, int pawn);

// Where pawn number `pawn` of `seat` is drawn when it stands on `place`.
Point PlacePoint(int seat, int pawn, PawnPlace place);

// The way that a marble with a front faces, in degrees anticlockwise from up: on a ring cell, and
// in the base or the lane of `seat`.
int SegmentAngle(int cell);
int BaseAngle(int seat);

}  // namespace rules
