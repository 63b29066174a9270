/*
 * Checks the moonshot levels and the game that plays them. The generator tests hold each level
 * number to one layout and the pieces to their distances, and the goal test does the ring
 * arithmetic. The fixture plays games with pointer input, its shots aimed at the puck. Whether
 * such a shot scores is left open, so the expectations are written in terms of the game's own
 * goals and total.
 */
#include <gmock/gmock.h>

#include "minigames/moonshot/game_manager.h"
#include "tests/support/engine_test.h"

namespace {

using moonshot::GameManager;
using moonshot::LuckyShotGenerator;
using moonshot::LuckyShotVariant;

TEST(LuckyShotTest, LevelsKeepTheirLayouts) {
  // Players meet these levels again on every device: a change here changes the game.
  const LuckyShotGenerator generator;
  struct Pinned {
    int level;
    LuckyShotVariant layout;
  };
  const Pinned pinned[] = {
      {0, {{1.36189556f, 0, -17}, {-1.21846724f, 0, -7.89715862f}, {1.91077614f, 0, 13.7900944f}}},
      {1, {{1.19810867f, 0, -17}, {3.44094467f, 0, 15.0720882f}, {-0.778971195f, 0, -1.78352928f}}},
      {7, {{-1.98306465f, 0, -17}, {-6.7649641f, 0, 12.8243427f}, {1.16102409f, 0, -1.52185917f}}},
      {42, {{8.23185349f, 0, -17}, {-5.97724724f, 0, 3.19412231f}, {1.67746639f, 0, -13.6268539f}}},
      {1000,
       {{-0.606552124f, 0, -17}, {-2.93266153f, 0, -9.72655964f}, {-3.98196125f, 0, 11.4069653f}}},
  };
  for (const Pinned& level : pinned) {
    SCOPED_TRACE(level.level);
    const LuckyShotVariant layout = generator.Generate(level.level);
    EXPECT_EQ(layout, level.layout);
  }
}

TEST(LuckyShotTest, ALayoutKeepsItsPiecesApartAndOnTheBoard) {
  const LuckyShotGenerator g;
  for (int level = 0; level < 300; ++level) {
    const LuckyShotVariant layout = g.Generate(level);
    // Generating twice must agree, so no state may carry over from one call to the next.
    EXPECT_EQ(layout, g.Generate(level));
    EXPECT_EQ(layout.strikerPos.z(), g.sliderZ);
    EXPECT_GE(layout.strikerPos.x(), g.sliderMinX);
    EXPECT_LE(layout.strikerPos.x(), g.sliderMaxX);
    const float apart = (layout.puckPos - layout.targetPos).length();
    // The distance is between centres: 2.5 times the two radii leaves a gap of 1.5 times their sum
    // between the edges.
    EXPECT_GE(apart, (g.targetRadius + g.puckRadius) * 2.5f);
    EXPECT_GE(std::abs(layout.puckPos.z() - g.sliderZ), g.puckSliderClearance);
    for (const QVector3D& point : {layout.puckPos, layout.targetPos}) {
      EXPECT_GE(point.x(), g.boardMin.x() + g.targetRadius);
      EXPECT_LE(point.z(), g.boardMax.z() - g.targetRadius);
    }
  }
}

struct MoonshotTest : EngineTest {
  // Replaces the goal's own rings with known ones, so the scores can be worked out by hand.
  MoonshotTest() { game->goal->targets = Rings(); }

  static std::vector<moonshot::Goal::Target> Rings() {
    return {{.score = 100, .size = 0.5f}, {.score = 50, .size = 1}, {.score = 10, .size = 2}};
  }

  void Start(bool free, int tickets) {
    game->StartMiniGame("moonshot", 4, 3, false, free, tickets,
                        {&scene(), [this](const Json& result) { results.push_back(result); }});
    ASSERT_TRUE(RunUntil([&] { return !game->striker->IsMoving() && CanShoot(); }, 5));
  }
  // The body's position lies in the plane of the table, so the layout's point is flattened before
  // the two are compared. Without the comparison, a striker in its base at another layout's place
  // would pass as ready.
  bool CanShoot() const {
    return game->striker->State() == gameplay::StrikerState::InBase &&
           game->striker->GetRigidbody()->Position() ==
               gameplay::OnPlane(game->currentShotVariant.strikerPos);
  }
  // Pulls the striker back by `pull` units, away from the puck, and lets go.
  void Shoot(float pull) {
    const QSizeF view = game->gameUI->ViewSize();
    const QVector3D at = game->striker->Position();
    // Points from the puck through the striker and on, so letting go sends the striker back along
    // that line to the puck.
    const QVector3D away = (at - game->targetPuck->Position()).normalized();
    game->inputController->Press(game->cameraController->ToView(at, view), view);
    Engine::Step();
    const QPointF to = game->cameraController->ToView(at + away * pull, view);
    game->inputController->Move(to);
    Engine::Step();
    game->inputController->Release(to);
    Engine::Step();
  }
  void ShootAndSettle() {
    // The shot is used up on release, while striked stays set until the shot is decided. The count
    // is checked first, as a pull too weak would leave striked unset and pass the wait at once.
    const int shots = game->availableShots;
    Shoot(3);
    ASSERT_EQ(game->availableShots, shots - 1);
    ASSERT_TRUE(RunUntil([&] { return !game->striked; }, 20));
  }
  bool Ended() const { return game->gameUI->endScreenHolder(); }

