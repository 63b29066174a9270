/*
 * Checks the order of work within a frame, and when waits, tweens and posted calls come due. The
 * fixture's component keeps a log that passes, routines and callbacks write to, and the tests
 * compare that log and the value of x after advancing the engine by known times. The last test
 * alone depends on wall time, as it waits for another thread.
 */
#include <thread>

#include "engine/main_queue.h"
#include "engine/tween.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

class Mover : public Component {
  Q_OBJECT
  VIEW_STATE(double, x)

 public:
  std::vector<std::string> log;
  bool logs_passes = false;

 private:
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  // Silent unless asked, so in the other tests the log holds only what Noting and NoteAfter put
  // there.
  void Note(const char* pass) {
    if (logs_passes) log.push_back(pass);
  }
};

class Time : public EngineTest {
 protected:
  auto Noting(const char* what) {
    return [this, what] { mover->log.push_back(what); };
  }
  // Gives back the handle, so a test can stop the wait before it ends.
  RoutineHandle NoteAfter(Wait wait, const char* what) {
    return mover->Start([=, this]() -> Routine {
      co_await Wait(wait);
      Noting(what)();
    });
  }

  Mover* mover = scene().Add<Mover>();
};

TEST_F(Time, AFrameRunsItsStagesInOrder) {
  mover->logs_passes = true;
  // Begun in another order than they must run in, so the log shows the stages of the frame and not
  // the order of these calls.
  NoteAfter(EndOfFrame(), "end");
  Tween::To(mover->x_property(), 1, 0).OnComplete(Noting("tween"));
  mover->After(0, Noting("call"));
  NoteAfter(NextFrame(), "routine");
  MainQueue::Post(mover, Noting("queued"));
  // One fixed step long, so that "fixed" is due once.
  Engine::Step(Clock::kFixedStep);
  EXPECT_THAT(mover->log,
              ElementsAre("queued", "fixed", "update", "call", "routine", "tween", "late", "end"));
}

TEST_F(Time, WaitsEndOnTheirFrameAndOnlyRealTimeRunsWhileTheGameStands) {
  NoteAfter(Until([] { return true; }), "at once");
  NoteAfter(Seconds(1), "game");
  NoteAfter(RealSeconds(2), "real");
  NoteAfter(Seconds(1.5), "stopped").Stop();
  NoteAfter(Seconds(1.5), "paused");
  // A frame short of the second: only the wait whose condition already holds has ended.
  Engine::Advance(1 - Clock::kFrame);
  EXPECT_THAT(mover->log, ElementsAre("at once"));
  Engine::Step();
  EXPECT_THAT(mover->log, ElementsAre("at once", "game"));
  Clock::SetTimeScale(0);
  // Game time stands at 1 s, so the wait of 1.5 game seconds never ends, while the real one passes
  // its 2 s.
  Engine::Advance(5);
  EXPECT_THAT(mover->log, ElementsAre("at once", "game", "real"));
}

TEST_F(Time, ATweenReadsItsStartAfterTheDelayAndTakesItsCurveRaw) {
  const Curve falling = [](double time) { return 1 - time; };
  Tween::To(mover->x_property(), 20, 1).Delay(1).Easing(falling);
  Engine::Advance(0.5);
  // Set during the delay, so this and not the first value is the start of the tween.
  mover->set_x(10);
  Engine::Advance(0.75);
  // A quarter into the tween the curve gives 0.75, and 10 + 0.75 * (20 - 10) is 17.5. At its end
  // the curve gives 0, which puts x back at 10 and not at the target.
  EXPECT_NEAR(mover->x(), 17.5, 1e-6);
  Engine::Advance(1);
  EXPECT_EQ(mover->x(), 10);
}

TEST_F(Time, TheNewestTweenWinsButTheOlderStillCompletes) {
  Tween::To(mover->x_property(), 100, 2).OnComplete(Noting("older"));
  Engine::Advance(0.5);
  Tween::To(mover->x_property(), -1, 0.5);
  // The newer tween ends at 1 s and the older runs on to 2 s. Its completion is still told, but it
  // must not move x again.
  Engine::Advance(2);
  EXPECT_EQ(mover->x(), -1);
  EXPECT_THAT(mover->log, ElementsAre("older"));
}

TEST_F(Time, SequencesLoopAndTweensCanBeFinishedKilledAndShaken) {
  Tween sequence = Tween::Sequence(mover)
                       .Append(Tween::To(mover->x_property(), 8, 0.5).Loops(2, LoopType::Yoyo))
                       .AppendInterval(1)
                       .AppendCallback(Noting("round"))
                       .Loops(3);
  // A round takes 2 s: half a second to 8, half a second back, and the interval. At 2.5 s the
  // second round has just reached 8.
  Engine::Advance(2.5);
  EXPECT_NEAR(mover->x(), 8, 1e-6);
  EXPECT_THAT(mover->log, ElementsAre("round"));
  // Runs the rounds that are left at once, callbacks included, and leaves x where the last yoyo
  // ends.
  sequence.Complete();
  EXPECT_EQ(mover->x(), 0);
  EXPECT_EQ(mover->log.size(), 3u);

  Tween::To(mover->x_property(), 5, 1).OnComplete(Noting("killed"));
  Tween::KillAll(mover);
  // A shake moves x away and must bring it back to where it began.
  Tween::Shake(mover->x_property(), 1, 3);
  Engine::Advance(0.05);
  EXPECT_GT(mover->x(), 1);
  Engine::Advance(1);
  EXPECT_EQ(mover->x(), 0);
  // Still the three rounds: a killed tween does not tell of its completion.
  EXPECT_EQ(mover->log.size(), 3u);
}

// A test's wait for something that the network brings unasked, posted from another thread after
// the engine's idle frames could have run through all the time that it was given.
TEST_F(Time, AWaitGivesWhatComesUnaskedSomeWallTimeWithoutMovingTheClock) {
  bool came = false;
  std::thread late([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    MainQueue::Post(mover, [&came] { came = true; });
  });
  const double start = Clock::RealTime();
  const bool waited = RunUntil([&] { return came; }, 0.5);
  // Joined before the checks, as the thread refers to variables of this test and must not outlive
  // them.
  late.join();
  EXPECT_TRUE(waited);
  // The wait may spend wall time, but the engine's clock moves no further than the half second
  // given, and a frame.
  EXPECT_LE(Clock::RealTime() - start, 0.5 + Clock::kFrame);
}

}  // namespace

#include "time_test.moc"
