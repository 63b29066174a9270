#include "game/bot/ai_player.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/pawn.h"
#include "game/bot/bot_scores.h"
#include "game/cards/j_card.h"
#include "game/cards/queen.h"
#include "game/cards/seven.h"
#include "game/game_manager.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

constexpr double EmptyHandGrace = 1.0;
constexpr int kUnavailable = -100;

void LogError(const QString& line) { MatchStatics::GeneralDebugLogger().LogError(line); }

// The first of equals; -1 for none.
int GetLargestIndex(const std::vector<int>& scores) {
  return scores.empty() ? -1 : static_cast<int>(std::ranges::max_element(scores) - scores.begin());
}

// The best score among `pawns`; 0 with none.
int Highest(const std::vector<Pawn*>& pawns, const auto& score) {
  std::optional<int> best;
  for (const Pawn* pawn : pawns) best = std::max(best, std::optional(score(pawn->id())));
  return best.value_or(0);
}

// Picking a Jack's first pawn again would only take the pick back.
std::vector<Pawn*> PawnsWorthPicking(const Player& player) {
  std::vector<Pawn*> pawns = player.SelectablePawns();
  if (const auto* jack = GameManager::Instance()->ActiveCardAs<J_Card>()) {
    std::erase(pawns, jack->pawn1());
  }
  return pawns;
}

// The card of the first listed action: the first that can play, or else the first to throw.
void PlayFirstCardThatWorks(Player& player) {
  const std::vector<rules::Action> legal = player.LegalActions();
  if (!legal.empty()) player.ActivateCard(legal.front().handIndex);
}

void TakeSomeCardOfNextSeat() {
  const std::vector<Card*>& hand = GameManager::NextPlayer()->handCards;
  if (hand.empty()) return;
  Card* taken = hand[GameManager::Instance()->turnCount() % hand.size()];
  if (auto* queen = GameManager::Instance()->ActiveCardAs<Queen>()) queen->Take(taken);
}

}  // namespace

void AIPlayer::Tick() {
  if (EndTurnIfHandIsEmpty(player_)) return;
  if (player_.IsChoosingOption()) return ChooseOption();
  switch (player_.state) {
    case PlayerState::Waiting:
    case PlayerState::Playing:
      return PlayCard();
    case PlayerState::SelectingPawn:
      return PickPawn();
    case PlayerState::Discarding:
      return player_.DiscardCard(GetWorstOption(AssignHandCardScores()));
    default:
      return DefaultAI(player_);
  }
}

bool AIPlayer::EndTurnIfHandIsEmpty(Player& player) {
  // A last card that is still being played out ends the turn itself.
  if (!player.handCards.empty() || GameManager::Instance()->activeCard()) {
    ForgetEmptyHand();
    return false;
  }
  if (!emptyHandSince_) emptyHandSince_ = Clock::Time();
  if (Clock::Time() - *emptyHandSince_ < EmptyHandGrace) return false;

  ForgetEmptyHand();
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
  if (player.IsChoosingOption()) {
    const auto& options = player.cardOptions;
    const auto first = std::ranges::find_if(options, &CallBack::operator bool);
    return player.PunSelectOption(static_cast<int>(first - options.begin()));
  }
  switch (player.state) {
    case PlayerState::Waiting:
    case PlayerState::Playing:
      return PlayFirstCardThatWorks(player);
    case PlayerState::SelectingPawn:
      if (const auto pawns = PawnsWorthPicking(player); !pawns.empty()) player.Pick(pawns.front());
      return;
    case PlayerState::Discarding:
      return player.DiscardCard(0);
    case PlayerState::DiscardFromOther:
      return TakeSomeCardOfNextSeat();
    default:
      if (!GameManager::Instance()->RequestResync()) return;
      LogError(Format("{0}:{1}: Unhandled state {2} for player index {3} - requesting resync",
                      "AIPlayer", "DefaultAI", rules::NameOf(player.state).data(),
                      player.playerIndex));
  }
}

BotScores AIPlayer::Scores() const {
  return {GameManager::Instance()->board(), player_.localIndex};
}

std::vector<int> AIPlayer::AssignHandCardScores() const {
  const BotScores scores = Scores();
  std::vector<int> cardScores;
  for (const Card* card : player_.handCards) cardScores.push_back(CardScore(*card, scores));
  return cardScores;
}

