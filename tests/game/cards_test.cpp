/*
 * Plays one card per case from seat 0 in a full match scene and checks the table that results. A
 * case sets up a position with `Play`, answers the card's questions through `Pick` and
 * `PunSelectOption`, and reads the board from the room with `Outcome`, which also demands that the
 * device's table agrees. The fixture listens to match events meanwhile, so a case can also check
 * which options were shown and which deeds were counted.
 */
#include "framework/text/language.h"
#include "game/board/pawn.h"
#include "game/bot/ai_player.h"
#include "game/cards/queen.h"
#include "game/cards/seven.h"
#include "tests/game/match_test.h"

namespace {

using rules::BoardOf;
using rules::Facing;

constexpr rules::Card kSeven{rules::kSeven};
constexpr rules::Card kRedQueen{rules::kQueen, rules::Suit::Hearts};

class Cards : public MatchTest {
 protected:
  Cards() {
    Language::Set(Language::English);
    // A card announces texts for its slots, but a slot is on offer just where the owner's
    // `cardOptions` is set, so the others are left out.
    MatchEvents::OptionsOffered.Subscribe(&scene(), [this](const OptionChoice& choice) {
      for (int slot = 0; slot < choice.texts.size(); ++slot) {
        if (choice.card->owner()->cardOptions[slot]) offered.append(choice.texts[slot]);
      }
    });
    MatchEvents::Counted.Subscribe(&scene(),
                                   [this](MatchCounter deed) { counted.push_back(deed); });
  }

  // Seat 0 plays its only card, and seat 1 holds one too.
  void Play(rules::Card card, const rules::Board& board) {
    // `offered` starts afresh here while `counted` keeps growing, so a case that plays twice sees
    // the deeds of both plays.
    offered.clear();
    Sit(0, board, {{{card}, {{rules::kFive, rules::Suit::Spades}}}});
    seat(0).ActivateCard(0);
    RunFor(1.5);
  }

  void Pick(int owner, int index) {
    // A failed assertion leaves this helper, not the test that called it.
    ASSERT_THAT(seat(0).SelectablePawns(), testing::Contains(pawn(owner, index)));
    seat(0).Pick(pawn(owner, index));
    RunFor(0.1);
  }

  // `Sit` makes a new room, so the one expected turn is the turn of the latest `Play`.
  rules::Board Outcome() {
    EXPECT_EQ(room->turns.size(), 1u);
    EXPECT_TRUE(Agrees());
    return room->table.board;
  }

