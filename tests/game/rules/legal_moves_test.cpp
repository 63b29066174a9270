/*
 * Checks the generator of legal actions from several sides: how many it lists, whether it holds
 * the moves a player would name, how it tags the picks, and whether the table accepts its output.
 * A Position is turned into a Decision, which LegalActions expands for the whole hand and
 * CardActions or CardChoices for one card. Expected moves are built by the helpers of actions.h,
 * which place pawns without asking whether the move is allowed, so they can build illegal ones
 * too. The last test goes the other way and feeds Table::Play moves that must be refused.
 */
#include "game/rules/legal_moves.h"

#include <gtest/gtest.h>

#include "game/rules/table.h"
#include "tests/game/rules/actions.h"
#include "tests/game/rules/boards.h"
#include "tests/game/rules/reached_positions.h"

namespace rules {
namespace {

using Type = MovementMessageType;

constexpr Card kSix{6};

// The last digit is the suit and the rest the rank, so 123 is rank 12 with suit 3.
Card ByCode(int code) { return {code / 10, static_cast<Suit>(code % 10)}; }

// The defaults describe the common case, a basic game with seat 0 to play and four cards in the
// next hand, so a case names only what differs.
struct Position {
  const char* what;
  Board board;
  int seat = 0;
  Hand hand;
  bool complex = false;
  int nextHandSize = 4;
  PlayerState state = PlayerState::Playing;

