/*
 * Checks the board's coordinates and the walking rules built on them. Local places count from a
 * seat's start at 1; the ring has 76 cells, so 75 is the last place before the lane, 76 to 79 are
 * the lane, and place 0 lies between 75 and 1. Later tests use these numbers to see how far a pawn
 * may go, where it ends and when it is finished.
 */
#include "game/rules/moves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/rules/geometry.h"
#include "tests/game/rules/boards.h"

namespace rules {
namespace {

TEST(Places, SeatsStartWhereTheScreenShowsThem) {
  const int starts[] = {0, 57, 38, 19};
  const int targets[] = {74, 55, 36, 17};
  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(StartCell(seat), starts[seat]);
    EXPECT_EQ(TargetCell(seat), targets[seat]);
  }
}

// Takes each place through the global form to a viewer's screen and back. Pawns in the base are
// not activated, so the compressed form is checked only for the others.
TEST(Places, ALocalPlaceMeansTheSameToEveryViewer) {
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int viewer = 0; viewer < kSeats; ++viewer) {
      for (int place = 0; place <= IN_BASE; ++place) {
        if (!IsLocalPlace(place)) continue;
        const PawnPlace seen = SeenFrom(viewer, GetGlobalPlaceAt(seat, place));
        EXPECT_EQ(GetLocalPlaceAt(ScreenSeat(seat, viewer), seen), place);
        if (seen.activated) EXPECT_EQ(PawnPlace::UnCompress(seen.Compress()), seen);
      }
    }
  }
}

TEST(Geometry, TheRingClosesInUnitStepsAndLanesPointInwards) {
  for (int cell = 0; cell < kRingCells; ++cell) {
    const Point a = CellPoint(cell);
    // WrapCell brings the last cell back to 0, so the step that closes the ring is measured too.
    const Point b = CellPoint(WrapCell(cell + 1));
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 1, 1e-9) << cell;
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    const Point target = CellPoint(TargetCell(seat));
    const Point entry = LanePoint(seat, 0);
    EXPECT_LT(std::hypot(target.x - entry.x, target.y - entry.y), 1.6);
  }
  EXPECT_EQ(SegmentAngle(20), -90);
  EXPECT_EQ(BaseAngle(3), -90);
  EXPECT_EQ(BaseAngle(0), 0);
}

TEST(CanMove, CountsTheStepsUpToTheFirstObstacle) {
  struct Case {
    const char* what;
    Board board;  // The walker is pawn 0 of seat 0.
    int steps;
    int mover;
    int expected;
  };
  // The result is the steps that can be walked, not a yes or no. A pawn on its own start stops a
  // walk before it: from 17 to seat 3's start at 20 that leaves 2. An own pawn at 13 can be
  // reached from 10 but not passed, hence 3. In the lane it cannot even be reached, so 77 with 79
  // taken gives 1.
  const Case cases[] = {
      {"no steps", BoardOf({10}), 0, 0, 0},
      {"backwards out of the lane", BoardOf({77}), -4, 0, 0},
      {"a pawn on its own start", BoardOf({17}, {}, {}, {kStartPlace}), 5, 0, 2},
      {"even a sweep stops there", BoardOf({17}, {}, {}, {kStartPlace}), 13, 0, 2},
      {"an own pawn on the start, backwards", BoardOf({3, kStartPlace}), -4, 0, 1},
      {"one foreign pawn", BoardOf({10}, {Facing(1, 13)}), 5, 0, 5},
      {"an own pawn", BoardOf({10, 13}), 5, 0, 3},
      {"two foreign pawns", BoardOf({5}, {Facing(1, 7)}, {Facing(2, 9)}), 5, 0, 4},
      {"a sweep past two", BoardOf({5}, {Facing(1, 7)}, {Facing(2, 9)}), 13, 0, 13},
      {"a pawn on the lane's entry", BoardOf({73}, {Facing(1, 75)}), 6, 0, 2},
      {"the same, moved by an opponent", BoardOf({73}, {Facing(1, 75)}), 5, 1, 5},
      {"the end of the lane", BoardOf({75}), 5, 2, 4},
      {"an own pawn in the lane", BoardOf({77, 79}), 2, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanMove(c.board, {0, 0}, c.steps, c.mover), c.expected) << c.what;
  }
}

TEST(Moves, OnlyThePawnsOwnTeamTakesItIntoTheLane) {
  // From 73 the partner's five steps run 74, 75, 76, 77, 78, while an opponent's run 74, 75, 0, 1,
  // 2 and stay on the ring.
  EXPECT_EQ(GetExpectedPlace(BoardOf({73}), {0, 0}, 5, 2), 78);
  EXPECT_EQ(GetExpectedPlace(BoardOf({73}), {0, 0}, 5, 1), 2);
  EXPECT_EQ(GetExpectedPlace(BoardOf({2}), {0, 0}, -4, 0), 74);

  // Both ends are accepted with the same count, since the places alone must tell the steps. No
  // walk leads back out of the lane, so 78 to 74 has none.
  EXPECT_EQ(StepsBetween(73, 78), 5);
  EXPECT_EQ(StepsBetween(73, 2), 5);
  EXPECT_EQ(StepsBetween(2, 74), -4);
  EXPECT_EQ(StepsBetween(2, 40), std::nullopt);
  EXPECT_EQ(StepsBetween(78, 74), std::nullopt);
}

TEST(Board, OnlyAGaplessStackAtTheEndOfTheLaneIsFinished) {
  // Seat 0 has 79 and 78 filled and a gap at 77, so its pawn on 76 still needs one step. Seat 1
  // has only 79 filled, so its pawn on 70 aims for 78, eight steps away. Seat 2 is all home and
  // therefore moves seat 0's pawns.
  const Board board = BoardOf({76, 79, 78}, {70, 79}, {76, 77, 78, 79});
  EXPECT_EQ(board.StepsToFinish({0, 0}), 1);
  EXPECT_LT(board.StepsToFinish({0, 2}), 0);
  EXPECT_EQ(board.StepsToFinish({0, 3}), 79);
  EXPECT_EQ(board.StepsToFinish({1, 0}), 8);
  EXPECT_EQ(board.MovedSeat(2), 0);
  EXPECT_EQ(board.WinningTeam(), std::nullopt);
  // A team wins when both its seats are home, and it does not matter which pawn holds which lane
  // place.
  EXPECT_EQ(BoardOf({}, {76, 77, 78, 79}, {}, {79, 78, 77, 76}).WinningTeam(), 1);
}

}  // namespace
}  // namespace rules
