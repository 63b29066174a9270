// How a card looks and travels: from the deck into a hand, and from there onto the pile.

#include "engine/random.h"
#include "engine/stored_settings.h"
#include "engine/tween.h"
#include "game/cards/card.h"
#include "game/cards/deck.h"
#include "game/game_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_events.h"
#include "game/match_services.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

// Seconds for each half of TurnFaceUp, so a full turn takes 0.4 s.
constexpr double kHalfTurnTime = 0.2;
constexpr double kRaiseTime = 0.3;
constexpr double kRaiseDistance = 36;
constexpr double kPreviewDelay = 0.05;

constexpr double kShowOffTravel = 0.5;
// Counted from the throw, not from the arrival: after 0.5 s of travel the card rests for another
// 0.5 s before it falls.
constexpr double kShowOffTime = 1;
constexpr double kFallTime = 0.4;
constexpr double kPileSpread = 6;
constexpr int kPileTilt = 20;

// The "complex" picture is used only for a card whose options differ between the two rule sets,
// and any setting but 1 overrides both styles with "classic".
QString FaceOf(rules::Card card, bool complex) {
  const bool differsInComplex = rules::OptionsOf(card, true) != rules::OptionsOf(card, false);
  const char* style = complex && differsInComplex ? "complex" : "new";
  if (StoredSettings::GetInt("UseNewCards", 1) != 1) style = "classic";
  return QString("cards/%1_%2_%3").arg(style).arg(static_cast<int>(card.suit)).arg(card.value);
}

const CardbackStats& BackOf(Player& seat) {
  return *Unlockables::Shipped().Find<CardbackStats>(seat.playerData().cardback);
}

// Draws from the shared generator, while Deck::Shuffle seeds one of its own, so this scatter has
// no effect on the order of the cards.
CardPose SomewhereOnThePile() {
  Random& random = Random::Shared();
  const QPointF spot{random.Range(-kPileSpread, kPileSpread),
                     random.Range(-kPileSpread, kPileSpread)};
  return {spot, TableLayout::kPileCardScale, double(random.Range(-kPileTilt, kPileTilt))};
}

}  // namespace

Card::Card(rules::Card face, bool complex)
    : value(face.value),
      type(face.suit),
      steps(face.Steps()),
      faceUpSpirte_(FaceOf(face, complex)) {
  // The placed pose depends on both the pose and the seat, so a change of either has to work it
  // out again.
  connect(this, &Card::poseChanged, this, &Card::Place);
  connect(this, &Card::handSeatChanged, this, &Card::Place);
}

// In a hand, pose() is relative to the seat's resting frame and is converted for the table.
// Outside a hand, where the seat is -1, it is a table pose already.
void Card::Place() {
  const GameManager* game = GameManager::Instance();
  set_placed(handSeat() >= 0 && game ? game->layout()->FromRest(pose()) : pose());
}

// Converts the pose only when the card enters or leaves a hand, so that it stays where it is seen.
// Going from -1 to seat 2 converts to the resting frame; going from seat 2 to seat 0 converts
// nothing. The test needs the old seat, so the new one is set last.
void Card::MoveToHand(int screenSeat) {
  const GameManager* game = GameManager::Instance();
  if (game && (handSeat() >= 0) != (screenSeat >= 0)) {
    const TableLayout& layout = *game->layout();
    set_pose(screenSeat >= 0 ? layout.ToRest(pose()) : layout.FromRest(pose()));
  }
  set_handSeat(screenSeat);
}

// Resets what an interrupted animation may leave behind, such as a turn stopped while the card is
// narrow or a throw whose end would have cleared the deck's flag. The pose stays as it is.
void Card::Cancel() {
  Tween::KillAll(this);
  CancelDelayedCalls();
  deck().throwing = false;
  HighlightOff();
  set_breadth(1);
  set_held(false);
}

void Card::ReturnToDeck() {
  Tween::KillAll(this);
  set_shown(false);
  // Leaves the hand first, so that the pose set next is taken as a table pose.
  MoveToHand(-1);
  set_pose({.scale = TableLayout::kPileCardScale});
}

// The seat's hand must already hold the card, because its index there gives the sorting order. The
// owner is set before the flip, which takes the back's picture from it.
void Card::DealTo(Player* seat) {
  owner_ = seat;
  steps = face().Steps();
  MoveToHand(seat->localIndex);
  // The first card lies on the right, and each covers the blank edge of the next.
  set_sortingOrder(rules::kLargestHand - seat->IndexOf(this));
  set_held(false);
  set_greyed(false);
  set_touchable(true);
  Flip(CardSide::Down);
}

// CardSide::None turns the card over from whichever side it shows. Only the back needs an owner;
// the front can be shown without one.
void Card::Flip(CardSide side) {
  const bool up = side == CardSide::None ? picture() != faceUpSpirte_ : side == CardSide::Up;
  set_picture(up ? faceUpSpirte_ : BackOf(*owner_).image);
}

