#pragma once

#include <cstdint>

#include "game/rules/turns.h"

// Places are counted in two ways.
//
// A *cell* numbers the ring clockwise, as one viewer sees it: cell 0 is the viewer's own start.
// A *local place* counts from a pawn's own base, and so means the same on every device: 0..75
// along the ring from the cell after the base's target, 76..79 in its lane, 100 in the base.
//
// `seat` below is a seat as that viewer counts them: a screen seat on a device, a room seat on the
// server (which sees the table as seat 0 does).
namespace rules {

inline constexpr int kRingCells = 76;
inline constexpr int kCellsPerSeat = kRingCells / kSeats;
inline constexpr int kLaneCells = 4;
inline constexpr int kPawnsPerSeat = 4;

inline constexpr int kStartPlace = 1;
inline constexpr int kTargetPlace = kRingCells - 1;
inline constexpr int kLastPlace = kRingCells + kLaneCells - 1;
inline constexpr int IN_BASE = 100;

constexpr int WrapCell(int cell) { return (cell % kRingCells + kRingCells) % kRingCells; }

// Pawns travel clockwise while seats follow each other anticlockwise, hence the minus.
constexpr int StartCell(int seat) { return WrapCell(-kCellsPerSeat * seat); }
constexpr int TargetCell(int seat) { return WrapCell(StartCell(seat) - kStartPlace - 1); }

constexpr bool OnRing(int place) { return place >= 0 && place < kRingCells; }
constexpr bool InLane(int place) { return place >= kRingCells && place <= kLastPlace; }
constexpr bool IsLocalPlace(int place) {
  return OnRing(place) || InLane(place) || place == IN_BASE;
}

// The ring cell at a local place of `seat`, and the reverse.
constexpr int CellAt(int seat, int place) { return WrapCell(place + TargetCell(seat) + 1); }
constexpr int PlaceAt(int seat, int cell) { return WrapCell(cell - TargetCell(seat) - 1); }

// Where a pawn stands, in cells.
struct PawnPlace {
  int place = 0;  // The ring cell, the lane cell, or the start cell while in the base.
  bool reached = false;
  bool activated = false;

  std::uint8_t Compress() const;
  static PawnPlace UnCompress(std::uint8_t byte);

  bool operator==(const PawnPlace&) const = default;
};

int GetLocalPlaceAt(int seat, PawnPlace place);
PawnPlace GetGlobalPlaceAt(int seat, int localPlace);

// A place of the room state as the device of `viewer` counts it.
PawnPlace SeenFrom(int viewer, PawnPlace roomPlace);

}  // namespace rules
