#pragma once

#include <initializer_list>
#include <string_view>

namespace rules {

inline constexpr int kSeats = 4;

// One pass through the deck: two deals of four cards a seat and one of five.
inline constexpr int kTurnsPerCycle = 52;
inline constexpr int kSecondDealTurn = 16;
inline constexpr int kThirdDealTurn = 32;
inline constexpr int kLargestHand = 5;

// Where a seat is in its turn. The room state carries these numbers.
enum class PlayerState {
  Waiting,
  Playing,
  SelectingPawn,
  Discarding,
  Skip,
  SelectWhatToDoWithAce,
  SelectWhatToDoWithTen,
  SelectWhatToDoWithSeven,
  SelectWhatToDoWithKing,
  DiscardFromOther,
};

std::string_view NameOf(PlayerState state);

constexpr int PartnerOf(int seat) { return (seat + 2) % kSeats; }
constexpr int NextSeat(int seat) { return (seat + 1) % kSeats; }
constexpr int TeamOf(int seat) { return seat % 2; }
constexpr bool SameTeam(int a, int b) { return TeamOf(a) == TeamOf(b); }

// Where `seat` sits on the screen of `viewer`: 0 bottom, 1 right, 2 top, 3 left.
constexpr int ScreenSeat(int seat, int viewer) { return (seat - viewer + kSeats) % kSeats; }

// Turns go round in seat order; the seat that opens a cycle moves on by one each cycle.
constexpr int SeatOnTurn(int turn) {
  return turn < 0 ? 0 : (turn / kTurnsPerCycle + turn % kSeats) % kSeats;
}

// Cards that each seat gets from the deal that opens at `turn`.
constexpr int DealSize(int turn) {
  return turn % kTurnsPerCycle >= kThirdDealTurn ? kLargestHand : kLargestHand - 1;
}

// The first turn, from `turn` on, at which a deal opens. Thrown hands end a deal early, and the
// counter must catch up for the hand sizes and the deck to stay in step.
constexpr int DealBoundary(int turn) {
  const int inCycle = turn % kTurnsPerCycle;
  for (const int boundary : {0, kSecondDealTurn, kThirdDealTurn}) {
    if (inCycle <= boundary) return turn - inCycle + boundary;
  }
  return turn - inCycle + kTurnsPerCycle;
}

}  // namespace rules