int AIPlayer::CardScore(const Card& card, const BotScores& scores) const {
  // Cards with a choice are kept back until nothing else is worth playing.
  constexpr int kKeptBack = 1;
  switch (card.value) {
    case rules::kAce:
    case rules::kTen:
      return kKeptBack;
    case rules::kKing:
      return GameManager::Instance()->setup().complex ? kKeptBack : scores.ActivateScore() + 1;
    case rules::kFour:
      return scores.FourScore();
    case rules::kSeven:
      return scores.SevenScore();
    case rules::kFive:
      return Highest(Pawn::GetAllNotReachedPawns(), [&](auto id) { return scores.FiveScore(id); });
    case rules::kJack: {
      // The bot weighs the pawns that the card's first pick could take.
      std::vector<Pawn*> pawns = Pawn::GetAllNotReachedPawns();
      const std::vector<rules::Choice> choices = card.Choices();
      std::erase_if(pawns, [&](const Pawn* pawn) {
        return std::ranges::find(choices, std::optional(pawn->id()), &rules::Choice::first) ==
               choices.end();
      });
      return Highest(pawns, [&](auto id) { return scores.SwitchingScore(id); });
    }
    default:
      return scores.MoveScore(card.value) + card.value;
  }
}

// The best card that can be played; -1 when none can.
int AIPlayer::GetBestOption(const std::vector<int>& cardScores) const {
  if (cardScores.empty()) {
    LogError("AIPlayer:GetBestOption: Trying to play a card and there are none");
    return -1;
  }
  int best = -1;
  for (int i = 0; i < std::ssize(cardScores); ++i) {
    if (player_.handCards[i]->CanActivate() && (best < 0 || cardScores[i] > cardScores[best])) {
      best = i;
    }
  }
  return best;
}

int AIPlayer::GetWorstOption(const std::vector<int>& cardScores) const {
  if (cardScores.empty()) {
    LogError("AIPlayer:GetWorstOption: Trying to discard/skip a card and there are none");
    return -1;
  }
  return static_cast<int>(std::ranges::min_element(cardScores) - cardScores.begin());
}

void AIPlayer::PlayCard() {
  const std::vector<int> cardScores = AssignHandCardScores();
  const int best = GetBestOption(cardScores);
  player_.ActivateCard(best >= 0 ? best : GetWorstOption(cardScores));
}

void AIPlayer::PickPawn() {
  const std::vector<Pawn*> pawns = PawnsWorthPicking(player_);
  if (pawns.empty()) return;

  const BotScores scores = Scores();
  const Card& card = *GameManager::Instance()->activeCard();
  const auto score = [&](const Pawn* pawn) {
    if (card.value == rules::kJack) return scores.SwitchingScore(pawn->id());
    if (card.value == rules::kFive) return scores.FiveScore(pawn->id());
    return card.value == rules::kSeven ? 0 : scores.PawnScore(pawn->id(), card.steps);
  };
  // A red Jack that walks may take a pawn in its lane, which a swap does not score: such a pawn
  // neither beats another nor is beaten.
  const auto scored = [&](const Pawn* pawn) {
    return card.value != rules::kJack || !pawn->pawnPlace().reached;
  };
  const Pawn* best = pawns.front();
  for (const Pawn* pawn : pawns) {
    if (scored(best) && scored(pawn) && score(pawn) > score(best)) best = pawn;
  }
  player_.Pick(best);
}

void AIPlayer::ChooseOption() {
  std::vector<int> scores = AssignSelectOptionScores();
  scores.resize(player_.cardOptions.size(), kUnavailable);
  for (std::size_t slot = 0; slot < scores.size(); ++slot) {
    if (!player_.cardOptions[slot]) scores[slot] = kUnavailable;
  }
  const int best = GetLargestIndex(scores);
  if (best >= 0 && player_.cardOptions[best]) return player_.PunSelectOption(best);
  DefaultAI(player_);
  LogError("AIPlayer:Tick: Something went wrong with the AI, option not found for ACE");
}

std::vector<int> AIPlayer::AssignSelectOptionScores() const {
  const BotScores scores = Scores();
  switch (player_.state) {
    case PlayerState::SelectWhatToDoWithAce:
      if (GameManager::Instance()->setup().complex)
        return {scores.MoveScore(1), scores.ActivateScore() + 1};
      return {scores.MoveScore(1), scores.MoveScore(11) + 5, scores.ActivateScore()};
    case PlayerState::SelectWhatToDoWithTen:
      return {scores.MoveScore(rules::kTen), 5};
    case PlayerState::SelectWhatToDoWithKing:
      return {scores.ActivateScore(), 40};
    default:
      return SevenOptionScores();
  }
}

std::vector<int> AIPlayer::SevenOptionScores() const {
  const BotScores scores = Scores();
  const auto* seven = GameManager::Instance()->ActiveCardAs<Seven>();
  if (!seven) return {};
  const rules::PawnId pawn = seven->selectedPawn();
  std::vector<int> amounts;
  for (int steps = 1; steps <= rules::kSeven; ++steps) {
    amounts.push_back(scores.PawnScore(pawn, steps) + steps);
  }
  return amounts;
}