  QStringList offered;
  std::vector<MatchCounter> counted;
};

TEST_F(Cards, FreePawnsAreTheActiveOnesOutsideTheLanesInBoardOrder) {
  const int lane = rules::kRingCells;
  Sit(0, BoardOf({10, lane, 30}, {rules::IN_BASE, 73}, {}, {rules::kStartPlace}),
      {{{kSeven}, {kSeven}}});
  EXPECT_THAT(Pawn::GetAllNotReachedPawns(),
              testing::ElementsAre(pawn(0, 2), pawn(0, 0), pawn(1, 1), pawn(3, 0)));
  EXPECT_THAT(Pawn::GetAllActivePawns(), testing::Contains(pawn(0, 1)));
}

// The king goes by the first answer: slot 1 moves 10 + 13 = 23, and the later slot 0 changes
// nothing. The ten cannot move the pawn on 77, so it makes seat 1 discard without asking.
TEST_F(Cards, AChoiceIsOfferedOnlyWhenThereIsOne) {
  Play({rules::kKing}, BoardOf({10}));
  EXPECT_EQ(offered, (QStringList{"Place a new stone", "Move 13 steps"}));
  seat(0).PunSelectOption(1);
  seat(0).PunSelectOption(0);
  EXPECT_EQ(Outcome(), BoardOf({23}));

  Play({rules::kTen}, BoardOf({77}));
  EXPECT_TRUE(offered.isEmpty());
  EXPECT_EQ(Outcome(), BoardOf({77}));
  EXPECT_EQ(seat(1).state, PlayerState::Discarding);
  EXPECT_EQ(counted, std::vector{MatchCounter::Burner});
}

TEST_F(Cards, ACardThatCanDoNothingGoesOutAsADiscard) {
  Play({rules::kFour}, BoardOf({77}));
  EXPECT_EQ(room->turns.at(0).actionList, (std::vector{0, 3, 0, 77, 100, 100, 100}));
}

// Places wrap after the ring: 73 + 5 passes 76 and comes out at 2, instead of entering the lane.
// Seat 3's pawn stood on that same cell and is gone from the expected board.
TEST_F(Cards, AFiveWalksAnOpponentPastItsLane) {
  Play({rules::kFive}, BoardOf({10}, {73}, {}, {rules::PlaceAt(3, rules::CellAt(1, 2))}));
  Pick(1, 0);
  EXPECT_EQ(Outcome(), BoardOf({10}, {2}));
  EXPECT_EQ(counted, (std::vector{MatchCounter::Ruiner, MatchCounter::FriendMarbles}));
}

// Picking the same pawn twice undoes the pick. The swap then uses pawn 1, so 30 and seat 1's 50
// change places while pawn 0 stays on 10.
TEST_F(Cards, AJacksFirstPickCanBeTakenBack) {
  Play({rules::kJack}, BoardOf({10, 30}, {Facing(1, 50)}));
  Pick(0, 0);
  EXPECT_FALSE(pawn(0, 1)->highlighted());
  EXPECT_NEAR(pawn(0, 0)->size(), Pawn::PAWN_SIZE * 1.1, 1e-3) << "grown in 0.1 s";
  Pick(0, 0);
  RunFor(0.1);
  EXPECT_TRUE(pawn(0, 0)->highlighted()) << "offered again";
  EXPECT_NEAR(pawn(0, 0)->size(), Pawn::PAWN_SIZE * 1.15, 1e-3);
  Pick(0, 1);
  Pick(1, 0);
  EXPECT_EQ(Outcome(), BoardOf({10, 50}, {Facing(1, 30)}));
  EXPECT_FALSE(game->shade()->pawnDarkOverlay());
}

TEST_F(Cards, AQueenThatTakesTheLastCardSkipsNobodyInTheNextDeal) {
  Play(kRedQueen, BoardOf({10}, {10}));
  // This local hides the fixture's `offered` list for the rest of the test.
  const Card& offered = *seat(1).handCards[0];
  EXPECT_TRUE(offered.highlighted() && offered.highlightEffect().isEmpty()) << "only the glow";
  EXPECT_FALSE(game->ActiveCardAs<Seven>()) << "the card being played is known by its kind";
  Queen* queen = game->ActiveCardAs<Queen>();
  ASSERT_TRUE(queen);
  EXPECT_TRUE(queen->Take(seat(1).handCards[0]));
  Outcome();
  EXPECT_EQ(game->turnCount(), 52);
  EXPECT_EQ(seat(1).state, PlayerState::Playing);
}

// Slots count from zero, so slot 4 means five steps: 30 goes to 35, and the remaining two take 17
// to 19.
TEST_F(Cards, ASevenIsSplitOverTwoPawns) {
  Play(kSeven, BoardOf({30, 17}, {}, {}, {rules::kStartPlace}));
  Pick(0, 0);
  EXPECT_EQ(offered, (QStringList{"5", "6", "7"}));
  seat(0).PunSelectOption(4);
  RunFor(2);
  EXPECT_EQ(Outcome(), BoardOf({35, 19}, {}, {}, {rules::kStartPlace}));
}

// Three steps bring 73 to 76, right behind the pawn on 77. The other four go to seat 2, from 30 to
// 34, with no pick needed.
TEST_F(Cards, ASevenThatBringsTheLastPawnHomeGivesTheRestToThePartner) {
  Play(kSeven, BoardOf({73, 77, 78, 79}, {}, {30}));
  EXPECT_EQ(Outcome(), BoardOf({76, 77, 78, 79}, {}, {34}));
}

TEST_F(Cards, ASevenMakesRoomBehindTheStartCellAndWalksSevenInAll) {
  const rules::SomePlaces wall{Facing(1, 4), Facing(1, 5)};
  Play(kSeven, BoardOf({rules::kStartPlace, 0}, wall));
  EXPECT_EQ(offered, (QStringList{"3", "4"}));
  seat(0).PunSelectOption(3);
  RunFor(2);
  EXPECT_EQ(Outcome().places[0], (rules::Places{5, 3, 100, 100}));
}

// The time-out plays on from what the player has picked: the furthest pawn takes the rest.
TEST_F(Cards, HouseATimeOutAfterASevensFirstShareKeepsIt) {
  // Slot 2 gives pawn 2 three steps, 10 to 13. The time-out then spends the remaining four on the
  // pawn at 40, which ends on 44.
  Play(kSeven, BoardOf({40, 20, 10}));
  Pick(0, 2);
  seat(0).PunSelectOption(2);
  RunFor(2);
  ASSERT_EQ(seat(0).state, PlayerState::SelectingPawn);
  outOfTime = true;
  RunFor(3);
  outOfTime = false;
  EXPECT_EQ(Outcome(), BoardOf({44, 20, 13}));
}

TEST_F(Cards, ATimeOutInTheLastCardsChooserStillPlaysIt) {
  Play({rules::kAce}, BoardOf({10}));
  // The last card has been played but still waits for an answer, so an empty hand must not end the
  // turn yet.
  EXPECT_FALSE(AIPlayer::EndTurnIfHandIsEmpty(seat(0)));
  RunFor(5);
  outOfTime = true;
  RunFor(0.1);
  outOfTime = false;
  EXPECT_EQ(Outcome(), BoardOf({11}));
}

}  // namespace
