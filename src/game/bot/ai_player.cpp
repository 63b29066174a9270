#include "game/bot/ai_player.h"

#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_statics.h"
#include "game/rules/turn_choice.h"
#include "game/seats/player.h"

namespace {

constexpr double EmptyHandGrace = 1.0;

void LogError(const QString& line) { VlDebugLogger::General().LogError(line); }

// What a seat sees as it decides, kept together for the references between them.
struct Sight {
  explicit Sight(const Player& player)
      : board(GameManager::Instance()->board()),
        hand(player.hand()),
        decision(player.DecisionOn(board, hand)),
        turn(decision, GameManager::Instance()->turnCount()) {}

  const rules::Board board;
  const rules::Hand hand;
  const rules::Decision decision;
  const rules::TurnChoice turn;
};

// The card in play makes its next pick; a turn that touches began is first given a plan, of the
// ways that they left open.
void PlayOn(Card& card, const auto& plan) {
  if (!card.HasPlan()) {
    if (const std::optional<rules::Choice> chosen = plan()) card.FollowPlan(*chosen);
  }
  card.PlayOn();
}

// The card of the chosen way, which then plays it out; with none, the card that `thrown` names.
void Play(Player& player, const std::optional<rules::Choice>& plan, const auto& thrown) {
  if (plan) return player.ActivateCard(plan->action.handIndex, *plan);
  if (!player.handCards.empty()) player.ActivateCard(thrown());
}

}  // namespace

void AIPlayer::Tick() {
  if (EndTurnIfHandIsEmpty(player_)) return;
  if (Card* card = GameManager::Instance()->activeCard()) {
    return PlayOn(*card,
                  [&] { return Sight(player_).turn.BestOf(card->OpenChoices(), card->face()); });
  }
  const Sight sight(player_);

  switch (player_.state) {
    case PlayerState::Waiting:
    case PlayerState::Playing:
      return Play(player_, sight.turn.Best(), [&] { return sight.turn.Worst(); });
    case PlayerState::Discarding:
      return player_.DiscardCard(sight.turn.Worst());
    default:
      return DefaultAI(player_);
  }
}

bool AIPlayer::EndTurnIfHandIsEmpty(Player& player) {
  // A last card that is still being played out ends the turn itself.
  std::optional<double>& since = player.emptyHandSince;
  if (!player.handCards.empty() || GameManager::Instance()->activeCard()) {
    since.reset();
    return false;
  }
  if (!since) since = Clock::Time();
  if (Clock::Time() - *since < EmptyHandGrace) return false;

  since.reset();
  LogError(
      Format("{0}:{1}: bot's turn stuck with no cards, ending it [index={2} state={3} myTurn={4} "
             "cardActive={5}]",
             "AIPlayer", "EndTurnIfHandIsEmpty", player.playerIndex,
             rules::NameOf(player.state).data(), player.myTurn, "null"));
  player.EndTurn();
  return true;
}

void AIPlayer::DefaultAI(Player& player) {
  if (EndTurnIfHandIsEmpty(player)) return;
  if (Card* card = GameManager::Instance()->activeCard()) {
    return PlayOn(*card, [&] { return Sight(player).turn.FirstOf(card->OpenChoices()); });
  }
  const Sight sight(player);

  switch (player.state) {
    case PlayerState::Waiting:
    case PlayerState::Playing:
      return Play(player, sight.turn.First(), [] { return 0; });
    case PlayerState::Discarding:
      return player.DiscardCard(0);
    default:
      if (!GameManager::Instance()->RequestResync()) return;
      LogError(Format("{0}:{1}: Unhandled state {2} for player index {3} - requesting resync",
                      "AIPlayer", "DefaultAI", rules::NameOf(player.state).data(),
                      player.playerIndex));
  }
}
