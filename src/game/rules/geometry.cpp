/*
 * Computes where cells, lanes and base slots are drawn and which way a marble faces. Positions are
 * worked out once, for the first quarter or the bottom seat, and turned into place by quarter
 * turns. Angles come from two parallel tables instead, searched by ring cell.
 */
#include "game/rules/geometry.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace rules {
namespace {

// A quarter of the ring is three runs of five steps (in, diagonal, out) and the end of an arm.
constexpr int kRun = 5;
constexpr double kHalfArm = 2;
// Moving this far on both axes makes a diagonal step one unit long.
constexpr double kDiagonalStep = 1 / std::numbers::sqrt2;
constexpr double kReach = kHalfArm + kRun + kRun * kDiagonalStep;

constexpr double kBaseCentre = 6.9;
constexpr double kSlotOffset = 0.75;

// First cells of the stretches that share an angle, paired by index with the values below. They
// must ascend from 0 for the search in `SegmentOf`.
constexpr std::array rotationPoints{0, 5, 10, 15, 19, 24, 29, 34, 38, 43, 48, 53, 58, 62, 67, 73};
constexpr std::array rotationValues{0,   45,   90,  0,   -90, -45, 0,   -90,
                                    180, -135, -90, 180, 90,  135, 180, 90};

Point TurnedClockwise(Point point, int quarters) {
  for (int i = 0; i < quarters; ++i) point = {point.y, -point.x};
  return point;
}

Point AtSeat(Point atBottomSeat, int seat) {
  // Seats go anticlockwise: seat 1 gets three clockwise quarters, from the bottom to the right.
  return TurnedClockwise(atBottomSeat, (kSeats - seat) % kSeats);
}

Point FirstQuarterPoint(int cell) {
  const int step = cell % kRun;
  switch (cell / kRun) {
    case 0:
      return {-kHalfArm, -kReach + step};
    case 1:
      // Cell 7 is step 2 of the diagonal, at about (-3.41, -4.12).
      return {-kHalfArm - step * kDiagonalStep, -kReach + kRun + step * kDiagonalStep};
    case 2:
      return {-kReach + kRun - step, -kHalfArm};
    default:
      return {-kReach, -kHalfArm + step};
  }
}

std::size_t SegmentOf(int cell) {
  // For cell 7 the first greater start is 10, at index 2, so the segment is 1 and the angle 45.
  return std::ranges::upper_bound(rotationPoints, WrapCell(cell)) - rotationPoints.begin() - 1;
}

}  // namespace

Point CellPoint(int cell) {
  return TurnedClockwise(FirstQuarterPoint(cell % kCellsPerSeat), cell / kCellsPerSeat);
}

Point LanePoint(int seat, int laneCell) { return AtSeat({0, -kReach + 1 + laneCell}, seat); }

Point SlotPoint(int seat, int pawn) {
  const Point centre = AtSeat({-kBaseCentre, -kBaseCentre}, seat);
  // Applied after the turn, so pawns 0 and 1 form the upper row in every base.
  return {centre.x + (pawn % 2 == 0 ? -kSlotOffset : kSlotOffset),
          centre.y + (pawn < 2 ? kSlotOffset : -kSlotOffset)};
}

Point PlacePoint(int seat, int pawn, PawnPlace place) {
  if (!place.activated) return SlotPoint(seat, pawn);
  return place.reached ? LanePoint(seat, place.place) : CellPoint(place.place);
}

int SegmentAngle(int cell) { return rotationValues[SegmentOf(cell)]; }

int BaseAngle(int seat) {
  // Takes the angle of the segment after the target cell's, wrapping from the last to the first.
  return rotationValues[(SegmentOf(TargetCell(seat)) + 1) % rotationValues.size()];
}

}  // namespace rules
