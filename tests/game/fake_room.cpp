/*
 * Stands in for the match server inside the test process, with the full rules table as its truth.
 * A turn comes in through `SendPlayerAction` from this device or `Relay` for another seat;
 * `Accept` plays it, and `Advance` deals, opens the next decision, publishes and lets the bots
 * move. The device reads `state`, a copy with hidden cards blanked out, so a change to `table`
 * stays unseen until `Publish` runs.
 */
#include "tests/game/fake_room.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_manager.h"
#include "game/rules/legal_moves.h"
#include "game/rules/turn_choice.h"

namespace {

QString SessionOf(int seat) { return QString("session%1").arg(seat); }

std::vector<PelmoraColyseus::Card> OnTheWire(std::span<const rules::Card> cards) {
  std::vector<PelmoraColyseus::Card> records;
  for (const rules::Card card : cards) {
    records.push_back({.type = static_cast<int>(card.suit), .value = card.value});
  }
  return records;
}

}  // namespace

// The deck is drawn from its end, so places from `deckIndex` up are drawn. Those below stay hidden
// even when every hand is shown.
std::array<bool, rules::kDeckSize> FakeRoom::SeenBy(const rules::Table& table, int seat) const {
  if (showsEveryHand) {
    std::array<bool, rules::kDeckSize> seen;
    for (int position = 0; position < rules::kDeckSize; ++position) {
      seen[position] = position >= table.deckIndex;
    }
    return seen;
  }
  return SeenFrom(table, seat);
}

std::array<bool, rules::kDeckSize> FakeRoom::SeenFrom(const rules::Table& table, int seat) {
  // Turns the hands around, from card to holder; `kSpectator` marks a card in no hand. With
  // `deckIndex` 36, place 35 is hidden from every seat, and place 40 is shown to its holder, or to
  // all seats once its card is played.
  std::array<int, rules::kDeckSize> holderOf;  // By deck index.
  holderOf.fill(kSpectator);
  for (int holder = 0; holder < rules::kSeats; ++holder) {
    for (const rules::Card card : table.hands[holder]) holderOf[card.DeckIndex()] = holder;
  }
  std::array<bool, rules::kDeckSize> seen;
  for (int position = 0; position < rules::kDeckSize; ++position) {
    const int holder = holderOf[table.deck[position].DeckIndex()];
    seen[position] = position >= table.deckIndex && (holder == kSpectator || holder == seat);
  }
  return seen;
}

FakeRoom::FakeRoom(int localSeat, quint64 seed)
    : localSeat_(localSeat), session_(SessionOf(localSeat)), random_(seed) {
  state.serverGameState = PelmoraColyseus::ServerGameState::PlayingGame;
  // Starts at -1, so the spectator gets a user but no player. Players are added in seat order,
  // which lets the rest of the class index `state.players` by seat.
  for (int seat = kSpectator; seat < rules::kSeats; ++seat) {
    state.networkUsers[SessionOf(seat)] = {.sessionId = SessionOf(seat),
                                           .isConnected = true,
                                           .name = QString("User %1").arg(seat),
                                           .isMaster = seat == localSeat};
    if (seat == kSpectator) continue;
    state.players.push_back(
        {.ownerId = SessionOf(seat), .index = seat, .botData = {.name = "Bot"}});
  }
  Install(this);
}

void FakeRoom::Advance() {
  bool shuffled = false;
  rules::Hand opened;
  // As the room does, it tells of every dead hand that a seat throws.
  const auto passed = [&] {
    // No card is played during `Advance`, so a hand that had cards when its turn opened and has
    // none when it passes was thrown whole. A hand that was empty from the start is not reported.
    const int seat = table.SeatOnTurn();
    if (opened.empty() || !table.hands[seat].empty()) return;
    std::vector<int> cards;
    for (const rules::Card card : opened) cards.push_back(card.DeckIndex());
    GameManager::Instance()->ReceiveThrownHand(table.turnCount, seat, cards);
  };
  table.Advance([this](int bound) { return random_.Range(0, bound); },
                {.dealt = [&](bool anew, int) { shuffled |= anew; },
                 .turnOpened = [&] { opened = table.hands[table.SeatOnTurn()]; },
                 .turnPassed = passed});
  // Publishing comes first, so the new shuffle is already in `state` when the deck syncs. The bots
  // come last, since their turns lead back into `Advance`.
  Publish();
  if (shuffled) GameManager::Instance()->deck()->SyncWithOnlineDeck();
  PlayBots();
}

