#pragma once

#include "game/board/base.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/rules/table.h"
#include "game/seats/player.h"

// A device's table as the value that the room server keeps, by seat and not by screen seat.
inline rules::Table SnapshotOf(const GameManager& game) { return game.table(); }

// The hands as transcripts write them.
inline std::vector<std::vector<int>> HandCodes(const rules::Table& table) {
  std::vector<std::vector<int>> hands;
  for (const rules::Hand& hand : table.hands) {
    std::ranges::transform(hand, std::back_inserter(hands.emplace_back()), &rules::Card::Code);
  }
  return hands;
}
