/*
 * Plays the football game through its pointer input: the helpers press, move and release on the
 * striker, and the tests read the manager's shots, score and goals. Many bumper hits and the goal
 * are raised as events by hand, so the points do not hang on where the ball rolls. When the player
 * exits or plays again, the game hands its result to the callback given at the start.
 */
#include <gmock/gmock.h>

#include "engine/sound.h"
#include "minigames/football/game_manager.h"
#include "tests/support/engine_test.h"

namespace {

using football::GameManager;

struct FootballTest : EngineTest {
  // Returns once the striker can be aimed. A failed ASSERT in here leaves only this helper, and
  // the test goes on.
  void Start(bool free, int tickets, int level = 2) {
    game->StartMiniGame("football", level, 3, false, free, tickets,
                        {&scene(), [this](const Json& result) { results.push_back(result); }});
    ASSERT_TRUE(RunUntil([&] { return Aimable(); }, 5));
  }
  // The position is compared as well, so a striker in its base but away from its spawn point does
  // not count as ready.
  bool Aimable() const {
    return game->striker->State() == gameplay::StrikerState::InBase &&
           game->striker->Position() == game->board->GetSpawnPointForPlayer(0).position;
  }
  // A counted shot straight at the side rail, which scores nothing.
  void ShootWide() {
    const QSizeF view = game->gameUI->ViewSize();
    const QVector3D at = game->striker->Position();
    game->inputController->Press(game->cameraController->ToView(at, view), view);
    Engine::Step();
    // Pulled towards +x, so the ball leaves towards -x.
    const QPointF to = game->cameraController->ToView(at + QVector3D(2.5f, 0, 0), view);
    game->inputController->Move(to);
    Engine::Step();
    game->inputController->Release(to);
    Engine::Step();
  }
  bool Ended() const { return game->gameUI->overlayText() == "Time's Up!"; }

  GameManager* game = scene().Add<GameManager>();
  std::vector<Json> results;
};

// Three shots are played before the end screen, and the two that remain are held back until the
// extra shots are rewarded.
TEST_F(FootballTest, ThreeShotsWithoutAGoalEndWithTwoLeftAndTheStepsHarden) {
  Start(true, 1);
  std::vector<QString> steps;
  for (int shot = 0; shot < 3; ++shot) {
    ASSERT_TRUE(RunUntil([&] { return Aimable() && !game->striked; }, 20));
    // Noted before the shot, because the pucks may be set up anew once it is over.
    steps.push_back(game->currentPucksConfig->name);
    ShootWide();
    ASSERT_TRUE(game->striked);
    EXPECT_FALSE(game->slider->IsEnabled());
  }
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 20));
  EXPECT_EQ(steps, (std::vector<QString>{"open", "triangle", "sweeper"}));
  EXPECT_EQ(game->availableShots, 2);
  RunFor(3.2);
  EXPECT_TRUE(game->gameUI->endScreenHolder());
  EXPECT_TRUE(game->gameUI->playAgainButton());
  EXPECT_EQ(game->gameUI->ticketCountText(), "1/1");
  EXPECT_FALSE(game->gameUI->endScreenConfetti());

  // Goes on with the same game, so the result below reports five shots in all.
  game->ExtraShotsRewarded();
  ASSERT_TRUE(RunUntil([&] { return Aimable() && !game->striked; }, 20));
  // The fourth shot takes the fourth step; the fifth, past the last, the last.
  EXPECT_EQ(game->currentPucksConfig->name, "wall");
  ShootWide();
  ASSERT_TRUE(RunUntil([&] { return Aimable() && !game->striked; }, 20));
  EXPECT_EQ(game->gameUI->overlayText(), "Last shot!");
  game->puckVariants.pop_back();
  ShootWide();
  game->gameUI->Exit();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].dump(), Json({{"is_free_entry", true},
                                     {"total_shots", 5},
                                     {"total_score", 0},
                                     {"goals", 0},
                                     {"level", 2},
                                     {"PlayAgain", false}})
                                   .dump());
}

