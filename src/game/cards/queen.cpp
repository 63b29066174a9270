/*
 * Plays a Queen as an ordinary card through Card::Activate, or takes a card from the next seat
 * when TakeCard applies. In that case the next seat is set to skip, its hand is spread out, and a
 * delayed call opens the pick by setting the owner to DiscardFromOther. Take works only in that
 * state and leaves it before throwing the card, so a second pick is refused.
 */
#include "game/cards/queen.h"

#include <algorithm>

#include "engine/tween.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/seats/player.h"

namespace {

constexpr double kFanOutTime = 0.4;
// With this delay the fan ends 0.9 s after the start, later than the pick opens at 0.6 s; without
// it, for an AI owner, the fan ends at 0.4 s.
constexpr double kFanOutDelay = 0.5;

}  // namespace

void Queen::Activate() {
  if (!Does(rules::Option::Kind::TakeCard)) return Card::Activate();
  Player* victim = GameManager::NextPlayer();
  victim->state = PlayerState::Skip;
  FanOut(*victim);
  After(kPickDelay, [this] { StartSelecting(); });
}

void Queen::FanOut(const Player& victim) const {
  const TableLayout& layout = *GameManager::Instance()->layout();
  const int count = std::ssize(victim.handCards);
  for (int i = 0; i < count; ++i) {
    Card* card = victim.handCards[i];
    // Moves the pose directly, not through RestAt, so the card keeps its resting pose in the hand.
    Tween::To(card->pose_property(), layout.FannedPose(victim.localIndex, i, count), kFanOutTime)
        .Easing(Ease::OutQuint)
        .Delay(owner()->controlledByAI() ? 0 : kFanOutDelay);
    // Each of them may be taken.
    card->HighlightOn();
    card->StopCardEffect();
  }
}

void Queen::StartSelecting() {
  if (owner()->mine()) {
    MatchEvents::DiscardPromptShown.Raise(true, 0);
    GameManager::Instance()->shade()->ShowDarkOverlay(TableShade::IsolationType::OthersCards);
  }
  owner()->state = PlayerState::DiscardFromOther;
}

void Queen::AnswerFromPlan(const rules::Choice& plan) {
  if (owner()->state != PlayerState::DiscardFromOther) return Card::AnswerFromPlan(plan);
  const std::vector<Card*>& hand = GameManager::NextPlayer()->handCards;
  // An index beyond the hand is ignored, and the pick stays open.
  if (plan.action.otherCardIndex < std::ssize(hand)) Take(hand[plan.action.otherCardIndex]);
}

bool Queen::Take(Card* card) {
  // Read before the throw, which removes the card from the hand and would lose its index.
  const int handIndex = GameManager::NextPlayer()->IndexOf(card);
  const bool listed = std::ranges::any_of(choices(), [&](const rules::Choice& choice) {
    return choice.action.type == rules::MovementMessageType::DiscardQueen &&
           choice.action.otherCardIndex == handIndex;
  });
  if (owner()->state != PlayerState::DiscardFromOther || !listed) return false;
  owner()->state = PlayerState::Waiting;

  picks().otherCard = handIndex;
  card->SetActivated(false);
  card->ThrowCard(true);
  if (GameManager::NextPlayer()->HandHidden()) {
    GameManager::Instance()->NoteTakenFromHiddenHand(card);
  }
  MatchEvents::NoticeShown.Raise(ActionNotice::Discard);
  EndActive();
  return true;
}
