/*
 * Builds the match table, wires it to the match's events and passes turns to and from the room.
 * The constructor creates the parts and bases; OnCreate publishes the instance that CurrentPlayer
 * and NextPlayer rely on and subscribes to resets and turn starts; OnStart launches the opening
 * routine. A turn played here leaves through SendMovement, which turns screen seats into base
 * indices, and one from the room comes in through ReceiveMovement, which hands it to the replay.
 */
#include "game/game_manager.h"

#include <algorithm>

#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/table/view_list.h"
#include "game/turn/replay.h"
#include "kits/analytics.h"

const VlDebugLogger GameManager::DebugLogger("[GameManager]:");

GameManager::GameManager(MatchSetup setup) : setup_(WithTheme(std::move(setup))) {
  layout_ = Add<TableLayout>();
  shade_ = Add<TableShade>();
  pointer_ = Add<TablePointer>();
  // Reads setup_, since the parameter has been moved from by now.
  deck_ = Add<Deck>(setup_.complex);
  preview_ = Add<MovePreview>();
  replay_ = Add<Replay>(*this);
  for (int screenSeat = 0; screenSeat < rules::kSeats; ++screenSeat) {
    bases[screenSeat] = Add<Base>(screenSeat);
  }
  connect(layout_, &TableLayout::rearranged, this, [] {
    for (Player* seat : Player::All()) seat->SettleHand();
  });
  for (const auto moved : {&TableLayout::boardCenterChanged, &TableLayout::boardScaleChanged}) {
    connect(layout_, moved, this, [this] {
      for (Card* card : deck_->originalCards) card->Place();
    });
  }
}

void GameManager::OnCreate() {
  SetInstance(this);
  MatchStatics::ValuesReset.Subscribe(this, [this] {
    activeCard_ = nullptr;
    pawnMoving = false;
    ForgetInactivity();
    tableReady = false;
    startStep = MatchStatics::GameLoadingState::None;
  });
  // Also for a turn that a reset starts.
  MatchEvents::TurnStarted.Subscribe(this, [this](Player*) { OpenTableCheck(); });
  MatchStatics::SetLoadingState(MatchStatics::GameLoadingState::LoadedGameScene);
  Analytics::LogScreenView("GameScene");
}

void GameManager::OnStart() { Start(Open()); }

// The seats outlive the scene, and must not be left holding its cards.
void GameManager::OnDestroy() {
  activeCard_ = nullptr;
  pawnMoving = false;
  for (Player* seat : Player::All()) {
    seat->ClearStaleTurnState();
    seat->handCards.clear();
  }
}

void GameManager::Update() { WatchDivergence(); }

Player* GameManager::CurrentPlayer() {
  const GameManager* game = Instance();
  return game ? Player::At(game->currentPlayerIndex()) : nullptr;
}

Player* GameManager::NextPlayer() {
  const GameManager* game = Instance();
  return game ? Player::At(rules::NextSeat(game->currentPlayerIndex())) : nullptr;
}

rules::Board GameManager::board() const {
  rules::Board board;
  // Places are stored under the pawn's id, so the order of bases and pawns does not matter.
  for (const Base* base : bases) {
    for (const Pawn* pawn : base->unSortedPawns) board[pawn->id()] = pawn->LocalPlace();
  }
  return board;
}

QVariantList GameManager::BasesForView() const { return ViewList(bases); }

void GameManager::ForgetInactivity() {
  inactivityPlayCount = 0;
  addedInactivityCountThisTurn = false;
}

void GameManager::SendMovement(const rules::Action& played, int originalCardIndex) {
  rules::Action action = played;
  // Works on the copy: the caller's action keeps its screen seats, while the record and the
  // message carry the base's own index.
  for (auto& block : action.blocks) block.seat = bases[block.seat]->baseIndex();
  // Comes before the room check, so a turn in a match without a room is noted too.
  NotePlayed(action, originalCardIndex);
  if (!MatchRoom::IsInRoom()) return;
  // Set before the send, so that an echo, however quick, finds it set and can clear it.
  awaitingActionConfirmation = true;
  MatchRoom::Installed()->SendPlayerAction(turnCount(), rules::Encode(action), originalCardIndex);
  // The master also sends the bots' turns, which say nothing of whether its player is there.
  if (CurrentPlayer()->mine() && !InFriendlyLobby() && !addedInactivityCountThisTurn) {
    // A turn that has already raised the count does not clear it.
    inactivityPlayCount = 0;
  }
}

void GameManager::ReceiveMovement(int receivedTurnCount, const std::vector<int>& info,
                                  int originalCardIndex, int takenCardIndex) {
  // While reconnecting, a movement is dropped here and does not reach the replay.
  if (MatchStatics::Reconnecting()) return;
  replay_->Receive({receivedTurnCount, info, originalCardIndex, takenCardIndex});
}