TEST_F(FootballTest, AShotsBumperPointsCountOnlyWithAGoalAndTheCrowdCheersEach200) {
  std::vector<QString> heard;
  Sound::SetListener([&](const QString& name, float) { heard.push_back(name); });
  const auto cheers = [&] { return std::ranges::count(heard, "minigames/football/cheer"); };
  Start(false, 1, 4);
  ShootWide();
  // Raised while a shot is under way. 50 + 25 + 10 = 85 waits in currentScore and reaches
  // totalScore only when the goal comes.
  for (int points : {50, 25, 10}) game->striker->OnBumperHit.Raise(points);
  EXPECT_EQ(game->currentScore, 85);
  game->goal->OnGoalScored.Raise();
  EXPECT_EQ(game->totalScore, 85);
  EXPECT_EQ(game->goals, 1);
  EXPECT_FALSE(game->striked);
  Engine::Step();
  EXPECT_GT(game->goalParticleSystem->Count(), 0) << "the net bursts";

  ASSERT_TRUE(RunUntil([&] { return Aimable(); }, 20));
  ShootWide();
  // A cheer needs more than 200 points since the shot began or since the last cheer: 200 is
  // silent, 210 cheers, 410 is only 200 further on and silent, 420 cheers. The 85 of the first
  // shot do not count towards it.
  for (int points : {50, 50, 50, 50}) game->striker->OnBumperHit.Raise(points);
  EXPECT_EQ(cheers(), 0);
  game->striker->OnBumperHit.Raise(10);
  EXPECT_EQ(cheers(), 1);
  for (int points : {50, 50, 50, 50}) game->striker->OnBumperHit.Raise(points);
  EXPECT_EQ(cheers(), 1);
  game->striker->OnBumperHit.Raise(10);
  EXPECT_EQ(cheers(), 2);
  // Its time runs out: the points are lost.
  ASSERT_TRUE(RunUntil([&] { return !game->striked; }, 20));
  EXPECT_EQ(game->totalScore, 85);
  Sound::SetListener(nullptr);

  EXPECT_FALSE(game->canPlayAgain);
  game->gameUI->PlayAgain();
  ASSERT_EQ(results.size(), 1u);
  // One goal lifts the level from 4 to 5; the shot that ran out of time adds nothing.
  EXPECT_EQ(results[0]["level"], 5);
  EXPECT_EQ(results[0]["total_score"], 85);
  EXPECT_EQ(results[0]["is_free_entry"], false);
}

TEST_F(FootballTest, ABumperScoresItsColourAndKicksTheBallAsHardAsItsPower) {
  Start(true, 2);
  auto* bumper = game->pucksParent->Add<football::Puck>(
      *game->physics, 1.3f, gameplay::PuckType::Black, QVector3D(0, 0, -8),
      football::Puck::MovementType::None);
  int told = 0;
  game->striker->OnBumperHit.Subscribe(&scene(), [&](int points) { told = points; });
  const QSizeF view = game->gameUI->ViewSize();
  const QVector3D at = game->striker->Position();
  game->inputController->Press(game->cameraController->ToView(at, view), view);
  Engine::Step();
  const QPointF to = game->cameraController->ToView(at - QVector3D(0, 0, 2.5f), view);
  game->inputController->Move(to);
  Engine::Step();
  game->inputController->Release(to);
  // Stops as soon as the hit is told, so the speed and the sparks are read before the ball gets
  // far.
  ASSERT_TRUE(RunUntil([&] { return told != 0; }, 5));
  EXPECT_EQ(told, 10);
  EXPECT_EQ(game->striker->Bounces(), 1);
  EXPECT_TRUE(bumper->ScoreTextShown());
  EXPECT_EQ(bumper->ScoreText(), "+10");
  // Sparks fly from where the ball met the bumper, between the two.
  Engine::Step();
  ASSERT_TRUE(game->striker->contactParticles);
  EXPECT_GT(game->striker->contactParticles->Count(), 0);
  // The bumper's near side is its centre at -8 less its radius of 1.3, so -9.3.
  EXPECT_NEAR(game->striker->contactParticlesAt.z(), -8 - 1.3f, 0.3);
  // Kicked back at the most speed there is.
  EXPECT_NEAR(game->striker->GetRigidbody()->Velocity().length(), game->striker->maxForce, 0.5);
  // The body moves in the plane of the table, where y stands for the table's z; below zero is back
  // towards the player.
  EXPECT_LT(game->striker->GetRigidbody()->Velocity().y(), 0);
}

}  // namespace

namespace {

// On a phone held upright, the whole pitch stays in view with the goal clear of the score at the
// top while the player aims, however far the camera has eased.
TEST_F(FootballTest, WhileAimingTheGoalStaysClearOfTheScoreAndThePitchInView) {
  // Set before the start, so the game opens with this shape of screen.
  game->gameUI->SetViewSize({470, 1020});
  Start(true, 1);
  RunFor(2);
  const QSizeF view = game->gameUI->ViewSize();
  const QPointF goal = game->cameraController->ToView(game->goal->Position(), view);
  const QPointF base = game->cameraController->ToView(game->striker->Position(), view);
  // Pixels count downwards from the top: on a height of 1020 the goal has to lie below 91.8 and
  // the striker above 867.
  EXPECT_GT(goal.y(), 0.09 * view.height()) << "under the score and the time";
  EXPECT_LT(base.y(), 0.85 * view.height()) << "above the shot markers";
}

}  // namespace
