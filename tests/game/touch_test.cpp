/*
 * Plays the game through its pointer: Press, Move and Release at canvas points, with game time run
 * in between. A stroke that plays a card ends as an entry in room->turns and as a change to
 * room->table, so the tests read the outcome there and not from the gesture code. Sit deals a
 * fresh position and clears the recorded turns. Points are computed from the layout just before
 * they are touched, because cards and pawns move and the board can be zoomed.
 */
#include "game/board/pawn.h"
#include "game/seats/player_utilities.h"
#include "tests/game/match_test.h"

namespace {

using rules::BoardOf;
using rules::Facing;

constexpr rules::Card kSix{6};
constexpr rules::Card kRedQueen{rules::kQueen, rules::Suit::Hearts};

class Touch : public MatchTest {
 protected:
  // Converts the card's present pose, not its place at rest, so a card still on its way is found
  // where it is now.
  QPointF At(const Card* card) const { return game->layout()->ToCanvas(card->placed().position); }
  QPointF At(const Pawn* pawn) const { return game->layout()->ToCanvas(pawn->position()); }
  static Card* card(int handIndex) { return seat(0).handCards[handIndex]; }

  // The finger goes down, waits, moves up by `rise` and lifts.
  void Stroke(QPointF from, double wait = 0, double rise = 0) {
    // A press that nothing takes ends the stroke, with no move or release after it.
    if (!game->pointer()->Press(from)) return;
    RunFor(wait);
    game->pointer()->Move(from - QPointF(0, rise));
    // Without a wait the whole stroke lasts just these 0.05 s, which makes a rise of 40 a flick.
    RunFor(0.05);
    game->pointer()->Release(from - QPointF(0, rise));
  }
};

TEST_F(Touch, ACardIsPlayedByASwipeADragOrADoubleTap) {
  struct Case {
    const char* what;
    double touchAbove, wait, rise;
    int strokes;
    bool played;
  };
  // Speed or distance plays a card: a rise of 40 counts after 0.2 s but not after 0.4 s, while 120
  // counts however slow. The tap 50 above the card's middle shows that the rise is measured from
  // where the finger went down, not from the card.
  const Case cases[] = {
      {"a flick", 0, 0, 40, 1, true},         {"a swipe that is followed", 0, 0.2, 40, 1, true},
      {"a slow nudge", 0, 0.4, 40, 1, false}, {"a slow drag out of the hand", 0, 0.4, 120, 1, true},
      {"a tap", 0, 0, 0, 1, false},           {"a tap high on the card", 50, 0, 0, 1, false},
      {"a double tap", 0, 0, 0, 2, true},
  };
  for (const Case& c : cases) {
    // Gives each case its Six back and an empty list of turns.
    Sit(0, BoardOf({10}), {{{kSix}}});
    const QPointF point = At(card(0)) - QPointF(0, c.touchAbove);
    for (int i = 0; i < c.strokes; ++i) Stroke(point, c.wait, c.rise);
    EXPECT_EQ(!room->turns.empty(), c.played) << c.what;
  }
}

TEST_F(Touch, ACardStaysInTheHandWhenItCannotBePlayedNow) {
  // The lane ends at 79. From 74 the Two reaches 76, but the Nine would need 83, so it is refused
  // while the Two is playable. Then `occluded` holds back even the Two.
  Sit(0, BoardOf({74}), {{{{2}, {9}}}});
  Stroke(At(card(1)), 0, 150);
  RunFor(1);
  occluded = true;
  Stroke(At(card(0)), 0.2, 150);
  RunFor(1);
  EXPECT_TRUE(room->turns.empty());
  // The card is back in its place, not left where the finger let go.
  EXPECT_EQ(card(0)->pose(), card(0)->restPose());

  // With nothing playable, any card may be thrown.
  occluded = false;
  Sit(0, BoardOf({74}), {{{{8}, {9}}}});
  Stroke(At(card(1)), 0, 150);
  EXPECT_EQ(room->turns.size(), 1u);
}

TEST_F(Touch, ARaisedCardPreviewsItsWalksUntilItIsLowered) {
  Sit(0, BoardOf({10, 72}, {Facing(1, 16)}), {{{kSix}}});
  const auto marks = [&](bool kills) {
    return std::ranges::count(game->preview()->marks(), kills,
                              [](const QVariant& mark) { return mark.toMap()["kill"].toBool(); });
  };
  Stroke(At(card(0)));
  RunFor(0.5);
  EXPECT_TRUE(card(0)->arrow());
  // The Six marks each cell of both walks, 11 to 16 and 73 to 78, which makes twelve. The one with
  // seat 1's pawn, at 16, is the kill.
  EXPECT_EQ(marks(false), 11);
  EXPECT_EQ(marks(true), 1);
  Stroke(At(card(0)));
  EXPECT_TRUE(game->preview()->marks().isEmpty());
}

TEST_F(Touch, APawnPickTakesTheNearestThatFitsButNotRightAfterTheSwipe) {
  // Both own pawns can walk six, so the swipe leaves a pawn to be picked.
  Sit(0, BoardOf({10, 40}, {Facing(1, 11)}), {{{kSix}}});
  Stroke(At(card(0)), 0, 40);
  RunFor(0.2);
  // Only 0.2 s after the swipe a touch does not count as a pick, even on a pawn that fits.
  Stroke(At(pawn(0, 0)));
  EXPECT_TRUE(room->turns.empty());

  RunFor(0.2);
  EXPECT_FALSE(game->pointer()->Press(game->layout()->boardCenter()));
  // The touch is on seat 1's pawn at 11, which the Six cannot move. The nearest that fits is the
  // own pawn at 10, and it goes to 16.
  Stroke(At(pawn(1, 0)));
  EXPECT_EQ(room->table.board.places[0][0], 16);
}

TEST_F(Touch, OnlyTheQueensOwnerPicksHerCard) {
  Sit(0, BoardOf({10}, {30}), {{{kRedQueen}, {{2}, {3}}}});
  Stroke(At(card(0)), 0, 40);
  RunFor(1.5);
  Stroke(At(seat(1).handCards[1]));
  EXPECT_EQ(room->table.hands[1], (rules::Hand{{2}}));

  // The room's bot takes card 40 mod 2, whatever its victim touches.
  Sit(1, BoardOf({10}, {30}), {{{kRedQueen}, {{2}, {3}}}});
  room->HandToBot(0);
  PlayerUtilities::ReInitPlayer(&seat(0));
  ASSERT_EQ(room->turns.size(), 1u);
  // The third number of the list is the index into the next hand: 40 mod 2 is 0, so the Two goes
  // and the Three stays, though the Three is what gets touched.
  EXPECT_EQ(room->turns[0].actionList[2], 0);
  Stroke(At(seat(1).handCards[1]));
  RunFor(3);
  EXPECT_EQ(room->table.hands[1], (rules::Hand{{3}}));
  EXPECT_TRUE(Agrees());
}

}  // namespace

