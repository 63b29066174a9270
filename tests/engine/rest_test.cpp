/*
 * Checks how long the engine reports that it may rest between frames, and what cuts a rest short.
 * A test begins some work, runs a few settling frames and compares Engine::RestSeconds() with
 * infinity when nothing is due, zero when the next frame is needed at once, or the seconds left
 * until a routine is due. The last three tests start from an endless rest, make something happen
 * outside a frame and count the Engine::Woken events once Qt's event loop has turned.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <cmath>
#include <thread>

#include "engine/main_queue.h"
#include "engine/tween.h"
#include "engine/view/stage.h"
#include "tests/support/engine_test.h"

namespace {

class Holder : public Component {
  Q_OBJECT
  VIEW_STATE(double, x)
};

// Has work in every frame, unless it says that it rests.
class Mover : public Component {
  Q_OBJECT

 public:
  bool resting = false;
  int fixed_steps = 0;

 private:
  void FixedUpdate() override { ++fixed_steps; }
  bool Resting() const override { return resting; }
};

class Rest : public EngineTest {
 public:
  static constexpr int kSettlingFrames = 4;
  // In real seconds, as rests are: a wait of 2 s begun before these frames has 2 - kSettled left
  // after them.
  static constexpr double kSettled = kSettlingFrames * Clock::kFrame;

  // The first frames settle what the test began: a component's first passes, a fixed step.
  static double RestAfterFrames() {
    for (int i = 0; i < kSettlingFrames; ++i) Engine::Step();
    return Engine::RestSeconds();
  }
  void Waits(Wait wait) {
    holder->Start([wait]() -> Routine { co_await Wait(wait); });
  }

  Holder* holder = scene().Add<Holder>();
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// `begin` sets the engine up, and `rest` is what it must report after the settling frames, with
// infinity for no end in sight.
struct Still {
  const char* what;
  std::function<void(Rest&)> begin;
  double rest;
};

void PrintTo(const Still& still, std::ostream* out) { *out << still.what; }

class RestFor : public Rest, public testing::WithParamInterface<Still> {
 protected:
  // Some cases change the time scale, so it goes back to 1 after each case, a failed one included.
  ~RestFor() override { Clock::SetTimeScale(1); }
};

INSTANTIATE_TEST_SUITE_P(
    Engine, RestFor,
    testing::Values(
        Still{"nothing", [](Rest&) {}, kInfinity},
        Still{"a game-time wait", [](Rest& t) { t.Waits(Seconds(2)); }, 2 - Rest::kSettled},
        Still{"one at half speed",
              [](Rest& t) {
                // Two game seconds take four real ones at half speed, and the settling frames come
                // off in real time.
                Clock::SetTimeScale(0.5);
                t.Waits(Seconds(2));
              },
              4 - Rest::kSettled},
        Still{"one while the game stands",
              [](Rest& t) {
                // Game time stands still, so the routine never comes due and sets no limit to the
                // rest.
                Clock::SetTimeScale(0);
                t.Waits(Seconds(2));
              },
              kInfinity},
        Still{"a real-time wait", [](Rest& t) { t.Waits(RealSeconds(1)); }, 1 - Rest::kSettled},
        Still{"a wait for frames", [](Rest& t) { t.Waits(Frames(5)); }, 0},
        Still{"a condition, asked in the frames that run",
              [](Rest& t) { t.Waits(Until([] { return false; })); }, kInfinity},
        Still{"a condition that reads the clock",
              [](Rest& t) { t.Waits(Until([] { return Clock::Time() > 9; })); }, 0},
        Still{"a tween", [](Rest& t) { Tween::To(t.holder->x_property(), 1, 5); }, 0},
        Still{"per-frame work", [](Rest&) { World::Scene()->Add<Mover>(); }, 0},
        Still{"per-frame work that rests",
              [](Rest&) { World::Scene()->Add<Mover>()->resting = true; }, kInfinity}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(RestFor, AStillEngineRestsUntilItsNextDueRoutineAndNotWhileAnythingMoves) {
  GetParam().begin(*this);
  const double rest = RestAfterFrames();
  // Infinity less infinity is not a number, so an endless rest is tested for by kind and not by
  // difference.
  if (std::isinf(GetParam().rest)) {
    EXPECT_TRUE(std::isinf(rest)) << rest;
  } else {
    EXPECT_NEAR(rest, GetParam().rest, 1e-6);
  }
}

TEST_F(Rest, ARestPassesInFullAndTheRoutineDueAfterItRunsInTheNextFrame) {
  bool ran = false;
  holder->Start([&]() -> Routine {
    co_await Seconds(10);
    ran = true;
  });
  auto* counter = scene().Add<Mover>();
  counter->resting = true;
  const double rest = RestAfterFrames();
  // Takes the clock over the 10 - kSettled seconds left without running the routine; the step of
  // no length that follows finds it due.
  Engine::Rested(rest);
  EXPECT_FALSE(ran);
  Engine::Step(0);
  EXPECT_TRUE(ran);
  EXPECT_NEAR(Clock::Time(), 10, 1e-6);
  // What counts fixed steps counts those of the rest too.
  EXPECT_NEAR(counter->fixed_steps, 10 / Clock::kFixedStep, 1);
}

TEST_F(Rest, AResultQueuedFromAnotherThreadWakesTheLoop) {
  int woken = 0;
  Engine::Woken.Subscribe(holder, [&] { ++woken; });
  // The rest must be endless first, or the zero below could have another cause than the post.
  ASSERT_TRUE(std::isinf(RestAfterFrames()));
  std::thread([this] { MainQueue::Post(holder, [] {}); }).join();
  EXPECT_EQ(Engine::RestSeconds(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(woken, 1);
  // The frames have run the posted call, so nothing is left to do.
  EXPECT_TRUE(std::isinf(RestAfterFrames()));
}

TEST_F(Rest, WorkBegunOutsideAFrameWakesTheLoop) {
  int woken = 0;
  Engine::Woken.Subscribe(holder, [&] { ++woken; });
  ASSERT_TRUE(std::isinf(RestAfterFrames()));
  // As a tap would, between frames.
  holder->After(0.5, [] {});
  QCoreApplication::processEvents();
  EXPECT_EQ(woken, 1);
  // New work asks for a frame at once; only after the settling frames does the rest of the half
  // second show as the wait.
  EXPECT_EQ(Engine::RestSeconds(), 0);
  EXPECT_NEAR(RestAfterFrames(), 0.5 - kSettled, 1e-6);
}

TEST_F(Rest, TheWindowWakesTheLoopForInputAndKeepsItAwakeWhileQmlAnimates) {
  Stage stage(QSize(200, 200));
  int woken = 0;
  Engine::Woken.Subscribe(holder, [&] { ++woken; });
  ASSERT_TRUE(std::isinf(RestAfterFrames()));
  QMouseEvent press(QEvent::MouseButtonPress, {10, 10}, {10, 10}, Qt::LeftButton, Qt::LeftButton,
                    {});
  QCoreApplication::sendEvent(&stage, &press);
  QCoreApplication::processEvents();
  EXPECT_EQ(woken, 1);

  QQmlComponent component(&stage.qml());
  component.setData("import QtQuick\nItem { NumberAnimation on x { to: 100; duration: 1000 } }",
                    {});
  std::unique_ptr<QObject> item(component.create());
  ASSERT_TRUE(item) << component.errorString().toStdString();
  // Qt starts an animation with queued calls, one leading to the next, as the event loop turns
  // between frames.
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(RestAfterFrames(), 0);
  // The animation goes with its item, and nothing else keeps the engine awake.
  item.reset();
  EXPECT_TRUE(std::isinf(RestAfterFrames()));
}

}  // namespace

#include "rest_test.moc"