// Swaps the picture while the breadth is 0, so the change itself is never seen.
void Card::TurnFaceUp() {
  Tween::Sequence(this)
      .Append(Tween::To(breadth_property(), 0, kHalfTurnTime).Easing(Ease::InQuart))
      .AppendCallback([this] { Flip(CardSide::Up); })
      .Append(Tween::To(breadth_property(), 1, kHalfTurnTime).Easing(Ease::OutQuart));
}

void Card::HighlightOn() {
  const CardbackStats& back = BackOf(*owner_);
  set_highlighted(true);
  set_highlightEffect(owner_->mine() ? back.highLight : back.highLightSmall);
  set_discardMark(owner_->state == PlayerState::Discarding);
  if (discardMark()) set_greyed(false);
}

void Card::HighlightOff() {
  set_highlighted(false);
  set_highlightEffect({});
  set_discardMark(false);
  set_arrow(false);
}

bool Card::selected() const { return owner_ && owner_->selectedCard == this; }

void Card::ToggleSelect(bool playable) {
  if (selected()) {
    DeSelect(true);
  } else {
    Select(playable);
  }
}

// The new selection is stored before ReturnToRest, because RestAt asks selected() whether to raise
// the card. The previous card is told not to hide the hint, since this card's info takes its
// place.
void Card::Select(bool playable) {
  if (owner_->selectedCard) owner_->selectedCard->DeSelect(false);
  owner_->selectedCard = this;
  ReturnToRest();
  set_arrow(playable);
  MatchEvents::CardInfoShown.Raise(this);
  After(kPreviewDelay, [this] {
    // The selection may have changed during the delay, so it is checked again.
    if (selected()) GameManager::Instance()->preview()->ShowTrail(this);
  });
}

void Card::DeSelect(bool hideHint) {
  if (!selected()) return;
  GameManager::Instance()->preview()->ClearTrail();
  owner_->selectedCard = nullptr;
  ReturnToRest();
  set_arrow(false);
  if (hideHint) MatchEvents::CardInfoHidden.Raise();
}

// Keeps the unraised pose, so that ReturnToRest can raise or lower the card from the same base
// however often it is selected. A hidden card with a delay appears only when its movement starts.
void Card::RestAt(const CardPose& pose, double seconds, double delay) {
  restPose_ = pose;
  Tween::To(pose_property(), selected() ? pose.Raised(kRaiseDistance) : pose, seconds)
      .Easing(Ease::OutQuint)
      .Delay(delay)
      .OnStart([this] { set_shown(true); });
}

void Card::SettleAt(const CardPose& pose) {
  restPose_ = pose;
  // A movement still running would overwrite the pose set next.
  Tween::Kill(pose_property());
  set_pose(selected() ? pose.Raised(kRaiseDistance) : pose);
  set_shown(true);
}

// Takes a position on the table, so it starts from the placed pose, changes only the position and
// converts the result back for a card in a hand. The resting pose is untouched, and ReturnToRest
// can bring the card home.
void Card::DragTo(QPointF position) {
  Tween::Kill(pose_property());
  CardPose onTable = placed();
  onTable.position = position;
  set_pose(handSeat() >= 0 ? GameManager::Instance()->layout()->ToRest(onTable) : onTable);
}

void Card::ReturnToRest() { RestAt(restPose_, kRaiseTime, 0); }

void Card::ThrowCard(bool reArrange) {
  if (!IsInHand()) return;
  if (owner_->selectedCard) owner_->selectedCard->DeSelect(true);
  std::erase(owner_->handCards, this);
  if (reArrange) owner_->ReArrangeCards(false, false);
  // Stops all of the card's tweens, including the one DeSelect may just have started, so it must
  // run before the throw's own begin.
  LeaveHand();
  MatchSounds::Play(MatchSounds::ThrowCard);

  // Stays true until the card lands: 1.4 s when it is shown off first, 0.4 s otherwise.
  deck().throwing = true;
  if (reArrange) {
    set_held(true);
    set_greyed(!activated_);
    Tween::To(pose_property(), {.scale = TableLayout::kShownOffCardScale}, kShowOffTravel);
  }
  Tween::To(pose_property(), SomewhereOnThePile(), kFallTime)
      .Delay(reArrange ? kShowOffTime : 0)
      .OnStart([this] { set_held(false); })
      .OnComplete([deck = Weak<Deck>(&deck())] {
        if (deck) deck->throwing = false;
      });
}

// Puts the card down at once, without sound or movement, and leaves the owner's handCards and the
// deck's throwing flag alone.
void Card::LayOnPile() {
  LeaveHand();
  set_greyed(false);
  set_pose(SomewhereOnThePile());
}

void Card::LeaveHand() {
  Tween::KillAll(this);
  HighlightOff();
  Flip(CardSide::Up);
  set_breadth(1);
  set_shown(true);
  MoveToHand(-1);
  set_touchable(false);
  // The counter is shared by the whole game and only goes up here, so each later card lies above
  // the earlier ones.
  set_sortingOrder(GameManager::Instance()->nextDiscardSortingOrder++);
}
