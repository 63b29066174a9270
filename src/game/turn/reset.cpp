// Noticing that the table has fallen out of step with the room, and rebuilding it from there.

#include <algorithm>

#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/turn/replay.h"

namespace {

constexpr double ForcedResyncCooldown = 5.0;
constexpr double TurnDivergenceResyncGrace = 6.0;
constexpr double kHandRevealDelay = 0.2;
constexpr int kRoomAwaitsDiscard = 1;

std::vector<rules::PawnPlace> PlacesOf(const PelmoraColyseus::NetworkPlayer& seat, int localSeat) {
  std::vector<rules::PawnPlace> places;
  for (const auto& marble : seat.marbles) {
    const int cells = marble.reached ? rules::kLaneCells : rules::kRingCells;
    const bool onBoard = marble.activated && marble.place >= 0 && marble.place < cells;
    if (marble.activated && !onBoard) {
      GameManager::DebugLogger.LogError(
          Format("_ResetGame: player {0} has a marble at {1}", seat.index, marble.place));
    }
    places.push_back(onBoard ? rules::SeenFrom(localSeat, {marble.place, marble.reached, true})
                             : rules::PawnPlace{});
  }
  return places;
}

// The room knows nothing of a card in mid-play, so only the states between cards make sense here.
PlayerState StateOf(const PelmoraColyseus::NetworkPlayer& seat) {
  const auto state = static_cast<PlayerState>(seat.state);
  const bool betweenCards = state == PlayerState::Playing || state == PlayerState::Discarding ||
                            state == PlayerState::Skip;
  return betweenCards ? state : PlayerState::Waiting;
}

Card* TakeDrawnCard(std::vector<Card*>& drawn, const PelmoraColyseus::Card& wanted) {
  const auto found = std::ranges::find_if(drawn, [&](const Card* card) {
    return card->value == wanted.value && static_cast<int>(card->type) == wanted.type;
  });
  if (found == drawn.end()) return nullptr;
  Card* card = *found;
  drawn.erase(found);
  return card;
}

}  // namespace

bool GameManager::RequestResync() {
  if (!MatchRoom::IsInRoom()) return false;
  if (Clock::RealTime() - lastForcedResyncTime_ <= ForcedResyncCooldown) return false;
  lastForcedResyncTime_ = Clock::RealTime();
  MatchRoom::Installed()->Send("requestResync");
  MatchRoom::Installed()->OnReconnected(false);
  return true;
}

void GameManager::WatchDivergence() {
  const auto* room = MatchRoom::CurrentState();
  const bool idle = isStarted && MatchStatics::Ready() && !MatchStatics::Reconnecting() &&
                    gameState == GameState::WaitingForPlayer && !Player::ActionInFlight() &&
                    !activeCard_;
  if (!room || !idle || room->turnCount <= turnCount()) {
    turnDivergenceTime_ = 0;
    return;
  }
  turnDivergenceTime_ += Clock::RealDeltaTime();
  if (turnDivergenceTime_ >= TurnDivergenceResyncGrace && RequestResync()) turnDivergenceTime_ = 0;
}

void GameManager::Interrupt() {
  interrupted_ = true;
  gameState = GameState::GoingToNextTurn;
  MatchStatics::SetReady(false);
  activeCard_ = nullptr;
  pawnMoving = false;

  turnRoutine_.Stop();
  turnStart_.reset();
  played_.reset();
  takenStandIn_ = {};
  takenCard_.reset();
  // Without the room there is no telling which team is the player's. The resync ends it anew.
  forceGameOverRoutine_.Stop();
  replay_->Cancel();
  for (Player* seat : Player::All()) seat->ClearStaleTurnState();
  for (Card* card : deck_->originalCards) card->Cancel();
  for (Base* base : bases) base->StopPawns();
  preview_->ClearTrail();
  shade_->HideDarkOverlay();
  shade_->HidePawnDarkOverlay();
  MatchEvents::Cleaned.Raise();
}

