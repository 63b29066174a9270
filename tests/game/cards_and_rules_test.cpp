#include "game/cards/card.h"
#include "game/rules/card_rules.h"
#include "game/rules/legal_moves.h"
#include "tests/game/match_test.h"
#include "tests/game/rules/reached_positions.h"

namespace {

using CardsAndRules = MatchTest;

// The same position with every seat turned so that `seat` sits on seat 0.
rules::Board Turned(const rules::Board& board, int seat) {
  rules::Board turned;
  for (int other = 0; other < rules::kSeats; ++other) {
    turned.places[(other - seat + rules::kSeats) % rules::kSeats] = board.places[other];
  }
  return turned;
}

// A card that the table shows as playable is one that the rules list actions of, and the other
// way round, in positions that self-play reaches.
TEST_F(CardsAndRules, AgreeOnWhichCardsCanPlay) {
  for (const rules::Reached& reached : rules::kReached) {
    const rules::Card card{reached.card / 10, static_cast<rules::Suit>(reached.card % 10)};
    rules::Table table = rules::Table::Opening(reached.complex, false);
    table.turnCount = 40;
    table.board = Turned(reached.board, reached.seat);
    table.hands[0] = {card};
    for (int index = 0; std::ssize(table.hands[1]) < reached.nextHandSize; ++index) {
      if (index != card.DeckIndex()) table.hands[1].push_back(rules::Card::AtDeckIndex(index));
    }
    table.states[0] = PlayerState::Playing;
    // A dead hand is thrown before anybody decides.
    if (!rules::CanStillBeUseful(table.board, 0, table.hands[0], table.complex)) continue;
    Join(0, table);
    Resync();
    ASSERT_TRUE(CatchUp()) << reached.what;

    const rules::Board board = game->board();
    ASSERT_EQ(board, table.board) << reached.what;
    const rules::Decision decision{.board = board,
                                   .seat = 0,
                                   .hand = table.hands[0],
                                   .nextHandSize = reached.nextHandSize,
                                   .complex = reached.complex};
    EXPECT_EQ(seat(0).handCards.at(0)->CanActivate(), !rules::CardActions(decision, 0).empty())
        << reached.what << ", card " << reached.card;
  }
}

}  // namespace
