/*
 * Answers questions about the board from the local places alone, with nothing cached, so a changed
 * place counts at once. Ring places are translated to shared cells wherever pawns of different
 * seats are compared. The pawn lists grow from one sorted insertion and are then filtered, which
 * keeps their order. Finishing rests on `FinishedCount`, which feeds the remaining steps and the
 * win.
 */
#include "game/rules/board.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>

namespace rules {
namespace {

// The cell of each seat's local place 0.
constexpr std::array kPlaceZeroCells{CellAt(0, 0), CellAt(1, 0), CellAt(2, 0), CellAt(3, 0)};
static_assert(kPlaceZeroCells.size() == kSeats);

}  // namespace

// Asked at every step of every walk that the move list tries, so it avoids the divisions of
// `PlaceAt` for a cell that is already on the ring.
std::optional<PawnId> Board::PawnOn(int cell) const {
  if (!OnRing(cell)) cell = WrapCell(cell);
  for (int seat = 0; seat < kSeats; ++seat) {
    // Undoes `CellAt` by subtraction. If a seat's place 0 is cell 19, cell 5 gives -14, and one
    // lap more makes it a place late on that seat's ring.
    int place = cell - kPlaceZeroCells[seat];
    if (place < 0) place += kRingCells;
    for (int index = 0; index < kPawnsPerSeat; ++index) {
      if (places[seat][index] == place) return PawnId{seat, index};
    }
  }
  return std::nullopt;
}

bool Board::SeatHolds(int seat, int localPlace) const {
  return std::ranges::find(places[seat], localPlace) != places[seat].end();
}

namespace {

// Out of the base, the furthest first. No two of them share a place.
void AddActivePawns(const Board& board, int seat, PawnIds& pawns) {
  // `RingPawns` appends several seats to one list, so sorting must not reach back past this seat's
  // first entry.
  const auto first = pawns.size();
  for (int index = 0; index < kPawnsPerSeat; ++index) {
    if (board.places[seat][index] == IN_BASE) continue;
    auto at = pawns.end();
    while (at != pawns.begin() + first && board[*(at - 1)] < board.places[seat][index]) --at;
    // Places 12, 40, base and 25 come out as pawns 1, 3, 0.
    pawns.insert(at, {seat, index});
  }
}

}  // namespace

PawnIds Board::ActivePawns(int seat) const {
  PawnIds pawns;
  pawns.reserve(kPawnsPerSeat);
  AddActivePawns(*this, seat, pawns);
  return pawns;
}

PawnIds Board::NotFinishedPawns(int seat) const {
  PawnIds pawns = ActivePawns(seat);
  std::erase_if(pawns, [this](PawnId pawn) { return StepsToFinish(pawn) < 0; });
  return pawns;
}

PawnIds Board::RingPawns() const {
  PawnIds pawns;
  pawns.reserve(kSeats * kPawnsPerSeat);
  for (int seat = 0; seat < kSeats; ++seat) AddActivePawns(*this, seat, pawns);
  std::erase_if(pawns, [this](PawnId pawn) { return !OnRing((*this)[pawn]); });
  return pawns;
}

int Board::StepsToFinish(PawnId pawn) const {
  if ((*this)[pawn] == IN_BASE) return kLastPlace;
  // With one pawn home on the last place, that pawn gets -1, and a pawn two places behind it gets
  // 1, which takes it to the next free place.
  return kLastPlace - FinishedCount(pawn.seat) - (*this)[pawn];
}

int Board::FinishedCount(int seat) const {
  int count = 0;
  while (count < kLaneCells && SeatHolds(seat, kLastPlace - count)) ++count;
  return count;
}

std::optional<int> Board::WinningTeam() const {
  // Seats 0 and 1 stand for the two teams; both partners must be home.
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
      // Ring cells take the low bits, and the lanes follow seat by seat, so equal lane places of
      // two seats do not clash. The range check above keeps the index inside the set.
      const int spot = OnRing(place) ? CellAt(seat, place) : place + seat * kLaneCells;
      if (taken[spot]) return false;
      taken[spot] = true;
    }
  }
  return true;
}

}  // namespace rules
