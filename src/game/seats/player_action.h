#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The choices of one turn. The room is sent their outcome instead.
struct PlayerAction {
  int c = 0;           // The hand index of the card.
  int o = -1;          // The option, if one was chosen.
  std::vector<int> p;  // Who moves each picked pawn.
  std::vector<int> m;  // Each picked pawn's number.

  // One byte, or two with a second pick or a pick that is not `currentSeat`'s. The short form
  // cannot tell no pick from a pick of pawn 0.
  std::vector<std::uint8_t> Compress(int currentSeat) const;
  static PlayerAction UnCompress(std::span<const std::uint8_t> bytes, int currentSeat);

  bool operator==(const PlayerAction&) const = default;
};
