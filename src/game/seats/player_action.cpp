/*
 * Packs a PlayerAction into one or two bytes and back. One byte leaves out the seat of a single
 * pick by currentSeat, so both directions must be given the same seat.
 */
#include "game/seats/player_action.h"

namespace {

constexpr int kTwoPicks = 0b11 << 6;

std::uint8_t Byte(int bits) { return static_cast<std::uint8_t>(bits); }
int Pair(int byte, int position) { return byte >> 2 * position & 0b11; }

}  // namespace

std::vector<std::uint8_t> PlayerAction::Compress(int currentSeat) const {
  // c takes the low three bits and o the next three, stored plus one so that -1 fits: c = 2 and o
  // = 1 give 18.
  const int head = c | (o + 1) << 3;
  if (p.empty()) return {Byte(head)};
  if (p.size() == 1 && p[0] == currentSeat) return {Byte(head | m[0] << 6)};
  if (p.size() == 1) return {Byte(head), Byte(p[0] | m[0] << 4)};
  return {Byte(head | kTwoPicks), Byte(p[0] | p[1] << 2 | m[0] << 4 | m[1] << 6)};
}

PlayerAction PlayerAction::UnCompress(std::span<const std::uint8_t> bytes, int currentSeat) {
  if (bytes.empty()) return {};
  const int head = bytes[0];
  PlayerAction action{.c = head & 0b111, .o = (head >> 3 & 0b111) - 1};
  if (bytes.size() == 1) {
    action.p = {currentSeat};
    action.m = {Pair(head, 3)};
  } else if (bytes.size() == 2) {
    for (int pick = 0; pick < (head & kTwoPicks ? 2 : 1); ++pick) {
      action.p.push_back(Pair(bytes[1], pick));
      action.m.push_back(Pair(bytes[1], pick + 2));
    }
  }
  return action;
}
