#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "game/rules/card.h"

class Card;

// Owns the 52 cards, their draw order and how far it has been drawn. Offline the order comes from
// a seed; in a room it is the server's.
class Deck : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  Q_PROPERTY(QVariantList cards READ CardsForView CONSTANT)

 public:
  // The cards of a match under the complex rules, or the basic ones.
  explicit Deck(bool complex);

  void Shuffle(int seed);
  // Null, with an error logged, when no card is left.
  Card* Draw();
  // Whether there are cards to draw, now that an empty deck has taken any order the room announced.
  bool Refill();

  // The room has shuffled. The new order waits until the cards of the old one have been dealt,
  // since this device may still be replaying an earlier deal.
  void SyncWithOnlineDeck();
  // Takes the room's order now, with all 52 to be drawn.
  void DoSyncWithOnlineDeck();
  // The room shows the order of the cards that it has dealt only, and of those only the ones in
  // this seat's hand or out of all hands. Before a deal this puts those that the deal draws where
  // the room's deck has them, as long as it is still the shuffle that this device deals from;
  // otherwise the check of the next move finds the table out of step. The other seats are dealt
  // cards that stand in for theirs.
  void TakeDealtFromRoom();
  // Draws until `left` cards remain, and returns those drawn in the deck's order.
  std::vector<Card*> DrawDownTo(int left);

  std::vector<Card*> originalCards;  // By deck index.
  std::vector<Card*> cards;          // In draw order.
  int index = 0;                     // Cards still to be drawn; the next one is at `index - 1`.
  bool throwing = false;             // One of its cards is on its way to the pile.

 private:
  QVariantList CardsForView() const;
  Routine AwaitRoomOrder();
  void Arrange(const rules::DeckOrder& order);

  std::optional<rules::DeckOrder> announced_;
};
