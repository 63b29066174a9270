/*
 * Checks the parts the flick games are built from one at a time, with no game manager to connect
 * them. The fixture sets up a small table, turns table points into pointer events and records what
 * the input controller reports. Tests then hand a pull to the striker themselves and read back
 * force, state and position. Tests outside the fixture that need a scene or a clock create their
 * own Engine first. A sound listener writes into a local vector, so it is cleared before that
 * vector goes out of scope.
 */
#include <gmock/gmock.h>

#include "engine/sound.h"
#include "minigames/flick/board.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/game_sfx_manager.h"
#include "minigames/flick/input_controller.h"
#include "minigames/flick/lock_rotation.h"
#include "minigames/flick/puck.h"
#include "minigames/flick/score_effect_player.h"
#include "minigames/flick/striker.h"
#include "minigames/flick/ui_audio_manager.h"
#include "tests/support/engine_test.h"

namespace {

using gameplay::InputTarget;
using gameplay::StrikerState;
using testing::FloatNear;

constexpr QSizeF kView{390, 844};

// A striker at the base line and a puck, under a camera that looks at the origin.
struct FlickCoreTest : EngineTest {
  FlickCoreTest() {
    camera = scene().Add<gameplay::CameraController>();
    input = scene().Add<gameplay::InputController>(*world, *camera);
    striker = scene().Add<gameplay::Striker>(*world, 1.1f, 2.4f);
    striker->Init(true, {});
    puck = scene().Add<gameplay::Puck>(*world, 1.0f);
    puck->Init(0, gameplay::PuckType::Red, {0, 0, 8});
    // Counts finished entrances. The fixture's own is the first, which is why a test that enters
    // once more expects two.
    striker->Enter({0, 0, -10}, [this] { ++entered; }, 0);
    puck->Enter(0.25f, 0, false);
    input->OnInputUpdated.Subscribe(
        &scene(), [this](InputTarget target, QVector3D, QVector3D) { updates.push_back(target); });
    input->OnInputEnded.Subscribe(&scene(), [this](InputTarget target, QVector3D s, QVector3D c) {
      ends.push_back(target);
      end_start = s;
      end_current = c;
    });
    // Lets both entrances finish, so a test begins with the striker in its base.
    RunFor(0.5);
  }

  QPointF Pixel(const QVector3D& table) const { return camera->ToView(table, kView); }
  // Each pointer event gets a step of its own, so press, move and release are handled in separate
  // frames. With release off the pointer stays down, which leaves the drag open for a test to
  // cancel.
  void Drag(const QVector3D& from, const QVector3D& to, bool release = true) {
    input->Press(Pixel(from), kView);
    Engine::Step();
    input->Move(Pixel(to));
    Engine::Step();
    if (release) input->Release(Pixel(to));
    Engine::Step();
  }

