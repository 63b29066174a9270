#include "engine/screen.h"
#include "tests/journeys/journey.h"

class SlowSheet : public Screen {
  Q_OBJECT

 public:
  explicit SlowSheet(bool shown = true) : Screen(Layer::Popup, shown) {}
};

namespace {

class ViewsOverFrames : public testing::Test {
 protected:
  // Frames until the sheet's first row shows, and whether its last showed with it.
  std::pair<int, bool> FramesUntilShown() {
    for (int frames = 1; frames < 1000; ++frames) {
      pilot.Advance(Clock::kFrame);
      if (pilot.Sees("Row0")) return {frames, pilot.Sees("Row299")};
    }
    return {-1, false};
  }

  Pilot pilot{TestOptions()};
};

TEST_F(ViewsOverFrames, AViewMadeOverFramesShowsOnlyWhenWhole) {
  {
    const Screen::ViewsOverFrames gradually;
    World::Scene()->Add<SlowSheet>();
  }
  pilot.Advance(Clock::kFrame);
  EXPECT_TRUE(Screen::ViewsComing());
  const auto [frames, whole] = FramesUntilShown();
  EXPECT_GT(frames, 1) << "it was all made in one frame";
  EXPECT_TRUE(whole) << "it showed before its rows were made";
  EXPECT_FALSE(Screen::ViewsComing());
}

TEST_F(ViewsOverFrames, OnlyAScreenThatShowsAtOnceWaits) {
  SlowSheet* later = nullptr;
  {
    const Screen::ViewsOverFrames gradually;
    later = World::Scene()->Add<SlowSheet>(/*shown=*/false);
  }
  pilot.Advance(1);
  later->set_shown(true);
  EXPECT_EQ(FramesUntilShown(), std::pair(1, true));
  EXPECT_FALSE(Screen::ViewsComing());
}

TEST_F(ViewsOverFrames, AScreenThatGoesMeanwhileTakesItsUnfinishedViewWithIt) {
  SlowSheet* going = nullptr;
  {
    const Screen::ViewsOverFrames gradually;
    going = World::Scene()->Add<SlowSheet>();
  }
  pilot.Advance(2 * Clock::kFrame);
  ASSERT_TRUE(Screen::ViewsComing());
  going->Destroy();
  pilot.Advance(Clock::kFrame);
  EXPECT_FALSE(Screen::ViewsComing());
  pilot.Advance(1);
  EXPECT_FALSE(pilot.Sees("Row0"));
}

}  // namespace

#include "views_over_frames_test.moc"
