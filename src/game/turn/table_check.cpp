// Holding the table to what the rules make of each turn's action.

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/seats/player.h"

rules::Table GameManager::table() const {
  // Every field is filled below, so this starts from a blank table rather than an opening.
  rules::Table table{.complex = setup_.complex};
  table.turnCount = turnCount();
  table.deckIndex = deck_->index;
  std::ranges::transform(deck_->cards, table.deck.begin(), &Card::face);

  const rules::Board onScreen = board();
  for (const Base* base : bases) {
    table.board.places[base->baseIndex()] = onScreen.places[base->screenSeat()];
  }
  for (const Player* seat : Player::All()) {
    table.hands[seat->playerIndex] = seat->hand();
    table.states[seat->playerIndex] = seat->state;
  }
  return table;
}

void GameManager::NotePlayed(const rules::Action& action, int originalCardIndex) {
  played_.emplace(action, originalCardIndex);
}

// Once the seat on turn has taken up its cards, and before it decides.
void GameManager::OpenTableCheck() {
  played_.reset();
  turnStart_.reset();
  if (Player::All().size() != rules::kSeats || gameOver) return;
  turnStart_ = table();
  // The quick opening's pawns may still be on their way into the lanes.
  for (const Base* base : bases) {
    for (const Pawn* pawn : base->unSortedPawns) {
      turnStart_->board.places[base->baseIndex()][pawn->id().index] = pawn->desiredPlace();
    }
  }
}

// The animated table must come to rest where the rules' table stands after the same action. Where
// it does not, the rules' table is the one to trust: in a room the room state, which the server
// played by the same rules, and otherwise the rules' own board.
void GameManager::CheckTable() {
  if (!turnStart_) return;
  rules::Table expected = *std::exchange(turnStart_, std::nullopt);
  // This device chose its own action from the move list, and the room checked the others'.
  const bool playable = !played_ || expected.Fits(played_->first, played_->second);
  if (played_ && playable) expected.Apply(played_->first);
  played_.reset();
  const rules::Table actual = table();
  if (playable && actual.Hash() == expected.Hash()) return;

  ++tableDifferences;
  DebugLogger.LogError(Format("{0}: turn {1} left the table apart from the rules' ({2}), resyncing",
                              "CheckTable", actual.turnCount,
                              playable ? "another table" : "an action that does not fit"));
  if (!RequestResync() && playable) TakeBoard(expected.board);
}

void GameManager::TakeBoard(const rules::Board& board) {
  for (Base* base : bases) {
    for (Pawn* pawn : base->unSortedPawns) {
      const int place = board.places[base->baseIndex()][pawn->id().index];
      if (place != pawn->LocalPlace()) pawn->PlaceAt(place);
    }
  }
}