  // Initialised here because the constructor body already dereferences it; the pointers below are
  // set in that body.
  PhysicsWorld* world = scene().Add<PhysicsWorld>();
  gameplay::CameraController* camera;
  gameplay::InputController* input;
  gameplay::Striker* striker;
  gameplay::Puck* puck;
  int entered = 0;
  std::vector<InputTarget> updates, ends;
  QVector3D end_start, end_current;
};

// The force grows in proportion to the pull up to forceVisualMaxSize: 0.5 / 4 * 16 = 2, 1 / 4 * 16
// = 4, and a pull of 8 is held at 16 like one of 4. EndInput returns true for a cancelled shot: a
// force of 2 is under minForce and cancels, while exactly 4 still counts.
TEST_F(FlickCoreTest, ThePullSetsTheForceUpToItsMostAndTheWeakestShotCounts) {
  striker->maxForce = 16;
  striker->forceVisualMaxSize = 4;
  striker->minForce = 4;
  const QVector3D at = striker->Position();
  struct Case {
    float pull;
    float force;
    bool cancelled;
  };
  for (const Case& pull : {Case{0, 0, true}, Case{0.5f, 2, true}, Case{1, 4, false},
                           Case{4, 16, false}, Case{8, 16, false}}) {
    SCOPED_TRACE(pull.pull);
    // Pulled back towards -z, so the shot flies towards +z.
    const QVector3D back = at - QVector3D(0, 0, pull.pull);
    EXPECT_THAT(striker->CalculateForce(at, back).z(), FloatNear(pull.force, 1e-5f));
    gameplay::StrikerShotData shot;
    EXPECT_EQ(striker->EndInput(at, back, shot), pull.cancelled);
    EXPECT_EQ(shot.strikerPosition, at);
  }
}

// Press and release on the same pixel give the same table point twice, so the pull has no length
// and EndInput cancels it.
TEST_F(FlickCoreTest, ATapIsOneCancelledEndAndTheStrikerStaysInItsBase) {
  const QVector3D at = striker->Position();
  Drag(at, at);
  ASSERT_EQ(ends, std::vector{InputTarget::Striker});
  EXPECT_EQ(end_start, end_current);
  gameplay::StrikerShotData shot;
  EXPECT_TRUE(striker->EndInput(end_start, end_current, shot));
  EXPECT_EQ(striker->State(), StrikerState::InBase);
  EXPECT_TRUE(striker->AimVisuals().touchIndicatorShown);
}

// The press decides what is grabbed. This one lands 6 units to the side, and moving over the
// striker afterwards does not pick it up.
TEST_F(FlickCoreTest, APressAwayFromTheStrikerGrabsNothingEvenOverIt) {
  Drag(striker->Position() + QVector3D(6, 0, 0), striker->Position());
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(ends.empty());

  // Cancelled by the system: updates, but no release.
  Drag(striker->Position(), striker->Position() - QVector3D(0, 0, 3), false);
  input->Cancel();
  Engine::Step();
  EXPECT_FALSE(updates.empty());
  EXPECT_TRUE(ends.empty());
}

TEST_F(FlickCoreTest, AStruckStrikerLeavesAtItsSpeedAndCannotBeGrabbedUntilItEnters) {
  const QVector3D at = striker->Position();
  gameplay::StrikerShotData shot;
  ASSERT_FALSE(striker->EndInput(at, at - QVector3D(0, 0, 5), shot));
  striker->Strike(shot);
  Engine::Step();
  // The puck stands 18 units ahead, about a second away at this speed, so the speed is read before
  // the two meet.
  EXPECT_THAT(striker->GetRigidbody()->Velocity().length(), FloatNear(15, 0.5f));
  EXPECT_FALSE(striker->IsInBase());
  // Starts from where the striker is now, so a miss cannot be the reason that nothing is grabbed.
  Drag(striker->Position(), striker->Position() - QVector3D(0, 0, 3));
  EXPECT_TRUE(ends.empty());

  ASSERT_TRUE(RunUntil([&] { return !striker->IsMoving() && !puck->IsMoving(); }, 15));
  // The puck was in the way and took the hit.
  EXPECT_GT(puck->Position().z(), 8.5f);
  striker->Enter(at, [this] { ++entered; }, 0);
  RunFor(0.4);
  EXPECT_EQ(entered, 2);
  // Once in its base, entering again does nothing, not even the callback.
  striker->Enter(at + QVector3D(3, 0, 0), [this] { ++entered; }, 0);
  // As long as the wait for the real entrance above, so an unwanted callback would have been
  // counted by now.
  RunFor(0.4);
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(striker->Position(), at);
}

TEST_F(FlickCoreTest, AStrikerOnAPuckWarnsAndCannotBeGrabbedUntilTheSliderMovesIt) {
  auto* slider =
      scene().Add<gameplay::StrikerSlider>(*world, QVector3D(0, 0, -14), QVector2D(9, 1));
  slider->lowLimit = {-9, 0, -14};
  slider->highLimit = {9, 0, -14};
  slider->Init(true, gameplay::SliderType::X, {});
  slider->Toggle(true);
  // The slider takes the striker to x 4.5, half a unit from the puck's centre, so the two overlap.
  puck->SetPosition({4, 0, -10});
  striker->UpdateSlider(*slider, {4.5f, 10, -14});
  Engine::Step();
  EXPECT_TRUE(striker->IsOnTopOfPuck());
  EXPECT_TRUE(striker->AimVisuals().onTopOfPuckShown);
  Drag(striker->Position(), striker->Position() - QVector3D(0, 0, 3));
  EXPECT_TRUE(ends.empty());

  // Pulled to -20, past the low marker, the striker is held at -9, which is 13 units from the
  // puck. The warning is read without a step in between, so it must be current once UpdateSlider
  // returns.
  Drag({0, 0, -14}, {-20, 0, -14});
  ASSERT_EQ(ends, std::vector{InputTarget::Slider});
  striker->UpdateSlider(*slider, end_current);
  EXPECT_EQ(striker->Position().x(), -9);
  EXPECT_FALSE(striker->IsOnTopOfPuck());
}

// The limits come out as lowest then highest coordinate, even when the markers are swapped. The
// clamped value stays in table coordinates, while the knob runs along its own x and changes sign
// on an inverted slider: a pointer at 9 on InvertedZ clamps to 8 and puts the knob at -8.
TEST(FlickSliderTest, EachTypeHoldsThePointerBetweenItsMarkers) {
  Engine engine;
  PhysicsWorld world;
  // An inverted slider lies the other way round: its high marker at the lower coordinate.
  struct Case {
    gameplay::SliderType type;
    QVector3D low, high;
    QVector2D limits;
    QVector3D pointer;
    float clamped;
    float knob;
  };
  const Case cases[] = {
      {gameplay::SliderType::X, {-4, 0, 0}, {6, 0, 0}, {-4, 6}, {9, 0, 0}, 6, 6},
      {gameplay::SliderType::InvertedX, {6, 0, 0}, {-4, 0, 0}, {-4, 6}, {1, 0, 0}, 1, -1},
      {gameplay::SliderType::Z, {0, 0, -2}, {0, 0, 8}, {-2, 8}, {0, 0, -5}, -2, -2},
      {gameplay::SliderType::InvertedZ, {0, 0, 8}, {0, 0, -2}, {-2, 8}, {0, 0, 9}, 8, -8},
  };
  for (const Case& test : cases) {
    gameplay::StrikerSlider slider(world, {}, {1, 1});
    slider.lowLimit = test.low;
    slider.highLimit = test.high;
    slider.Init(true, test.type, {});
    EXPECT_EQ(slider.GetLimits(), test.limits);
    EXPECT_EQ(slider.Clamp(test.pointer), test.clamped);
    slider.UpdateInput(test.pointer);
    EXPECT_EQ(slider.knobPosition.x(), test.knob);
  }
}

// Player 4 has no point of its own and gets that of player 0. With four powder entries a level of
// 5 is held to 3 and lights the first three, and -1 is held to 0 and lights none.
TEST(FlickBoardTest, PointsOutOfRangeAreThoseOfPlayerZeroAndPowderIsClamped) {
  Engine engine;
  auto* board = World::Scene()->Add<gameplay::Board>();
  board->spawnPoints = {{{1, 0, 2}, 0}, {{3, 0, 4}, 0}};
  board->powderLevels.assign(4, false);
  EXPECT_EQ(board->GetSpawnPointForPlayer(4).position, QVector3D(1, 0, 2));
  EXPECT_EQ(board->GetSpawnPointForPlayer(1).position, QVector3D(3, 0, 4));
  board->SetPowderLevel(5);
  EXPECT_EQ(board->powderLevels, (std::vector<bool>{true, true, true, false}));
  board->SetPowderLevel(-1);
  EXPECT_EQ(board->powderLevels, (std::vector<bool>(4, false)));
}

// ContactVolume takes a squared speed and grows in proportion to it up to 90 * 90: half that speed
// gives 2025 / 8100 = 0.25, and 100 stays at 1.
TEST(FlickSoundsTest, HitsAreAsLoudAsTheyWereAndDelayedClipsWait) {
  EXPECT_FLOAT_EQ(gameplay::ContactVolume(90 * 90), 1);
  EXPECT_FLOAT_EQ(gameplay::ContactVolume(100 * 100), 1);
  EXPECT_FLOAT_EQ(gameplay::ContactVolume(45 * 45), 0.25f);

  Engine engine;
  auto* sounds = World::Scene()->Add<gameplay::GameSfxManager>();
  std::vector<std::pair<QString, double>> heard;
  Sound::SetListener([&](const QString& name, float) { heard.emplace_back(name, Clock::Time()); });
  const AudioClip clip = Sound::Load("minigames/flick/striker_puck_1");
  ASSERT_TRUE(clip);
  const double start = Clock::Time();
  // The delayed clip is asked for first but heard second, and a null clip is not heard at all, so
  // just one sound is in before time moves on.
  sounds->PlayClip(clip, 1, 0.5f);
  sounds->PlayClip(clip, 1, 0);
  sounds->PlayClip(nullptr, 1, 0);
  ASSERT_EQ(heard.size(), 1u);
  Engine::Advance(0.6);
  Sound::SetListener(nullptr);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[1].second - start, 0.5, Clock::kFrame);
}