  // Decision takes the state and the next hand's size before the mode, unlike the order of the
  // fields above.
  Decision ToDecision() const { return {board, seat, hand, state, nextHandSize, complex}; }
};

// Small positions whose actions can be counted by hand.
TEST(LegalActions, CountsEveryCardsActionsOnce) {
  const Card redQueen{kQueen, Suit::Hearts};
  const Board apart = BoardOf({10}, {Facing(1, 30)}, {Facing(2, 50)});
  // The number counts different outcomes, not ways to pick them. Pawns at 10 and 30 share a Seven
  // as 0+7 up to 7+0, which makes 8 whichever goes first. With pawns at 65 and 55, seat 1's pawn
  // on its start is at seat 0's place 58, so the rear pawn can take 0, 1 or 2 steps and 3 actions
  // remain. Pawns in the base are alike, so a King brings out in one way, not three. Cards may be
  // thrown only when no card in the hand plays, or when a discard is forced.
  const struct {
    Position position;
    std::size_t count;
  } cases[] = {
      {{"a plain card, one pawn out", BoardOf({10}), 0, {kSix}}, 1},
      {{"a Four walks back", BoardOf({10, 30}), 0, {{kFour}}}, 2},
      {{"a Four does not walk back out of the lane, a Two walks on",
        BoardOf({77}),
        0,
        {{kFour}, {2}}},
       1},
      {{"a basic Ace: one, eleven, out", BoardOf({10}), 0, {{kAce}}}, 3},
      {{"a complex Ace: one, out", BoardOf({10}), 0, {{kAce}}, true}, 2},
      {{"an Ace with the start cell held", BoardOf({kStartPlace}), 0, {{kAce}}}, 2},
      {{"a Five walks anybody's pawn", apart, 0, {{kFive}}}, 3},
      {{"a Five passes one pawn but not two",
        BoardOf({10}, {Facing(1, 11)}, {Facing(2, 12)}),
        0,
        {{kFive}}},
       2},
      {{"a Five spares a pawn on its own start", BoardOf({10}, {kStartPlace}), 0, {{kFive}}}, 1},
      {{"a lone pawn's Seven", BoardOf({10}), 0, {{kSeven}}}, 1},
      {{"two free pawns split a Seven seven ways, and each walks it whole",
        BoardOf({10, 30}),
        0,
        {{kSeven}}},
       8},
      {{"a Seven before a pawn on its own start: 7, 6+1, 5+2",
        BoardOf({65, 55}, {kStartPlace}),
        0,
        {{kSeven}}},
       3},
      {{"a Seven's last pawn gets home and the partner walks the rest",
        BoardOf({74, 77, 78, 79}, {}, {10, 40}),
        0,
        {{kSeven}}},
       2},
      {{"a Ten walks or makes the next seat discard", BoardOf({10}), 0, {{kTen}}}, 2},
      {{"a Ten with nobody to discard", BoardOf({10}), 0, {{kTen}}, false, 0}, 1},
      {{"a Jack swaps with an opponent or the partner", apart, 0, {{kJack}}}, 2},
      {{"a Jack spares a pawn on its own start",
        BoardOf({10, 20}, {kStartPlace, Facing(1, 40)}),
        0,
        {{kJack}}},
       2},
      {{"a complex red Jack walks", BoardOf({10}, {30}), 0, {{kJack, Suit::Hearts}}, true}, 1},
      {{"a complex red Queen takes any card of the next seat",
        BoardOf({10}),
        0,
        {redQueen},
        true,
        3},
       3},
      {{"a basic Queen walks twelve", BoardOf({10}), 0, {redQueen}}, 1},
      {{"a basic King only brings out", BoardOf({10}), 0, {{kKing}}}, 1},
      {{"a complex King brings out or runs", BoardOf({10}), 0, {{kKing}}, true}, 2},
      {{"a won seat plays its partner's pawns", BoardOf({76, 77, 78, 79}, {}, {10, 40}), 0, {kSix}},
       2},
      {{"nothing plays: any card goes", BoardOf({77}), 0, {kSix, {kFive}, {kJack}}}, 3},
      {{"a forced discard: any card goes",
        BoardOf({10}),
        0,
        {kSix, {2}},
        false,
        4,
        PlayerState::Discarding},
       2},
      {{"only the cards that play", BoardOf({77}), 0, {kSix, {2}, {3}}}, 1},
  };
  for (const auto& [position, count] : cases) {
    EXPECT_EQ(LegalActions(position.ToDecision()).size(), count) << position.what;
  }
}

// The list holds what a player can do, named as the player would.
TEST(LegalActions, HoldTheMovesAPlayerWouldName) {
  const Board two = BoardOf({10, 30}, {Facing(1, 40)}, {Facing(2, 50)});
  const Board oneHome = BoardOf({74, 77, 78, 79}, {}, {10, 40});
  const Board prey = BoardOf({10, 30}, {Facing(1, 33)});
  // Seat 1's start is seat 0's place 58. From 55 two steps end on 57, just before it, while three
  // would land on the pawn there, so 5+2 is legal and 4+3 is not.
  const Board blocked = BoardOf({65, 55}, {kStartPlace});
  // The first two splits both leave the pawns on 14 and 33, so they are one action however they
  // are named. For oneHome the own pawn must first take its 2 steps from 74 to 76; the 5 for the
  // partner are legal only together with them.
  const struct {
    const char* what;
    Position position;
    Action action;
    bool legal;
  } cases[] = {
      {"seven split 3+4", {"", two, 0, {{kSeven}}}, SevenSplit(two, {0, 1}, 3, {0, 0}), true},
      {"seven split 4+3, the rear pawn first",
       {"", two, 0, {{kSeven}}},
       SevenSplit(two, {0, 0}, 4, {0, 1}),
       true},
      {"seven split 3+4 onto seat 1's pawn",
       {"", prey, 0, {{kSeven}}},
       SevenSplit(prey, {0, 1}, 3, {0, 0}),
       true},
      {"seven split 5+2 before a pawn on its own start",
       {"", blocked, 0, {{kSeven}}},
       SevenSplit(blocked, {0, 0}, 5, {0, 1}),
       true},
      {"seven split 4+3 into a pawn on its own start",
       {"", blocked, 0, {{kSeven}}},
       SevenSplit(blocked, {0, 0}, 4, {0, 1}),
       false},
      {"seven split over a pawn and the partner's",
       {"", oneHome, 0, {{kSeven}}},
       Walks(oneHome, {{{0, 0}, 2}, {{2, 1}, 5}}),
       true},
      {"seven to the partner before the last pawn is home",
       {"", oneHome, 0, {{kSeven}}},
       Walks(oneHome, {{{2, 1}, 5}}),
       false},
      {"jack swap with seat 1's pawn",
       {"", two, 0, {{kJack}}},
       JackSwap(two, {0, 0}, {1, 0}),
       true},
      {"jack swap with the partner's pawn",
       {"", two, 0, {{kJack}}},
       JackSwap(two, {0, 1}, {2, 0}),
       true},
      {"jack swap of two others' pawns",
       {"", two, 0, {{kJack}}},
       JackSwap(two, {1, 0}, {2, 0}),
       false},
      {"jack swap picked from seat 1's pawn first",
       {"", two, 0, {{kJack}}},
       JackSwap(two, {1, 0}, {0, 1}),
       true},
      {"a queen takes the next seat's third card",
       {"", two, 0, {{kQueen, Suit::Dimonds}}, true, 3},
       Unmoved(Type::DiscardQueen, 0, 2),
       true},
      {"a queen takes a card that is not there",
       {"", two, 0, {{kQueen, Suit::Dimonds}}, true, 2},
       Unmoved(Type::DiscardQueen, 0, 2),
       false},
      {"a king runs over everybody", {"", two, 0, {{kKing}}, true}, Walk(two, {0, 0}, kKing), true},
      {"a basic king does not run", {"", two, 0, {{kKing}}}, Walk(two, {0, 0}, kKing), false},
      {"a five walks the partner's pawn", {"", two, 0, {{kFive}}}, Walk(two, {2, 0}, kFive), true},
      {"a walk into the home lane",
       {"", BoardOf({73}), 0, {kSix}},
       Walk(BoardOf({73}), {0, 0}, 6),
       true},
      {"a playable card thrown unused", {"", two, 0, {kSix}}, Throw(0), false},
      {"a card that cannot play thrown", {"", BoardOf({77}), 0, {kSix}}, Throw(0), true},
      {"a six walked seven", {"", two, 0, {kSix}}, Walk(two, {0, 0}, 7), false},
  };
  for (const auto& [what, position, action, legal] : cases) {
    const std::vector<Action> list = LegalActions(position.ToDecision());
    // The list holds each swap once, so IsAmong has to accept a swap whose seats are named the
    // other way round. It is given the board and the card for the comparison, and not only the
    // list.
    EXPECT_EQ(IsAmong(action, list, position.board, position.hand.at(action.handIndex)), legal)
        << what;
  }
}

// Each way to play is tagged as the player picks it: the option's slot, the first pawn and its
// steps, then the second pawn.
TEST(LegalActions, TagEachChoiceWithItsSlotAndPicks) {
  const Board two = BoardOf({10, 30}, {Facing(1, 40)}, {Facing(2, 50)});
  const Board oneHome = BoardOf({74, 77, 78, 79}, {}, {10, 40});
  // Pawn 0 is out and the rest are in the base, so pawn 1 is the one that an Ace brings out.
  const Board inBase = BoardOf({10});
  const PawnId rear{0, 0}, front{0, 1}, seat1{1, 0};
  // A basic Ace offers one, eleven and out in slots 0, 1 and 2. A swap has no steps, so its third
  // tag is 0.
  const struct {
    const char* what;
    Position position;
    Choice choice;
  } cases[] = {
      {"an ace's eleven", {"", inBase, 0, {{kAce}}}, {Walk(inBase, rear, 11), 1, rear, 11}},
      {"an ace brings a pawn out",
       {"", inBase, 0, {{kAce}}},
       {BringOut(inBase, {0, 1}), 2, PawnId{0, 1}}},
      {"a ten makes the next seat discard",
       {"", two, 0, {{kTen}}},
       {{.type = Type::DiscardFromOpponent, .blocks = {{0, two.places[0]}}}, 1}},
      {"seven split 3+4",
       {"", two, 0, {{kSeven}}},
       {SevenSplit(two, front, 3, rear), 0, front, 3, rear}},
      {"seven split 4+3, the rear pawn first",
       {"", two, 0, {{kSeven}}},
       {SevenSplit(two, rear, 4, front), 0, rear, 4, front}},
      {"the last pawn home, the partner's walks the rest",
       {"", oneHome, 0, {{kSeven}}},
       {Walks(oneHome, {{rear, 2}, {{2, 1}, 5}}), 0, rear, 2, PawnId{2, 1}}},
      {"a swap picked from the own pawn",
       {"", two, 0, {{kJack}}},
       {JackSwap(two, rear, seat1), 0, rear, 0, seat1}},
      {"the same swap picked from seat 1's pawn",
       {"", two, 0, {{kJack}}},
       {JackSwap(two, rear, seat1), 0, seat1, 0, rear}},
  };
  for (const auto& [what, position, choice] : cases) {
    const std::vector<Choice> choices = CardChoices(position.ToDecision(), 0);
    // The whole Choice is compared, action and tags alike. That is why the Ten's case spells out
    // seat 0's unmoved places, which Unmoved would leave at their defaults, and why both swap
    // cases carry the same action and differ only in their picks.
    EXPECT_NE(std::ranges::find(choices, choice), choices.end()) << what;
  }
  const Position jack{"", two, 0, {{kJack}}};
  // Two own pawns and two others make 4 swaps, and so 8 choices. A player may click either pawn
  // first, so both orders must be found.
  EXPECT_EQ(CardChoices(jack.ToDecision(), 0).size(), 2 * CardActions(jack.ToDecision(), 0).size())
      << "every swap is listed from either pawn";
}

// Pins the generator as it stands: a change of any count must be meant.
TEST(LegalActions, CountsInPositionsThatMatchesReach) {
  // The hand is one card, so a count covers that card's plays, or its throw if it has none.
  for (const Reached& r : kReached) {
    const Hand hand{ByCode(r.card)};
    const Decision decision{r.board, r.seat, hand, PlayerState::Playing, r.nextHandSize, r.complex};
    EXPECT_EQ(LegalActions(decision).size(), r.count) << r.what << ", card " << r.card;
  }
}

// Every listed action survives the trip through the wire and fits the table it was made for.
TEST(LegalActions, AreWhatTheTableWouldPlay) {
  for (const Reached& r : kReached) {
    const Hand hand{ByCode(r.card)};
    const Decision decision{r.board, r.seat, hand, PlayerState::Playing, r.nextHandSize, r.complex};
    for (const Action& action : LegalActions(decision)) {
      // Decoding must give back an equal action, since another device sees only the encoded list.
      const std::optional<Action> decoded = Decode(Encode(action));
      ASSERT_TRUE(decoded) << r.what;
      EXPECT_EQ(*decoded, action) << r.what;
      // Fits gets the card as a deck index next to the hand, because the index and the action's
      // hand position must point to the same card.
      EXPECT_TRUE(Fits(action, hand[0].DeckIndex(), hand, r.nextHandSize, r.board)) << r.what;
    }
  }
}

// Fits looks only at whether an action suits the hand and the board, so it lets all three moves
// pass. Play must go further: the Six can walk, which rules out throwing it, and it neither walks
// seven nor brings a pawn out.
TEST(Table, RefusesAMoveThatTheCardDoesNotAllow) {
  Table table = Table::Opening(false, false);
  table.turnCount = 12;
  table.deckIndex = 36;
  table.board = BoardOf({10, 30});
  table.hands = {Hand{kSix}, Hand{{2}}, {}, {}};
  table.states[0] = PlayerState::Playing;
  // A refusal must leave the whole table as it was, turn count and hands included. This also lets
  // the loop go on with the same table.
  const Table before = table;
  for (const Action& refused :
       {Throw(0), Walk(table.board, {0, 0}, 7), BringOut(table.board, {0, 2})}) {
    // Each would fit the table: only the card forbids it.
    EXPECT_TRUE(Fits(refused, kSix.DeckIndex(), table.hands[0], 1, table.board));
    EXPECT_FALSE(table.Play(Encode(refused), kSix.DeckIndex()));
    EXPECT_EQ(table, before);
  }
  // A proper walk from 30 to 36 is accepted, which shows that the refusals were due to the moves
  // and not to a table on which nothing could be played.
  EXPECT_TRUE(table.Play(Encode(Walk(table.board, {0, 1}, 6)), kSix.DeckIndex()));
}

}  // namespace
}  // namespace rules
