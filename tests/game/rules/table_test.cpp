/*
 * Sets up a rules table by hand, gives Play an encoded action list with the deck index of the
 * card, and compares the board, hands, states and turn count that result. Play checks a list and
 * applies it; Advance then moves the turn on, and takes a function that makes its random picks.
 * The turn arithmetic and the encoding of the lists are checked by themselves first. No scene,
 * player or network takes part.
 */
#include "game/rules/table.h"

#include <gtest/gtest.h>

#include "tests/game/rules/actions.h"
#include "tests/game/rules/boards.h"

namespace rules {
namespace {

using List = std::vector<int>;

// Picks the last of `bound` choices, whatever the bound. The dead-hand test relies on this for a
// deck that is dealt in its original order.
int Unshuffled(int bound) { return bound - 1; }

// Seat 0 is to play `card`, and seat 1 holds two cards.
Table TableFor(Card card, const Board& board) {
  Table table = Table::Opening(true, false);
  // Turn 12 is seat 0's and lies in the first deal, which ends at 16.
  table.turnCount = 12;
  table.deckIndex = 36;
  table.hands = {Hand{card}, Hand{{2}, {3}}, {}, {}};
  table.states[0] = PlayerState::Playing;
  table.board = board;
  return table;
}

// A cycle is 52 turns, and each one shifts the seats by one: 52 is a multiple of four, yet turn 52
// is seat 1's, and after four cycles turn 208 is back at seat 0.
TEST(Turns, EachCycleOpensOneSeatFurtherAndHasThreeDeals) {
  for (const auto [turn, seat] : {std::pair{-1, 0}, {3, 3}, {52, 1}, {55, 0}, {156, 3}, {208, 0}}) {
    EXPECT_EQ(SeatOnTurn(turn), seat) << turn;
  }
  // The result is the first boundary at or after the turn. Boundaries lie 0, 16 and 32 turns into
  // a cycle: turn 69 is 17 into the second, so it gets 52 + 32 = 84, and turn 33 is past the last
  // of its cycle and gets 52.
  for (const auto [turn, deal] : {std::pair{0, 0}, {4, 16}, {16, 16}, {69, 84}, {33, 52}}) {
    EXPECT_EQ(DealBoundary(turn), deal) << turn;
  }
  EXPECT_EQ(DealSize(16), 4);
  EXPECT_EQ(DealSize(84), 5);
}

TEST(ActionList, SurvivesTheRoundTrip) {
  // A list is a hand index, a move type, and one or two blocks of a seat with its four places.
  // Type 5 puts an index into the next hand before its block, hence the length of 8 in place of 7.
  for (const List& list : {List{3, 1, 2, 5, 100, 78, 100}, List{0, 5, 2, 1, 100, 100, 100, 100},
                           List{1, 2, 0, 9, 100, 100, 100, 3, 100, 40, 100, 100}}) {
    EXPECT_EQ(Encode(Decode(list).value()), list);
  }
}

TEST(Table, RefusesABadActionAndChangesNothing) {
  const Card six{6};
  const std::pair<const char*, List> cases[] = {
      {"empty", {}},
      {"cut short", {0, 1, 0, 16, 30, 100}},
      {"half a second block", {0, 1, 0, 16, 30, 100, 100, 1, 100}},
      {"negative hand index", {-1, 1, 0, 16, 30, 100, 100}},
      {"beyond the hand", {1, 1, 0, 16, 30, 100, 100}},
      {"no such seat", {0, 1, 4, 16, 30, 100, 100}},
      {"a seat twice", {0, 1, 0, 16, 30, 100, 100, 0, 16, 30, 100, 100}},
      {"no such place", {0, 1, 0, 80, 30, 100, 100}},
      {"no such walk", {0, 1, 0, 50, 30, 100, 100}},
      {"two on one cell", {0, 2, 0, 10, 30, 1, 1}},
      {"beyond the next hand", {0, 5, 2, 0, 10, 30, 100, 100}},
  };
  const Table before = TableFor(six, BoardOf({10, 30}));
  for (const auto& [what, list] : cases) {
    // A fresh copy for each case, so that the comparison with `before` also catches a refused list
    // that was applied in part.
    Table table = before;
    EXPECT_FALSE(table.Play(list, six.DeckIndex())) << what;
    EXPECT_EQ(table, before) << what;
  }
  Table table = before;
  const List good{0, 1, 0, 16, 30, 100, 100};
  // The list itself is good here. Play must also see that the card at the hand index is the one
  // named by the deck index.
  EXPECT_FALSE(table.Play(good, six.DeckIndex() + 1)) << "another card";
  EXPECT_EQ(table.Play(good, six.DeckIndex()), six);
}

// A list tells where the acting seat's pawns go, not which pawns of other seats die; Play has to
// work that out from the card and the board. Only the swap lists a second seat.
TEST(Table, DerivesTheKills) {
  struct Case {
    const char* what;
    Card card;
    Board before;
    List list;
    Board after;
  };
  // Facing(1, 12) is seat 1's own number for the cell that seat 0 counts as 12. The King goes 65 +
  // 13 = 78 and clears 70 and 75 on its way, but turns into its lane before cell 0, so the pawn
  // there lives. The Seven splits into 10 to 13 and 13 to 17, 3 + 4 steps, and the second pawn has
  // left 13 when the first lands.
  const Case cases[] = {
      {"an own victim is listed where it stood",
       {6},
       BoardOf({10, 16}),
       {0, 1, 0, 16, 16, 100, 100},
       BoardOf({16})},
      {"a plain walk spares those it passes",
       {6},
       BoardOf({10}, {Facing(1, 12)}),
       {0, 1, 0, 16, 100, 100, 100},
       BoardOf({16}, {Facing(1, 12)})},
      {"a King sweeps up to its lane",
       {kKing},
       BoardOf({65}, {Facing(1, 75), Facing(1, 0)}, {Facing(2, 70)}),
       {0, 1, 0, 78, 100, 100, 100},
       BoardOf({78}, {IN_BASE, Facing(1, 0)})},
      {"a bring-out",
       {kKing},
       BoardOf({}, {Facing(1, 1)}),
       {0, 2, 0, 1, 100, 100, 100},
       BoardOf({1})},
      {"a swap kills nobody",
       {kJack},
       BoardOf({5}, {Facing(1, 30)}),
       {0, 2, 0, 30, 100, 100, 100, 1, Facing(1, 5), 100, 100, 100},
       BoardOf({30}, {Facing(1, 5)})},
      {"a Seven follows its own pawn",
       {kSeven},
       BoardOf({10, 13}),
       {0, 1, 0, 13, 17, 100, 100},
       BoardOf({13, 17})},
  };
  for (const Case& c : cases) {
    Table table = TableFor(c.card, c.before);
    EXPECT_TRUE(table.Play(c.list, c.card.DeckIndex())) << c.what;
    EXPECT_EQ(table.board, c.after) << c.what;
  }
}

// Advance throws a dead hand for a seat that is merely on turn. A seat in Discarding has yet to
// choose which card it gives up, so its hand must stay whole.
TEST(Table, AForcedDiscardKeepsEvenADeadHand) {
  const Card ten{kTen};
  Table table = TableFor(ten, {});
  ASSERT_TRUE(
      table.Play(Encode(Unmoved(MovementMessageType::DiscardFromOpponent)), ten.DeckIndex()));
  table.Advance(Unshuffled);
  EXPECT_EQ(table.turnCount, 13);
  EXPECT_EQ(table.states[1], PlayerState::Discarding);
  EXPECT_EQ(table.hands[1].size(), 2u);
}

TEST(Table, ASkipDoesNotOutliveItsDeal) {
  const Card queen{kQueen, Suit::Hearts};
  Table table = TableFor(queen, BoardOf({10}, {10}));
  // With one card left to seat 1 and none to seats 2 and 3, the round that began at turn 12 is the
  // deal's last, and Advance runs through to the boundary at 16.
  table.hands[1].pop_back();
  ASSERT_TRUE(table.Play(Encode(Unmoved(MovementMessageType::DiscardQueen)), queen.DeckIndex()));
  table.Advance(Unshuffled);
  EXPECT_EQ(table.turnCount, 16);
  EXPECT_EQ(table.states[1], PlayerState::Waiting);
  EXPECT_TRUE(table.IsSound());
}

TEST(Table, ThrowsDeadHandsUntilASeatMustDecide) {
  // Unshuffled, seat 0 is dealt K Q J 10 and seat 1 is dealt 9 8 7 6, which is dead.
  Table table = Table::Opening(false, false);
  table.Advance(Unshuffled);
  const Card king{kKing, Suit::Dimonds};
  ASSERT_TRUE(table.Play(Encode(BringOut(table.board, {0, 0})), king.DeckIndex()));
  int passed = 0;
  // turnPassed is called once for the seat that is passed over, not once for each of its four
  // cards. Seat 2 is the first that has something to decide, so Advance stops there.
  table.Advance(Unshuffled, {.turnPassed = [&] { ++passed; }});
  EXPECT_EQ(passed, 1);
  EXPECT_TRUE(table.hands[1].empty());
  EXPECT_EQ(table.SeatOnTurn(), 2);
}

}  // namespace
}  // namespace rules
