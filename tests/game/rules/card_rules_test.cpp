/*
 * Checks what each card offers, which pawns a player may pick for it, and whether a hand is worth
 * keeping. Boards come from BoardOf, where unnamed pawns are in the base and places count from the
 * owner's own start. Option lists are compared in order, since an option's position in the list is
 * the slot by which a choice names it. The tables of cases print their `what` on failure.
 */
#include "game/rules/card_rules.h"

#include <gtest/gtest.h>

#include "game/rules/seven_split.h"
#include "tests/game/rules/boards.h"

namespace rules {
namespace {

TEST(Options, ComplexModeChangesTheCourtCardsAndTheAce) {
  using enum Option::Kind;
  using Options = std::vector<Option>;
  EXPECT_EQ(OptionsOf({kAce}, false), (Options{{Walk, 1}, {Walk, 11}, {BringOut}}));
  EXPECT_EQ(OptionsOf({kAce}, true), (Options{{Walk, 1}, {BringOut}}));
  EXPECT_EQ(OptionsOf({kJack, Suit::Hearts}, false), (Options{{Swap}}));
  EXPECT_EQ(OptionsOf({kJack, Suit::Hearts}, true), (Options{{Walk, 11}}));
  EXPECT_EQ(OptionsOf({kQueen, Suit::Spades}, true), (Options{{Walk, 12}}));
  EXPECT_EQ(OptionsOf({kQueen, Suit::Dimonds}, true), (Options{{TakeCard}}));
  EXPECT_EQ(OptionsOf({kKing}, true), (Options{{BringOut}, {Walk, 13}}));
}

// Seat 0 may walk its own pawn off its start with a Five, but seat 1's pawn on seat 1's start is
// out of reach for it, both for a Five and for a swap. A start held by its own pawn also blocks a
// bring-out, so seat 0 has none while seat 2 has its first pawn.
TEST(Options, AStartCellSheltersItsOwnPawnFromOthers) {
  const Board board = BoardOf({kStartPlace}, {kStartPlace, 30});
  EXPECT_EQ(FiveCandidates(board, 0), (PawnIds{{0, 0}, {1, 1}}));
  EXPECT_EQ(PawnToBringOut(board, 0), std::nullopt);
  EXPECT_EQ(PawnToBringOut(board, 2), (PawnId{2, 0}));

  const PawnId own{0, 0};
  EXPECT_TRUE(IsSwapPick(board, 0, std::nullopt, own));
  EXPECT_FALSE(IsSwapPick(board, 0, own, {1, 0}));
  EXPECT_TRUE(IsSwapPick(board, 0, own, {1, 1}));
  EXPECT_TRUE(IsSwapPick(board, 0, own, own));
  EXPECT_FALSE(IsPossible({Option::Kind::Swap}, BoardOf({10}, {kStartPlace}), 0, true));
}

TEST(DeadHand, IsOneThatCanDoNothingBeforeTheNextDeal) {
  struct Case {
    const char* what;
    Board board;
    Card card;
    bool complex;
    bool useful;
  };
  const Card six{6};
  const Card redQueen{kQueen, Suit::Hearts};
  const Case cases[] = {
      {"nothing out", {}, six, false, false},
      {"a pawn on the way", BoardOf({10}), six, false, true},
      {"only finished pawns", BoardOf({79}), six, false, false},
      {"a King", {}, {kKing}, false, true},
      {"a Five", {}, {kFive}, false, true},
      {"a red Queen", {}, redQueen, false, false},
      {"a complex red Queen", {}, redQueen, true, true},
      {"a partner with one home", BoardOf({}, {}, {79}), six, false, false},
      {"a partner with two home", BoardOf({}, {}, {79, 78}), six, false, true},
      {"won, the partner still in its base", BoardOf({76, 77, 78, 79}), six, false, true},
  };
  // Each hand holds one card, so the verdict rests on that card and the board alone.
  for (const Case& c : cases) {
    EXPECT_EQ(CanStillBeUseful(c.board, 0, Hand{c.card}, c.complex), c.useful) << c.what;
  }
}

// Each candidate comes with the least number of steps it must take when it goes first, 0 meaning
// no minimum. For {75, 70} the front pawn can walk at most 4 into the lane, so the rear needs at
// least 3. If the front took only 1, both would end on 76, so its own least is 2. For {30, 17}
// seat 3's pawn on its start, seat 0's place 20, stops the rear pawn after 2 steps and leaves at
// least 5 to the front one.
TEST(SevenSplit, FindsWhoMayGoFirstAndHowFarAtLeast) {
  struct Case {
    const char* what;
    Board board;
    std::vector<SevenCandidate> expected;
  };
  const Case cases[] = {
      {"a lone pawn", BoardOf({10}), {{{0, 0}, 0}}},
      {"a lone pawn that is stuck", BoardOf({75}), {}},
      {"the rest goes to the partner", BoardOf({73, 77, 78, 79}, {}, {30}), {{{2, 0}, 0}}},
      {"no partner pawn for the rest", BoardOf({73, 77, 78, 79}), {}},
      {"the rear pawn is walled in",
       BoardOf({30, 17}, {}, {}, {kStartPlace}),
       {{{0, 0}, 5}, {{0, 1}, 0}}},
      {"only both together", BoardOf({75, 16}, {}, {}, {kStartPlace}), {{{0, 0}, 4}, {{0, 1}, 3}}},
      {"the rear pawn cannot step", BoardOf({30, 19}, {}, {}, {kStartPlace}), {{{0, 0}, 7}}},
      {"the front pawn must make room", BoardOf({12, 10}), {{{0, 0}, 3}}},
      {"the rear pawn may not end on the front one in the lane",
       BoardOf({75, 70}),
       {{{0, 0}, 2}, {{0, 1}, 3}}},
      {"the front pawn must go deep enough into the lane", BoardOf({72, 73}), {{{0, 1}, 4}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SevenCandidates(c.board, 0), c.expected) << c.what;
}

}  // namespace
}  // namespace rules