  GameManager* game = scene().Add<GameManager>();
  std::vector<Json> results;
};

TEST_F(MoonshotTest, TheNearestEdgeOfThePuckScoresEachRingItReaches) {
  game->goal->Show({});
  struct Case {
    float edge;
    int score;
  };
  // The puck scores the sum of the rings its nearest edge reaches, borders included: at 0.8 it
  // reaches sizes 1 and 2 for 50 + 10 = 60, at 0.5 all three for 160, at 2.01 none. CalculateScore
  // takes the centre, so the radius of 0.75 is added to the edge.
  for (const Case& test : {Case{0.8f, 60}, Case{0.5f, 160}, Case{2, 10}, Case{2.01f, 0}}) {
    SCOPED_TRACE(test.edge);
    EXPECT_EQ(game->goal->CalculateScore({0, 0, test.edge + 0.75f}, 0.75f), test.score);
  }
}

TEST_F(MoonshotTest, ThreeShotsEndTheGameWithTheExtrasOfferedAndTheExtrasEndItForGood) {
  Start(true, 1);
  std::vector<QString> callouts;
  for (int shot = 0; shot < 3; ++shot) {
    callouts.push_back(game->gameUI->overlayText());
    // A copy, because the game's own layout may change before the comparison.
    const LuckyShotVariant before = game->currentShotVariant;
    const int goals = game->goals;
    ShootAndSettle();
    if (game->goals == goals) {
      ASSERT_TRUE(RunUntil([&] { return CanShoot() || Ended(); }, 10));
      // A miss replays the level.
      if (!Ended()) EXPECT_EQ(game->currentShotVariant, before);
    }
    // There is no wait after the third shot, which ends the game and brings no further aim.
    if (shot < 2) ASSERT_TRUE(RunUntil([&] { return CanShoot(); }, 10));
  }
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 10));
  EXPECT_EQ(game->availableShots, 2);
  EXPECT_TRUE(game->gameUI->extraShotsButton());
  EXPECT_TRUE(game->gameUI->playAgainButton());
  EXPECT_EQ(game->gameUI->ticketCountText(), "1/1");
  EXPECT_EQ(game->gameUI->endScreenConfetti(), game->goals > 0);
  EXPECT_THAT(callouts, testing::Each(QString("Shoot!")));

  game->ExtraShotsRewarded();
  ASSERT_TRUE(RunUntil([&] { return CanShoot(); }, 10));
  EXPECT_EQ(game->gameUI->overlayText(), "Shoot!");
  ShootAndSettle();
  ASSERT_TRUE(RunUntil([&] { return CanShoot(); }, 10));
  EXPECT_EQ(game->gameUI->overlayText(), "Last shot!");
  ShootAndSettle();
  ASSERT_TRUE(RunUntil([&] { return game->gameUI->overlayText() == "Time's Up!"; }, 10));
  EXPECT_EQ(game->availableShots, 0);
  game->gameUI->Exit();
  game->gameUI->PlayAgain();
  ASSERT_EQ(results.size(), 1u) << "a game's result is handed over once, whatever is tapped next";
  EXPECT_EQ(results[0].dump(), Json({{"is_free_entry", true},
                                     {"total_shots", 5},
                                     {"total_score", game->totalScore},
                                     {"goals", game->goals},
                                     {"level", 4 + game->goals},
                                     {"PlayAgain", false}})
                                   .dump());
}

TEST_F(MoonshotTest, AWeakReleaseUsesNoShotAndATicketGameCountsItsTicket) {
  Start(false, 1);
  // Half a unit of pull is too weak to count, so the release is cancelled and all five shots
  // remain.
  Shoot(0.5f);
  EXPECT_EQ(game->availableShots, 5);
  EXPECT_FALSE(game->striked);
  EXPECT_FALSE(game->canPlayAgain);
  EXPECT_EQ(game->TicketCount(), 0);
  game->gameUI->PlayAgain();
  ASSERT_EQ(results.size(), 1u);
  // No shot was taken, yet the result says 3: it reports the shots granted, which become 5 with
  // the extras.
  EXPECT_EQ(results[0]["total_shots"], 3);
  EXPECT_EQ(results[0]["is_free_entry"], false);
  // Tells which button was tapped, even with no ticket left to play again.
  EXPECT_EQ(results[0]["PlayAgain"], true);
}

// The 8 is written without a step, while 1500 climbs over several frames and ends with its
// thousands grouped.
TEST_F(MoonshotTest, TheEndCountersCountUpOrWriteSmallTotalsAtOnce) {
  game->gameUI->UpdateFullNumbers(0, 8, &gameplay::FlickGameUI::set_endTotalScoreText, "{0}",
                                  false);
  EXPECT_EQ(game->gameUI->endTotalScoreText(), "8");
  game->gameUI->UpdateFullNumbers(0, 1500, &gameplay::FlickGameUI::set_endGoalsText, "{0}", false);
  int frames = 0;
  // The limit of 200 frames keeps the loop from running for ever if the text never arrives.
  while (game->gameUI->endGoalsText() != "1,500" && frames < 200) {
    Engine::Step();
    ++frames;
  }
  EXPECT_GT(frames, 5);
  EXPECT_LE(frames, 101);
}

}  // namespace