TEST(FlickSoundsTest, TheInterfaceHolderIsOneAndPlaysWhatItIsGiven) {
  Engine engine;
  auto* first = World::Scene()->Add<Pelmora::TSK_UiAudioManager>();
  Engine::Step();
  // A weak reference, because the second holder is gone after the next step and a plain pointer
  // would dangle.
  const Weak<Pelmora::TSK_UiAudioManager> second =
      World::Scene()->Add<Component>()->Add<Pelmora::TSK_UiAudioManager>();
  Engine::Step();
  EXPECT_FALSE(second) << "a second holder takes itself away";
  EXPECT_EQ(Pelmora::TSK_UiAudioManager::Instance(), first);

  std::vector<std::pair<QString, float>> heard;
  Sound::SetListener([&](const QString& name, float volume) { heard.emplace_back(name, volume); });
  const AudioClip clip = Sound::Load("minigames/flick/striker_puck_1");
  first->PlaySound(clip);
  first->PlaySound(clip, 0.4f);
  first->PlaySound(nullptr, 1);
  Sound::SetListener(nullptr);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(heard[0].second, 1);
  EXPECT_FLOAT_EQ(heard[1].second, 0.4f);
}

// The player's parts are set one after another, so Play has to cope with a missing animator,
// trigger name or emitter.
TEST(FlickScoreEffectTest, AnEffectFiresItsTriggerAndPlaysItsBurstWithItsChildren) {
  Engine engine;
  auto* player = World::Scene()->Add<gameplay::ScoreEffectPlayer>();
  gameplay::Pocket pocket;
  pocket.effectPlayers = {player};
  auto* animator = World::Scene()->Add<gameplay::Animator>();
  auto* burst = World::Scene()->Add<ParticleEmitter>("minigames/football/goal_burst");
  auto* child = burst->Add<Component>()->Add<ParticleEmitter>("minigames/football/bumper_spark");

  player->Play();
  EXPECT_FALSE(burst->IsEmitting()) << "nothing to play yet";
  player->animator = animator;
  player->Play();
  EXPECT_EQ(animator->Plays(""), 0) << "no trigger without a name";
  player->animatorTriggerName = "score";
  player->particles = burst;
  for (gameplay::ScoreEffectPlayer* effect : pocket.effectPlayers) effect->Play();
  EXPECT_EQ(animator->Plays("score"), 1);
  Engine::Step();
  EXPECT_GT(burst->Count(), 0);
  EXPECT_GT(child->Count(), 0) << "a child effect two levels down plays too";
}

TEST(FlickLockRotationTest, ALabelTurnsBackByTheCameraAngle) {
  gameplay::LockRotation lock{.additiveRotation = {90, 0, 0},
                              .rotationType = gameplay::LockRotation::RotationType::world,
                              .axis = gameplay::LockRotation::RotationAxis::y};
  gameplay::LockRotation::cameraRotation = 30;
  EXPECT_EQ(lock.Euler(), QVector3D(90, -30, 0));
  // The angle is static and shared by all labels, so it goes back to zero for whatever test runs
  // next.
  gameplay::LockRotation::cameraRotation = 0;
}

}  // namespace
