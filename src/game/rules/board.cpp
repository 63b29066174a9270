#include "game/rules/board.h"

#include <algorithm>
#include <bitset>
#include <functional>

namespace rules {

std::optional<PawnId> Board::PawnOn(int cell) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    const int place = PlaceAt(seat, cell);
    for (int index = 0; index < kPawnsPerSeat; ++index) {
      if (places[seat][index] == place) return PawnId{seat, index};
    }
  }
  return std::nullopt;
}

bool Board::SeatHolds(int seat, int localPlace) const {
  return std::ranges::find(places[seat], localPlace) != places[seat].end();
}

PawnIds Board::ActivePawns(int seat) const {
  PawnIds pawns;
  for (int index = 0; index < kPawnsPerSeat; ++index) {
    if (places[seat][index] != IN_BASE) pawns.push_back({seat, index});
  }
  std::ranges::sort(pawns, std::greater{}, [this](PawnId pawn) { return (*this)[pawn]; });
  return pawns;
}

PawnIds Board::NotFinishedPawns(int seat) const {
  PawnIds pawns = ActivePawns(seat);
  std::erase_if(pawns, [this](PawnId pawn) { return StepsToFinish(pawn) < 0; });
  return pawns;
}

PawnIds Board::RingPawns() const {
  PawnIds pawns;
  for (int seat = 0; seat < kSeats; ++seat) {
    for (const PawnId pawn : ActivePawns(seat)) {
      if (OnRing((*this)[pawn])) pawns.push_back(pawn);
    }
  }
  return pawns;
}

int Board::StepsToFinish(PawnId pawn) const {
  if ((*this)[pawn] == IN_BASE) return kLastPlace;
  return kLastPlace - FinishedCount(pawn.seat) - (*this)[pawn];
}

int Board::FinishedCount(int seat) const {
  int count = 0;
  while (count < kLaneCells && SeatHolds(seat, kLastPlace - count)) ++count;
  return count;
}

std::optional<int> Board::WinningTeam() const {
  for (const int seat : {0, 1}) {
    if (Won(seat) && Won(PartnerOf(seat))) return TeamOf(seat);
  }
  return std::nullopt;
}

bool Board::IsSound() const {
  std::bitset<kRingCells + kSeats * kLaneCells> taken;
  for (int seat = 0; seat < kSeats; ++seat) {
    for (const int place : places[seat]) {
      if (!IsLocalPlace(place)) return false;
      if (place == IN_BASE) continue;
      const int spot = OnRing(place) ? CellAt(seat, place) : place + seat * kLaneCells;
      if (taken[spot]) return false;
      taken[spot] = true;
    }
  }
  return true;
}

}  // namespace rules