// The hands keep their place on the screen under a zoomed camera, also while a card is on its way.
TEST_F(Touch, AZoomedBoardLeavesTheHandsWhereTheyWereAndPlayable) {
  Sit(0, BoardOf({10}), {{{kSix, {9}}, {{2}}}});
  RunFor(1);
  TableLayout& layout = *game->layout();
  // The width as drawn: the card's own scale times the board's. When one changes, the other has to
  // make up for it.
  const auto size = [&](const Card* card) { return card->placed().scale * layout.boardScale(); };
  const QPointF mine = At(card(1));
  const QPointF theirs = At(seat(1).handCards[0]);
  const double width = size(card(1));
  // Lifts the card by 30 and lets it go, so that 0.02 s later it is still on its way back when the
  // zoom changes.
  card(1)->DragTo(card(1)->placed().position - QPointF(0, 30));
  card(1)->ReturnToRest();
  RunFor(0.02);
  const QPointF midway = At(card(1));

  layout.set_zoom(1.8);
  layout.set_focus({90, -120});
  EXPECT_NEAR(QLineF(At(card(1)), midway).length(), 0, 0.01) << "a card on its way does not jump";
  RunFor(1);
  EXPECT_NEAR(QLineF(At(card(1)), mine).length(), 0, 0.01) << "nor does it stop short";
  EXPECT_NEAR(QLineF(At(seat(1).handCards[0]), theirs).length(), 0, 0.01);
  EXPECT_NEAR(size(card(1)), width, 1e-9);

  Stroke(At(card(0)), 0, 40);
  EXPECT_EQ(room->turns.size(), 1u) << "a flick plays the card under the finger";
}

TEST_F(Touch, APlayedCardIsShownOffAndLandsOnThePileAtThePilesSize) {
  for (const double zoom : {1.0, 1.8}) {
    Sit(0, BoardOf({10}), {{{kSix}}});
    RunFor(1);
    game->layout()->set_zoom(zoom);
    // Kept as a pointer, because the card leaves the hand once it is played.
    Card* played = card(0);
    Stroke(At(played), 0, 40);
    RunFor(0.3);
    // The zoom is multiplied in, so at 1.8 a scale just above 0.5 is enough.
    EXPECT_GT(played->placed().scale * zoom, 0.9) << "shown off at " << zoom;
    RunFor(3);
    EXPECT_EQ(played->handSeat(), -1);
    // On the pile the card belongs to the board and zooms with it, so its own scale is the same at
    // either zoom.
    EXPECT_DOUBLE_EQ(played->placed().scale, TableLayout::kPileCardScale) << zoom;
    EXPECT_LT(QLineF(played->placed().position, {}).length(), 40) << zoom;
    game->layout()->set_zoom(1);
  }
}
