/*
 * Converts a pawn's place between its one-byte form, ring or lane cells, local places and a
 * viewer's numbering.
 */
#include "game/rules/place.h"

namespace rules {
namespace {

constexpr int kReachedBit = 0x80;

}  // namespace

std::uint8_t PawnPlace::Compress() const {
  // Places up to 100 fit in the low seven bits, so lane cell 2 becomes 0x82.
  return static_cast<std::uint8_t>((activated ? place : IN_BASE) | (reached ? kReachedBit : 0));
}

PawnPlace PawnPlace::UnCompress(std::uint8_t byte) {
  const int low = byte & ~kReachedBit;
  if (low == IN_BASE) return {};
  return {low, (byte & kReachedBit) != 0, true};
}

int GetLocalPlaceAt(int seat, PawnPlace place) {
  if (!place.activated) return IN_BASE;
  return place.reached ? kRingCells + place.place : PlaceAt(seat, place.place);
}

PawnPlace GetGlobalPlaceAt(int seat, int localPlace) {
  if (localPlace == IN_BASE) return {StartCell(seat), false, false};
  if (localPlace < kRingCells) return {CellAt(seat, localPlace), false, true};
  return {localPlace - kRingCells, true, true};
}

PawnPlace SeenFrom(int viewer, PawnPlace roomPlace) {
  // The turn puts the viewer's own start at cell 0; lane cells count within their lane and stay
  // unchanged.
  if (!roomPlace.reached) roomPlace.place = WrapCell(roomPlace.place + viewer * kCellsPerSeat);
  return roomPlace;
}

}  // namespace rules
