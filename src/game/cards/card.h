#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "game/rules/card_rules.h"
#include "game/rules/legal_moves.h"
#include "game/table/card_pose.h"

class Deck;
class Pawn;
class Player;

// One of the 52 cards on the table: how it is played out, and how it looks in a hand and on the
// pile. This class plays the plain cards, which walk one pawn; the others derive from it.
class Card : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The deck makes the cards")
  VIEW_STATE(bool, shown)
  VIEW_STATE(QString, picture)
  VIEW_STATE(CardPose, pose)      // In a hand, as though the camera were at rest.
  VIEW_STATE(CardPose, placed)    // Where it shows on the table, camera included.
  VIEW_STATE(double, breadth, 1)  // Falls to 0 and back as the card turns over.
  VIEW_STATE(int, handSeat, -1)   // The screen seat of the hand that holds it.
  VIEW_STATE(int, sortingOrder)   // Among the cards of its hand, or of the pile.
  VIEW_STATE(bool, held)          // Above all others: under a finger, or being shown off.
  VIEW_STATE(bool, greyed)
  VIEW_STATE(bool, touchable)
  VIEW_STATE(bool, highlighted)
  VIEW_STATE(QString, highlightEffect)  // The card back's particles, in place of the plain glow.
  VIEW_STATE(bool, discardMark)
  VIEW_STATE(bool, arrow)

 public:
  using Type = rules::Suit;
  enum class CardSide { None, Up, Down };

  // `complex`: of a match under the complex rules, whose faces show the cards that play otherwise.
  Card(rules::Card face, bool complex);

  rules::Card face() const { return {value, type}; }
  Player* owner() const { return owner_; }
  bool IsInHand() const;
  const QString& faceUpSpirte() const { return faceUpSpirte_; }
  bool Swaps() const { return Does(rules::Option::Kind::Swap); }

  // The ways that the rules let the owner play the card now.
  std::vector<rules::Choice> Choices() const;
  // Whether the card can do anything now. A card with options also rebuilds its owner's list.
  virtual bool CanActivate();
  // Plays the card; one that can do nothing is thrown away. Handed `plan`, one of `Choices()`, the
  // card plays that out, making each pick itself when `PlayOn` is called.
  void StartActivate(std::optional<rules::Choice> plan = std::nullopt);
  // From here on the card plays out `plan`, one of `OpenChoices()`: a bot or the time-out takes
  // over a turn that touches began.
  void FollowPlan(const rules::Choice& plan);
  bool HasPlan() const { return plan_.has_value(); }
  // Makes the pick that the plan has for the owner's open question, once the table is at rest, as
  // a player would; false when there is nothing to answer yet. The bot and the time-out call it
  // whenever they could act.
  bool PlayOn();
  // The ways to play the card that the picks made so far leave open: touches narrow them down to
  // the one that is played.
  std::vector<rules::Choice> OpenChoices() const;
  // What the card has been played as, seats counted as on the screen: the way that the picks
  // have settled, or a throw without effect.
  rules::Action Played() const;
  // Ends the active card and the turn. Harmless when no card is active.
  void EndActive();
  // A card that is not activated goes out as a discard.
  void SetActivated(bool activated);
  // Stops whatever the card is doing.
  virtual void Cancel();

  // In a hand.
  void DealTo(Player* seat);
  void Flip(CardSide side);
  void TurnFaceUp();
  void HighlightOn();
  void HighlightOff();
  // Keeps the plain glow only.
  void StopCardEffect() { set_highlightEffect({}); }
  void ToggleSelect(bool playable);
  void DeSelect(bool hideHint);
  bool selected() const;

  // Where it lies.
  const CardPose& restPose() const { return restPose_; }
  void RestAt(const CardPose& pose, double seconds, double delay);
  void SettleAt(const CardPose& pose);
  // To a point on the table as the camera now shows it.
  void DragTo(QPointF position);
  // After the camera has moved.
  void Place();
  void ReturnToRest();
  // With `reArrange` the card is shown off in the middle first, and its hand closes up.
  void ThrowCard(bool reArrange);
  void LayOnPile();
  void ReturnToDeck();

  const int value;
  const Type type;
  int steps;  // Of the walk being played; an Ace and a Seven change it.
  double lastTapTime = -1;

 protected:
  virtual void Activate();

  // What has been picked of the card's ways to play.
  struct Picks {
    std::optional<int> slot;
    std::vector<rules::PawnId> pawns;  // The first, then the second.
    std::optional<int> share;          // Of a Seven's first pawn.
    std::optional<int> otherCard;      // Taken from the next seat's hand.
  };

  bool Does(rules::Option::Kind kind) const;
  // The ways to play the card as they stood when it was played; the picks offer only these.
  const std::vector<rules::Choice>& choices() const { return choices_; }
  Picks& picks() { return picks_; }
  // The pawns that the next pick may take, each once: the first pawns of the open ways, or once
  // that is picked, the pawns that may follow it or that it may swap with.
  std::vector<Pawn*> NextPawns() const;
  // The owner picks one of `pawns` for `picked`; a lone pawn is taken at once.
  void PickOneOf(std::vector<Pawn*> pawns, std::function<void(Pawn*)> picked);
  // Answers the owner's open question as `plan` does.
  virtual void AnswerFromPlan(const rules::Choice& plan);
  // Walks one of `pawns` by `distance` and ends the card.
  void WalkOneOf(std::vector<Pawn*> pawns, int distance);
  void MoveSelectedPawn(Pawn* pawn);

 private:
  Deck& deck() const;  // Which holds it from the table's start to its end.
  void Select(bool playable);
  void LeaveHand();
  // Into a hand or out of one, keeping the card where it shows.
  void MoveToHand(int screenSeat);
  // The owner is asked something, and a player could answer now.
  bool IsAsked() const;

  // What `Choices` was last asked about, and its answer: a turn asks it several times.
  struct ChoicesAsked {
    rules::Board board;
    int seat = 0;
    int handIndex = 0;
    int nextHandSize = 0;
    bool complex = false;

    bool operator==(const ChoicesAsked&) const = default;
  };
  mutable std::optional<std::pair<ChoicesAsked, std::vector<rules::Choice>>> lastChoices_;

  Weak<Player> owner_;
  QString faceUpSpirte_;
  CardPose restPose_;
  bool activated_ = false;
  std::vector<rules::Choice> choices_;
  Picks picks_;
  std::optional<rules::Choice> plan_;
};
