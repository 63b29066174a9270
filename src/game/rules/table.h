#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/rules/action.h"
#include "game/rules/board.h"
#include "game/rules/card.h"

namespace rules {

// A whole match as a value, without time: what the room server keeps, and what a device rebuilds
// its own table from. It deals, passes turns and applies actions, but never chooses one.
struct Table {
  // What happens between two decisions, for whoever must tell of it. Any of these may be empty.
  struct Observer {
    std::function<void(bool shuffled, int cardsEach)> dealt;
    std::function<void()> turnOpened;  // Before the hand check; also for a turn that then passes.
    std::function<void()> turnPassed;  // Skipped, without cards, or with a dead hand thrown.
  };

  bool complex = false;
  int turnCount = -1;
  DeckOrder deck;
  int deckIndex = 0;  // Cards still to be drawn; the next one is at `deckIndex - 1`.
  std::array<Hand, kSeats> hands;
  std::array<PlayerState, kSeats> states{};
  Board board;

  // A table before its first deal: call `Advance` next.
  static Table Opening(bool complex, bool quick);

  int SeatOnTurn() const { return rules::SeatOnTurn(turnCount); }

  // Moves on to the next turn on which a seat must decide, dealing and shuffling on the way. That
  // seat is then Playing or Discarding. Does nothing once a team has won.
  void Advance(const RandomBelow& random, const Observer& observer = {});

  // Plays the action list of the seat on turn and returns the card played. None, with nothing
  // changed, when the list is malformed, does not fit the table or is not among the seat's legal
  // actions. Call `Advance` next.
  std::optional<Card> Play(std::span<const int> actionList, int originalCardIndex);
  // Whether the seat on turn can play `action` with the card of `originalCardIndex` on this
  // table, whatever the card allows.
  bool Fits(const Action& action, int originalCardIndex) const;
  // Plays an action that fits, without asking the move list again: one that was chosen from it,
  // or that the room has checked against it.
  Card Apply(const Action& action);

  // One pawn a cell, 52 different cards, and hands made of drawn cards only.
  bool IsSound() const;

  // Of everything above, the same on every machine: two tables that differ hash apart but by
  // chance.
  std::uint64_t Hash() const;

  bool operator==(const Table&) const = default;
};

}  // namespace rules
