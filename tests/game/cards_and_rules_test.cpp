#include "game/cards/card.h"
#include "game/rules/card_rules.h"
#include "game/rules/legal_moves.h"
#include "tests/game/match_test.h"
#include "tests/game/rules/reached_positions.h"

namespace {

// The same position with every seat turned so that `seat` sits on seat 0.
rules::Board Turned(const rules::Board& board, int seat) {
  rules::Board turned;
  for (int other = 0; other < rules::kSeats; ++other) {
    turned.places[(other - seat + rules::kSeats) % rules::kSeats] = board.places[other];
  }
  return turned;
}

class CardsAndRules : public MatchTest {
 protected:
  // Opens the reached position with seat 0 on turn, holding the position's card; false for a
  // hand that is thrown whole before anybody decides.
  bool OpenAt(const rules::Reached& reached, rules::Card card);
};

bool CardsAndRules::OpenAt(const rules::Reached& reached, rules::Card card) {
  rules::Table table = rules::Table::Opening(reached.complex, false);
  table.turnCount = 40;
  table.board = Turned(reached.board, reached.seat);
  table.hands[0] = {card};
  for (int index = 0; std::ssize(table.hands[1]) < reached.nextHandSize; ++index) {
    if (index != card.DeckIndex()) table.hands[1].push_back(rules::Card::AtDeckIndex(index));
  }
  table.states[0] = PlayerState::Playing;
  DealHands(table);
  if (!rules::CanStillBeUseful(table.board, 0, table.hands[0], table.complex)) return false;
  Join(0, table);
  Resync();
  return CatchUp();
}

rules::Card CardOf(const rules::Reached& reached) {
  return {reached.card / 10, static_cast<rules::Suit>(reached.card % 10)};
}

rules::Decision DecisionAt(const rules::Board& board, const rules::Reached& reached,
                           const rules::Hand& hand) {
  return {.board = board,
          .seat = 0,
          .hand = hand,
          .nextHandSize = reached.nextHandSize,
          .complex = reached.complex};
}

// A card that the table shows as playable is one that the rules list actions of, and the other
// way round, in positions that self-play reaches.
TEST_F(CardsAndRules, AgreeOnWhichCardsCanPlay) {
  for (const rules::Reached& reached : rules::kReached) {
    const rules::Card card = CardOf(reached);
    if (!OpenAt(reached, card)) continue;

    const rules::Board board = game->board();
    ASSERT_EQ(board, Turned(reached.board, reached.seat)) << reached.what;
    const rules::Hand hand{card};
    EXPECT_EQ(seat(0).handCards.at(0)->CanActivate(),
              !rules::CardActions(DecisionAt(board, reached, hand), 0).empty())
        << reached.what << ", card " << reached.card;
  }
}

// Handed any of the ways that the rules list, the card plays out just that, and not the way that
// the time-out would pick: the room accepts the turn, and its table is the one that the listed
// action leaves.
TEST_F(CardsAndRules, HousePlayOutEveryListedWayTheyAreHanded) {
  for (const rules::Reached& reached : rules::kReached) {
    const rules::Card card = CardOf(reached);
    if (!OpenAt(reached, card)) continue;
    const rules::Board board = game->board();
    const rules::Hand hand{card};
    const std::vector<rules::Choice> choices =
        rules::CardChoices(DecisionAt(board, reached, hand), 0);

    for (const rules::Choice& choice : choices) {
      const std::string what =
          std::string(reached.what) + ", card " + std::to_string(reached.card) + ", slot " +
          std::to_string(choice.slot) + ", share " + std::to_string(choice.share);
      ASSERT_TRUE(OpenAt(reached, card)) << what;
      seat(0).ActivateCard(0, choice);
      // The card makes its picks when the time-out would act.
      outOfTime = true;
      ASSERT_TRUE(RunUntil([&] { return !room->turns.empty(); })) << what;
      outOfTime = false;
      ASSERT_TRUE(Agrees()) << what;
      EXPECT_EQ(room->table.board, rules::AfterAction(board, choice.action, card)) << what;
    }
  }
}

}  // namespace
