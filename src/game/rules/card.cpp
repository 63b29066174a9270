#include "game/rules/card.h"

#include <utility>

namespace rules {

DeckOrder Shuffled(const RandomBelow& random) {
  DeckOrder order;
  for (int i = 0; i < kDeckSize; ++i) order[i] = Card::AtDeckIndex(i);
  // Spelled out because std::shuffle may deal differently on another standard library.
  for (int k = kDeckSize - 1; k >= 1; --k) std::swap(order[k], order[random(k + 1)]);
  return order;
}

}  // namespace rules
