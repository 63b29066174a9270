#include "game/rules/bot_scores.h"
#include "game/rules/turn_choice.h"
#include "game/seats/player_utilities.h"
#include "tests/game/match_test.h"

namespace {

using rules::BoardOf;
using rules::Facing;
using rules::Suit;

TEST(BotScores, ValueHomeKillsAndPushingOpponentsPastTheirLane) {
  const auto walk = [](const rules::Board& board, int steps) {
    return rules::BotScores(board, 0).PawnScore({0, 0}, steps);
  };
  EXPECT_EQ(walk(BoardOf({70}), 9), 100);
  EXPECT_EQ(walk(BoardOf({10}, {Facing(1, 16)}), 6), 50);
  EXPECT_EQ(walk(BoardOf({10}, {}, {Facing(2, 16)}), 6), -50);
  EXPECT_EQ(walk(BoardOf({rules::kStartPlace}), 6), -15);
  EXPECT_EQ(walk(BoardOf({10}), -4), 0);

  EXPECT_EQ(rules::BotScores(BoardOf({}, {72}), 0).FiveScore({1, 0}), 50);
  const int aheadOfIt = rules::PlaceAt(0, rules::CellAt(1, 72 + 5));
  EXPECT_EQ(rules::BotScores(BoardOf({aheadOfIt}, {72}), 0).FiveScore({1, 0}), 0);
}

// What is played for a player whose time has run out: the first card that can play, its first
// option, the pawns in the order that the picks offer them, the shortest share, and the card that
// the turn points at.
TEST(HouseTurnChoice, TheTimeOutTakesTheFirstListedWay) {
  struct Case {
    const char* what;
    rules::Board board;
    rules::Hand hand;
    bool complex = false;
    int hand1 = 0;  // The next seat's cards.
    int index = 0;
    int slot = 0;
    std::optional<rules::PawnId> first;
    int share = 0;
    std::optional<rules::PawnId> second;
    int taken = 0;
  };
  const Case cases[] = {
      {"a card that cannot play is passed over",
       BoardOf({77}),
       {{9}, {2}},
       false,
       0,
       1,
       0,
       rules::PawnId{0, 0},
       2},
      {"an Ace walks one before anything else",
       BoardOf({10}),
       {{rules::kAce}},
       false,
       0,
       0,
       0,
       rules::PawnId{0, 0},
       1},
      {"a Seven takes the furthest pawn first, for one step",
       BoardOf({40, 10}),
       {{rules::kSeven}},
       false,
       0,
       0,
       0,
       rules::PawnId{0, 0},
       1,
       rules::PawnId{0, 1}},
      {"a Jack picks in board order",
       BoardOf({40}, {Facing(1, 20)}),
       {{rules::kJack}},
       false,
       0,
       0,
       0,
       rules::PawnId{0, 0},
       0,
       rules::PawnId{1, 0}},
      // Turn 40, and three cards to take from.
      {"a red Queen takes the card that the turn points at",
       BoardOf({10}),
       {{rules::kQueen, Suit::Hearts}},
       true,
       3,
       0,
       0,
       std::nullopt,
       0,
       std::nullopt,
       1},
  };
  for (const Case& c : cases) {
    const rules::Decision decision{
        .board = c.board, .seat = 0, .hand = c.hand, .nextHandSize = c.hand1, .complex = c.complex};
    const std::optional<rules::Choice> first = rules::TurnChoice(decision, 40).First();
    ASSERT_TRUE(first) << c.what;
    EXPECT_EQ(first->action.handIndex, c.index) << c.what;
    EXPECT_EQ(first->slot, c.slot) << c.what;
    EXPECT_EQ(first->first, c.first) << c.what;
    EXPECT_EQ(first->share, c.share) << c.what;
    EXPECT_EQ(first->second, c.second) << c.what;
    EXPECT_EQ(first->action.otherCardIndex, c.taken) << c.what;
  }
}

// The bot's whole turn, on a Complex table at turn 40 where seat 0 decides.
TEST(HouseTurnChoice, PlaysItsBestCardOnItsBestPawn) {
  struct Case {
    const char* what;
    rules::Board board;
    rules::Hand hand;
    std::vector<int> action;
    rules::Hand next = {};  // Of the seat after the bot's.
  };
  const Case cases[] = {
      {"a kill beats a longer walk",
       BoardOf({10, 40}, {Facing(1, 13)}),
       {{9}, {3}},
       {1, 1, 0, 13, 40, 100, 100}},
      {"an Ace is kept back", BoardOf({10}), {{rules::kAce}, {2}}, {1, 1, 0, 12, 100, 100, 100}},
      {"a King brings the first pawn out",
       BoardOf({}),
       {{9}, {rules::kKing}},
       {1, 2, 0, 1, 100, 100, 100}},
      {"with nothing playable the worst goes",
       BoardOf({77}),
       {{9}, {6}, {8}},
       {1, 3, 0, 77, 100, 100, 100}},
      {"a Seven stops where it gets home",
       BoardOf({75, 30}),
       {{rules::kSeven}},
       {0, 1, 0, 79, 33, 100, 100}},
      // A partner's pawn on its own start cannot be swapped, however well it would score.
      {"a Jack is weighed by the swaps it can make",
       BoardOf({60}, {20}, {rules::kStartPlace}),
       {{rules::kJack}, {2}},
       {1, 1, 0, 62, 100, 100, 100}},
      // Among equals the bot takes the first card, and the pawn that is furthest on.
      {"equal cards", BoardOf({10}), {{6, Suit::Hearts}, {6}}, {0, 1, 0, 16, 100, 100, 100}},
      {"equal pawns", BoardOf({10, 40}), {{6}}, {0, 1, 0, 10, 46, 100, 100}},
      // Turn 40, and the Queen's victim holds three cards.
      {"a red Queen takes the card that the turn count points at",
       BoardOf({10}),
       {{rules::kQueen, Suit::Hearts}},
       {0, 5, 1, 0, 10, 100, 100, 100},
       {{2}, {3}, {4}}},
  };
  for (const Case& c : cases) {
    const rules::Decision decision{.board = c.board,
                                   .seat = 0,
                                   .hand = c.hand,
                                   .nextHandSize = static_cast<int>(c.next.size()),
                                   .complex = true};
    EXPECT_EQ(rules::Encode(rules::TurnChoice(decision, 40).Chosen()), c.action) << c.what;
  }
}

// A bot that takes a turn over in the middle of a swap keeps the first pick made, and chooses the
// second by its worth: the seat-1 pawn near its home, though the pick offers seat 3's first.
TEST(HouseTurnChoice, TakesOverATurnThatTouchesBegan) {
  const rules::Board board = BoardOf({40}, {70}, {}, {5});
  const rules::Hand hand = {{rules::kJack}};
  const rules::Decision decision{
      .board = board, .seat = 0, .hand = hand, .nextHandSize = 1, .complex = true};
  std::vector<rules::Choice> open = rules::CardChoices(decision, 0);
  std::erase_if(open, [](const rules::Choice& way) { return way.first != rules::PawnId{0, 0}; });
  const std::optional<rules::Choice> chosen = rules::TurnChoice(decision, 40).BestOf(open, hand[0]);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->second, (rules::PawnId{1, 0}));
}

using Bot = MatchTest;

// The room plays the seats that nobody holds, so no device plays them, the master's neither.
TEST_F(Bot, IsNeverPlayedOnADeviceInARoom) {
  Sit(2, BoardOf({10}), {{{{6}}}});
  ASSERT_TRUE(room->state.networkUsers[room->SessionId()].isMaster);
  room->HandToBot(0);
  PlayerUtilities::ReInitPlayer(&seat(0));
  RunFor(10);
  EXPECT_FALSE(room->sent.contains("playerAction"));
  EXPECT_TRUE(Agrees());
}

TEST(PlayerAction, PacksIntoOneOrTwoBytes) {
  const std::pair<PlayerAction, std::size_t> cases[] = {
      {{4, 6, {2}, {3}}, 1}, {{0, -1, {1}, {2}}, 2}, {{3, 1, {2, 3}, {0, 1}}, 2}};
  for (const auto& [action, length] : cases) {
    EXPECT_EQ(action.Compress(2).size(), length);
    EXPECT_EQ(PlayerAction::UnCompress(action.Compress(2), 2), action);
  }
}

}  // namespace
