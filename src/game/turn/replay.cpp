/*
 * Messages queue in waiting_ until the game has reached their turn and waits for a player; one is
 * then decoded, checked against the hand and the board, and played. Receive and Update share that
 * path, through Check and Play. Play either ends the card itself or leaves that to a chain that
 * takes time: MoveNextPawn, which works off steps_, or TakeCard. An action that cannot be decoded
 * or does not fit moves no pawn and asks for a resync.
 */
#include "game/turn/replay.h"

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/cards/queen.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "kits/analytics.h"

namespace {

using Type = rules::MovementMessageType;

QString ListText(const std::vector<int>& info) {
  QString text;
  // Each entry is followed by a bar, the last one too: {3, 0, 5} gives "3|0|5|".
  for (const int entry : info) text += QString::number(entry) + '|';
  return text;
}

// The action as this device's board numbers the seats.
rules::Action OnScreen(rules::Action action) {
  for (auto& block : action.blocks) block.seat = Base::OfSeat(block.seat)->screenSeat();
  return action;
}

}  // namespace

void Replay::Receive(Message message) {
  waiting_.push_back(std::move(message));
  Update();
}

void Replay::Cancel() {
  StopRoutines();
  steps_.clear();
}

void Replay::Update() {
  game_.RevealTakenCard();
  DropStaleActions();
  if (!MatchStatics::Ready() || game_.gameOver ||
      game_.gameState != GameManager::GameState::WaitingForPlayer) {
    return;
  }
  // The room's word on a hidden hand that turned out dead after its turn had opened here.
  if (Player* seat = GameManager::CurrentPlayer();
      seat && seat->HandHidden() && game_.ThrowHiddenHandIfDead(*seat)) {
    return seat->EndTurn();
  }
  if (waiting_.empty()) return;
  const auto due = std::ranges::find(waiting_, game_.turnCount(), &Message::turnCount);
  if (due == waiting_.end()) return;
  // Taken off the list before the check, so a message is tried once, whether it fits or not.
  const Message message = std::move(*due);
  waiting_.erase(due);
  Check(message);
}

void Replay::DropStaleActions() {
  std::erase_if(waiting_, [this](const Message& message) {
    // At turn 12 a message for turn 11 goes, while those for 12 and 13 stay.
    if (message.turnCount >= game_.turnCount()) return false;
    GameManager::DebugLogger.Log(
        Format("{0}: Discarded message number: {1}", "ReceiveMovement", message.turnCount));
    return true;
  });
}

void Replay::Check(const Message& message) {
  const std::optional<rules::Action> sent = rules::Decode(message.info);
  std::optional<rules::Action> action = sent;
  if (action) {
    // Seats are renumbered and hidden cards revealed before Fits runs, since it judges the hand
    // and board as they stand here. Reveal also returns false for a hand that is not hidden, so
    // its result is not read.
    action = OnScreen(*action);
    // A card shows as it is played: in a hidden hand it takes the place of its stand-in.
    game_.Reveal(*GameManager::CurrentPlayer(), action->handIndex, message.originalCardIndex);
    if (action->type == Type::DiscardQueen) {
      game_.Reveal(*GameManager::NextPlayer(), action->otherCardIndex, message.takenCardIndex);
    }
  }
  const int nextHandSize = std::ssize(GameManager::NextPlayer()->handCards);
  if (!action || !rules::Fits(*action, message.originalCardIndex,
                              GameManager::CurrentPlayer()->hand(), nextHandSize, game_.board())) {
    Analytics::LogEvent("PelmoraV2Errors_ReceiveWrongIndex");
    game_.RequestResync();
    return;
  }
  GameManager::DebugLogger.Log(Format("{0}: {1} - Received {2} message : {3}", "_ReceiveMovement",
                                      message.turnCount, rules::NameOf(action->type).data(),
                                      ListText(message.info)));
  // The noted action keeps the sender's seat numbers; only the played one has this screen's.
  game_.NotePlayed(*sent, message.originalCardIndex);
  Play(*action);
}

void Replay::Play(const rules::Action& action) {
  // Leaving WaitingForPlayer keeps Update from starting another action while this one runs.
  game_.gameState = GameManager::GameState::WaitingForCard;
  Card* card = GameManager::CurrentPlayer()->handCards[action.handIndex];
  game_.SetActiveCard(card);
  card->SetActivated(action.type != Type::Discard);
  // Whichever action comes next uses up the flag, but only a plain discard shows the notice.
  const bool forcedByTen = std::exchange(pendingTenDiscardNotice, false);

  switch (action.type) {
    case Type::Move:
      card->ThrowCard(true);
      steps_ = StepsOf(action);
      // Pawns walk one after another, so all that will walk are marked before the first sets off.
      for (const Step& step : steps_) step.pawn->aboutToWalk = step.place != rules::IN_BASE;
      return MoveNextPawn();
    case Type::DiscardQueen:
      Start(TakeCard(card, action.otherCardIndex));
      return;
    case Type::Teleport: {
      // Gathered before the loop moves the first pawn.
      const std::vector<Pawn*> victims = Pawn::VictimsOf(action);
      for (const auto [pawn, place] : StepsOf(action)) {
        pawn->Teleport(pawn->ownedBase()->GetGlobalPlaceAt(place), victims);
      }
      if (action.blocks.size() > 1) MatchEvents::NoticeShown.Raise(ActionNotice::Swap);
      break;
    }
    case Type::Discard:
      if (forcedByTen) MatchEvents::NoticeShown.Raise(ActionNotice::Discard);
      break;
    case Type::DiscardFromOpponent:
      GameManager::NextPlayer()->state = PlayerState::Discarding;
      pendingTenDiscardNotice = true;
      break;
    case Type::None:
      break;
  }
  // Move and DiscardQueen have returned by now: their card ends only after the last step or the
  // taken card's throw.
  card->EndActive();
}

// Only the pawns that the action moves. A pawn listed at home was killed within the turn, perhaps
// after a walk of its own that the action does not tell of, so it goes home at once; one listed
// where it stood, as a victim of an older sender's walk, must not be put back there.
std::deque<Replay::Step> Replay::StepsOf(const rules::Action& action) const {
  std::deque<Step> steps;
  for (const auto& [screenSeat, places] : action.blocks) {
    for (Pawn* pawn : game_.bases[screenSeat]->unSortedPawns) {
      const int place = places[pawn->id().index];
      // A pawn at 7 that is listed at 12 gets a step; listed at 7, it gets none.
      if (place != pawn->LocalPlace()) steps.push_back({pawn, place});
    }
  }
  return steps;
}

// Each walk calls back here for the next step, and the call that finds none left ends the card. A
// move without steps therefore ends at once.
void Replay::MoveNextPawn() {
  if (steps_.empty()) return game_.activeCard()->EndActive();
  const auto [pawn, place] = steps_.front();
  steps_.pop_front();
  pawn->aboutToWalk = false;
  pawn->MoveTo(place, Bind([this] { MoveNextPawn(); }));
}

Routine Replay::TakeCard(Card* queen, int otherCardIndex) {
  queen->ThrowCard(true);
  co_await Seconds(Queen::kPickDelay);
  Player* victim = GameManager::NextPlayer();
  victim->state = PlayerState::Skip;
  Card* taken = victim->handCards[otherCardIndex];
  taken->SetActivated(false);
  taken->ThrowCard(true);
  MatchEvents::NoticeShown.Raise(ActionNotice::Discard);
  queen->EndActive();
}