void FakeRoom::PlayBots() {
  while (!table.board.WinningTeam() && state.players[table.SeatOnTurn()].ownerId.isEmpty()) {
    const int seat = table.SeatOnTurn();
    const rules::Action action =
        rules::TurnChoice(rules::DecisionOnTurn(table), table.turnCount).Chosen();
    const int turn = table.turnCount;
    Relay(rules::Encode(action), table.hands[seat].at(action.handIndex).DeckIndex());
    // An unchanged turn count means that the table did not move on, as after a refused turn;
    // without this exit the loop would try the same action forever.
    if (table.turnCount == turn) return;
  }
}

void FakeRoom::Publish() {
  state.turnCount = table.turnCount;
  state.gameState = table.states[table.SeatOnTurn()] == rules::PlayerState::Discarding;
  // Only what the local seat may see, as the room sends it.
  const PelmoraColyseus::Card unknown{.ownerIndex = -1, .type = 0, .value = 0};
  state.deck = {table.deckIndex, OnTheWire(table.deck)};
  const std::array<bool, rules::kDeckSize> seen = SeenBy(table, localSeat_);
  // Hidden cards are overwritten, not removed, so deck places keep their positions and the other
  // hands their sizes.
  for (int position = 0; position < rules::kDeckSize; ++position) {
    if (!seen[position]) state.deck.cards[position] = unknown;
  }
  for (PelmoraColyseus::NetworkPlayer& seat : state.players) {
    seat.cards = OnTheWire(table.hands[seat.index]);
    if (seat.index != localSeat_ && !showsEveryHand) std::ranges::fill(seat.cards, unknown);
    seat.state = static_cast<int>(table.states[seat.index]);
    seat.marbles.clear();
    for (int pawn = 0; pawn < rules::kPawnsPerSeat; ++pawn) {
      const auto [place, reached, activated] = table.board.PlaceOf({seat.index, pawn});
      seat.marbles.push_back({seat.index, place, reached, activated});
    }
  }
}

bool FakeRoom::Accept(const std::vector<int>& actionList, int cardIndex) {
  // Recorded before the play, so `before` holds the position that the turn was chosen in; a
  // refused turn is recorded too.
  turns.push_back({table, actionList, cardIndex});
  if (!table.Play(actionList, cardIndex)) {
    ADD_FAILURE() << "turn " << table.turnCount
                  << " refused: " << testing::PrintToString(actionList);
    return false;
  }
  Advance();
  return true;
}

// Looks into the next seat's hand as it stands, so it must be called before `Accept` changes the
// hands and the seat on turn. An index outside that hand gives -1, like an action that takes
// nothing.
int FakeRoom::TakenBy(const std::vector<int>& actionList) const {
  if (const auto action = rules::Decode(actionList);
      action && action->type == rules::MovementMessageType::DiscardQueen) {
    const rules::Hand& next = table.hands[rules::NextSeat(table.SeatOnTurn())];
    if (action->otherCardIndex >= 0 && action->otherCardIndex < std::ssize(next)) {
      return next[action->otherCardIndex].DeckIndex();
    }
  }
  return -1;
}

void FakeRoom::Relay(const std::vector<int>& actionList, int cardIndex) {
  // Turn and taken card are read before `Accept` moves the table on. `Accept` also runs the bots
  // that follow, so their movements reach the game ahead of this one, each with its own turn
  // number.
  const int turn = table.turnCount;
  const int taken = TakenBy(actionList);
  if (Accept(actionList, cardIndex)) {
    GameManager::Instance()->ReceiveMovement(turn, actionList, cardIndex, taken);
  }
}

void FakeRoom::HandToBot(int seat) {
  // An empty owner is what `PlayBots` goes by; if the seat is on turn, it plays within this call.
  state.players[seat].ownerId.clear();
  PlayBots();
}

void FakeRoom::SendPlayerAction(int turnCount, const std::vector<int>& actionList, int cardIndex) {
  sent.append("playerAction");
  EXPECT_EQ(turnCount, table.turnCount);
  // The device sends the very action that it chose from the list, not one made up after it.
  const std::optional<rules::Action> action = rules::Decode(actionList);
  // Listed before `Accept`, while the table still stands at the turn being sent.
  const std::vector<rules::Action> legal = rules::LegalActions(table);
  EXPECT_TRUE(action && std::ranges::find(legal, *action) != legal.end())
      << "turn " << table.turnCount << " sent " << testing::PrintToString(actionList)
      << ", which the list does not hold";
  const int taken = TakenBy(actionList);
  Accept(actionList, cardIndex);
  GameManager* game = GameManager::Instance();
  // The confirmation follows 0.1 s later, as an answer to the sender. With `echoes` off, the
  // device is left waiting for it.
  if (echoes) {
    game->After(0.1, [game, turnCount, taken] {
      game->awaitingActionConfirmation = false;
      game->ReceiveTakenCard(turnCount, taken);
    });
  }
}
