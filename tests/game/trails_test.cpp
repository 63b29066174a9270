/*
 * Builds the trails of a card for seat 0 on a given board and compares, in order, the place where
 * each one ends and the places of its kills.
 */
#include "game/board/trails.h"

#include <gtest/gtest.h>

#include "tests/game/rules/boards.h"

namespace {

using rules::BoardOf;
using rules::Facing;

TEST(Trails, ShowWhereEachPawnWouldEndAndWhomItWouldKill) {
  struct Case {
    const char* what;
    rules::Card card;
    bool complex;
    rules::Board board;
    std::vector<int> ends;
    std::vector<int> kills;
  };
  const rules::Board crowded = BoardOf({5}, {Facing(1, 8), Facing(1, 18)});
  // The Ace walks 5 + 11 = 16 and also brings a pawn out to 1; the complex King walks 5 + 13 = 18
  // and kills on the way. The ring has 76 cells, so the Four goes back from 2 to 74. With the
  // Five, the own pawn at 73 enters its lane at 78, but seat 1's pawn stays on the ring and ends
  // at 78 - 76 = 2. Once all own pawns are in the lane, the partner's walk.
  const Case cases[] = {
      {"an Ace's longer walk", {rules::kAce}, false, crowded, {16, 1}, {}},
      {"a basic King", {rules::kKing}, false, crowded, {1}, {}},
      {"a complex King", {rules::kKing}, true, crowded, {18, 1}, {8, 18}},
      {"a swap", {rules::kJack}, false, crowded, {}, {}},
      {"a Four", {rules::kFour}, false, BoardOf({2, 77}, {Facing(1, 74)}), {74}, {74}},
      {"a Five", {rules::kFive}, false, BoardOf({73}, {73}, {}, {1}), {78, 2}, {}},
      {"the partner's pawns", {6}, false, BoardOf({76, 77, 78, 79}, {}, {30}), {36}, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> ends;
    std::vector<int> kills;
    for (const PawnTrail& trail : BuildTrails(c.board, 0, GetTrailRequest(c.card, c.complex))) {
      ends.push_back(trail.places.back());
      kills.insert(kills.end(), trail.killPlaces.begin(), trail.killPlaces.end());
    }
    EXPECT_EQ(ends, c.ends) << c.what;
    EXPECT_EQ(kills, c.kills) << c.what;
  }
}

}  // namespace
