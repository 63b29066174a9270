#pragma once

#include <algorithm>
#include <initializer_list>

#include "game/rules/board.h"

namespace rules {

using SomePlaces = std::initializer_list<int>;

// A board from the local places of each seat's first pawns; the others stay in the base.
inline Board BoardOf(SomePlaces seat0, SomePlaces seat1 = {}, SomePlaces seat2 = {},
                     SomePlaces seat3 = {}) {
  Board board;
  int seat = 0;
  for (const SomePlaces places : {seat0, seat1, seat2, seat3}) {
    std::ranges::copy(places, board.places[seat++].begin());
  }
  return board;
}

// The local place of `seat` on the ring cell that seat 0 calls `place`.
constexpr int Facing(int seat, int place) { return PlaceAt(seat, CellAt(0, place)); }

}  // namespace rules
