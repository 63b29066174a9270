#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/rules/place.h"

namespace rules {

// A pawn by its seat and its number in creation order.
struct PawnId {
  int seat = 0;
  int index = 0;

  bool operator==(const PawnId&) const = default;
};

using PawnIds = std::vector<PawnId>;

// The local places of one seat's pawns, in creation order.
using Places = std::array<int, kPawnsPerSeat>;

inline constexpr Places kAllInBase{IN_BASE, IN_BASE, IN_BASE, IN_BASE};
inline constexpr Places kQuickOpening{IN_BASE, kLastPlace, kLastPlace - 1, kLastPlace - 2};

// Where the sixteen pawns stand. Lists of pawns come in *board order*: seat by seat, and within a
// seat the furthest first.
struct Board {
  std::array<Places, kSeats> places{kAllInBase, kAllInBase, kAllInBase, kAllInBase};

  int& operator[](PawnId pawn) { return places[pawn.seat][pawn.index]; }
  int operator[](PawnId pawn) const { return places[pawn.seat][pawn.index]; }

  PawnPlace PlaceOf(PawnId pawn) const { return GetGlobalPlaceAt(pawn.seat, (*this)[pawn]); }
  std::optional<PawnId> PawnOn(int cell) const;
  bool SeatHolds(int seat, int localPlace) const;

  PawnIds ActivePawns(int seat) const;       // Out of the base.
  PawnIds NotFinishedPawns(int seat) const;  // Out of the base, with steps still to go.
  PawnIds RingPawns() const;                 // Of every seat.

  // Negative for a finished pawn: one of those stacked without a gap at the end of the lane.
  int StepsToFinish(PawnId pawn) const;
  int FinishedCount(int seat) const;
  bool Won(int seat) const { return FinishedCount(seat) == kPawnsPerSeat; }
  std::optional<int> WinningTeam() const;

  // The seat whose pawns `seat` plays: its own, and its partner's once it has won.
  int MovedSeat(int seat) const { return Won(seat) ? PartnerOf(seat) : seat; }

  // Every place is a local place, and no cell holds two pawns.
  bool IsSound() const;

  bool operator==(const Board&) const = default;
};

}  // namespace rules