void GameManager::ResetGame() {
  handRevealPending = false;
  if (isStarted) return;
  awaitingActionConfirmation = false;
  lastResetGameSucceeded = false;
  Interrupt();

  const auto* room = MatchRoom::CurrentState();
  if (!room || room->players.size() != rules::kSeats || Player::All().size() != rules::kSeats) {
    DebugLogger.LogError("_ResetGame: the room state or a seat is missing");
    return;
  }
  RestoreFromRoom();
  isStarted = true;
  SetLocalPlaces();
  SetSpectating();
  EnterMatch();
  MatchEvents::SpectatingChanged.Raise();
  MatchEvents::TableReset.Raise();
  handRevealPending = true;
  After(kHandRevealDelay, [this] { UpdateHandCardPositions(); });
  lastResetGameSucceeded = true;
}

void GameManager::RestoreFromRoom() {
  const PelmoraColyseus::RoomState& room = *MatchRoom::CurrentState();
  const int localSeat = std::max(MatchStatics::PlayerIndex(), 0);
  set_turnCount(room.turnCount);
  replay_->pendingTenDiscardNotice = room.gameState == kRoomAwaitsDiscard;

  deck_->DoSyncWithOnlineDeck();
  std::vector<Card*> drawn = deck_->DrawDownTo(room.deck.index);
  // The room does not show the cards in the other seats' hands: they are dealt the drawn cards
  // that stand in for them, in the order of the deal, which gives each seat its places from the
  // end of the deck and each hand its cards in the order drawn. A card that is played later then
  // takes its stand-in's place, which is its own.
  std::vector<Card*> standIns;
  for (int position = std::ssize(room.deck.cards) - 1; position >= room.deck.index; --position) {
    if (room.deck.cards[position].value != 0) continue;
    if (Card* card = deck_->cards.at(position); std::erase(drawn, card) > 0) {
      standIns.push_back(card);
    }
  }
  // A card that a hand shows stands in for none, wherever the room's deck may have it.
  for (const PelmoraColyseus::NetworkPlayer& held : room.players) {
    for (const auto& wanted : held.cards) {
      if (Card* card = wanted.value != 0 ? TakeDrawnCard(standIns, wanted) : nullptr) {
        drawn.push_back(card);
      }
    }
  }
  for (Player* seat : Player::All()) {
    const PelmoraColyseus::NetworkPlayer& held = room.players[seat->playerIndex];
    seat->SetupPlayer();
    seat->localIndex = rules::ScreenSeat(seat->playerIndex, localSeat);
    seat->state = StateOf(held);
    bases[seat->localIndex]->places = PlacesOf(held, localSeat);

    seat->handCards.clear();
    for (const auto& wanted : held.cards) {
      if (wanted.value == 0 && !standIns.empty()) {
        seat->Take(standIns.front());
        standIns.erase(standIns.begin());
        continue;
      }
      if (Card* card = TakeDrawnCard(drawn, wanted)) {
        seat->Take(card);
        continue;
      }
      DebugLogger.LogError(
          Format("{0}:{1}: player {2} server card (value={3}, type={4}) ", "GameManager",
                 "_ResetGame", seat->playerIndex, wanted.value, wanted.type) +
          Format("not found among cards drawn from the deck (turnCount={0}, deck.index={1}).",
                 turnCount(), deck_->index));
    }
    seat->SettleHand();
  }
  if (!standIns.empty()) {
    DebugLogger.LogError(Format("_ResetGame: {0} hidden cards are in no hand", standIns.size()));
  }
  drawn.insert(drawn.end(), standIns.begin(), standIns.end());
  // The deck is drawn from its end, so this leaves the latest cards on top.
  for (auto card = drawn.rbegin(); card != drawn.rend(); ++card) (*card)->LayOnPile();
}

void GameManager::SetSpectating() {
  const bool takesPart = MatchRoom::CurrentPlayer() != nullptr;
  MatchStatics::SeatResolved(takesPart);
  MatchStatics::SetReady(true);
  if (takesPart && MatchStatics::RoomVoiceChatEnabled()) MatchEvents::VoiceWanted.Raise();
}

void GameManager::UpdateHandCardPositions() {
  MatchEvents::SpectatingChanged.Raise();
  for (Player* seat : Player::All()) seat->ReArrangeCards(false, true);
}
