// From one turn to the next, and the end of the match.

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/clock.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

constexpr double kPauseBeforeDeal = 0.5;
constexpr double kDealTime = 2.1;

constexpr double ForceGameOverMinWait = 1.0;
constexpr double ForceGameOverSettleWindow = 0.5;
constexpr double ForceGameOverMaxWait = 4.0;

// A pawn that is still gliding may yet kill, and the next hand check must see the same board on
// every device.
bool TableHasSettled() {
  return MatchStatics::Ready() && !Player::ActionInFlight() &&
         !GameManager::Instance()->activeCard() &&
         std::ranges::none_of(Pawn::GetAllPawns(), &Pawn::IsLanding);
}

int LocalTeam() { return rules::TeamOf(std::max(MatchStatics::PlayerIndex(), 0)); }

}  // namespace

void GameManager::NextTurn() {
  shade_->HidePawnDarkOverlay();
  if (gameOver) return;
  assert(!activeCard_ && "Trying to start next turn while card is active");
  gameState = GameState::GoingToNextTurn;
  turnRoutine_.Stop();
  turnRoutine_ = Start(RunNextTurn());
}

Routine GameManager::RunNextTurn() {
  co_await Until(TableHasSettled);
  RevealTakenCard();
  CheckTable();
  if (gameOver) co_return;
  set_turnCount(turnCount() + 1);
  OnTurnChange.Raise();

  const auto holdsCards = [](const Player* seat) { return !seat->handCards.empty(); };
  if (std::ranges::none_of(Player::All(), holdsCards)) co_await Deal();
  StartCurrentTurn();
}

Routine GameManager::Deal() {
  set_turnCount(rules::DealBoundary(turnCount()));
  // A Queen that took the last card on the table has no turn left to cancel.
  for (Player* seat : Player::All()) seat->state = PlayerState::Waiting;

  if (deck_->index <= 0 && !MatchRoom::IsInRoom()) deck_->Shuffle(MatchStatics::RandomSeed());
  co_await Until([this] { return deck_->Refill(); });
  co_await Seconds(kPauseBeforeDeal);
  RevealTakenCard();
  if (MatchRoom::IsInRoom()) deck_->TakeDealtFromRoom();
  for (Player* seat : Player::All()) seat->Draw(rules::DealSize(turnCount()));
  co_await Seconds(kDealTime);
}

void GameManager::StartCurrentTurn() {
  if (Player* seat = CurrentPlayer(); seat && !gameOver) seat->StartTurn();
  preview_->RefreshTrail();
}

void GameManager::Win() {
  const std::optional<int> screenTeam = board().WinningTeam();
  // The local player, or seat 0 for a spectator, sits at screen seat 0.
  if (screenTeam && !gameOver) EndMatch(*screenTeam == rules::TeamOf(0));
}

void GameManager::ForceGameOver(int winningTeamParity) {
  if (gameOver || forceGameOverRoutine_) return;
  forceGameOverRoutine_ = Start(EndWhenSettled(winningTeamParity));
}

Routine GameManager::EndWhenSettled(int winningTeamParity) {
  co_await Seconds(ForceGameOverMinWait);
  const double deadline = Clock::Time() + ForceGameOverMaxWait;
  double busyAt = Clock::Time();
  co_await Until([&] {
    if (Player::ActionInFlight() || gameState != GameState::WaitingForPlayer) {
      busyAt = Clock::Time();
    }
    return gameOver || Clock::Time() >= std::min(deadline, busyAt + ForceGameOverSettleWindow);
  });
  if (!gameOver) EndMatch(LocalTeam() == winningTeamParity);
}

void GameManager::EndMatch(bool hasWon) {
  gameOver = true;
  for (Player* seat : Player::All()) seat->CloseDecisionWindow();
  MatchEvents::GameOver.Raise(hasWon);
}
