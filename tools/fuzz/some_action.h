#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "game/rules/table.h"

struct SentAction {
  std::vector<int> list;
  int card = 0;
};

// An action that would fit the table, with a few numbers changed. Bytes taken as they come would
// hardly ever get past the first turn.
inline SentAction SomeAction(FuzzedDataProvider& input, const rules::Table& table) {
  const auto upTo = [&](size_t most) { return input.ConsumeIntegralInRange<int>(0, most); };
  rules::Action action{.type = static_cast<rules::MovementMessageType>(upTo(5))};
  for (int blocks = 1 + upTo(1); blocks > 0; --blocks) {
    const int seat = upTo(rules::kSeats - 1);
    action.blocks.push_back({seat, table.board.places[seat]});
  }
  SentAction sent;
  if (const rules::Hand& hand = table.hands[table.SeatOnTurn()]; !hand.empty()) {
    action.handIndex = upTo(hand.size() - 1);
    sent.card = hand[action.handIndex].DeckIndex();
  }
  sent.list = rules::Encode(action);
  for (int changes = upTo(4); changes > 0; --changes) {
    int& number = sent.list[upTo(sent.list.size() - 1)];
    number = upTo(15) == 15 ? input.ConsumeIntegral<int>() : input.ConsumeIntegral<std::int8_t>();
  }
  if (upTo(15) == 15) sent.list.resize(upTo(16));
  return sent;
}
