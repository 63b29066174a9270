/*
 * Steps a pilot through frames and checks when a screen's view appears: whole after several
 * frames, at once, ready before its screen shows, or not at all once the screen is gone. The tests
 * add screens to the world's scene, advance the clock, then look for Row0 and Row299, the first
 * and last rows, to tell a part-made view from a whole one. Making over frames is asked for by a
 * ViewsOverFrames object alive while the screen is added, by the screen's own constructor, or by
 * MakeViewAhead. The last of these must leave Screen::ViewsComing false.
 */
#include <QQuickItem>
#include <functional>

#include "engine/screen.h"
#include "engine/view/stage.h"
#include "tests/journeys/journey.h"

class SlowSheet : public Screen {
  Q_OBJECT

 public:
  explicit SlowSheet(bool shown = true) : Screen(Layer::Popup, shown) {}
};

class QuickSheet : public Screen {
  Q_OBJECT

 public:
  QuickSheet() : Screen(Layer::Popup) {}
};

// Asks for frames in its own constructor, so it is made gradually even where no ViewsOverFrames
// object is alive, as in the tests that add a SlotHost.
class SlowInset : public Screen {
  Q_OBJECT

 public:
  SlowInset() : Screen(Layer::Embedded) { MakeViewOverFrames(); }
};

class SlotHost : public Screen {
  Q_OBJECT
  Q_PROPERTY(Screen* inset MEMBER inset CONSTANT)

 public:
  SlotHost() : Screen(Layer::Popup) {}
  // Runs after the Screen base is built, which Add needs. The property is CONSTANT and has no
  // change signal, so this pointer must not be replaced later.
  Screen* inset = Add<SlowInset>();
};

namespace {

class ViewsOverFrames : public testing::Test {
 protected:
  // Frames until the sheet's first row shows, and whether its last showed with it.
  std::pair<int, bool> FramesUntilShown() {
    // Advances before it looks, so {1, true} means that the view showed whole in the very next
    // frame. Frames that the caller ran earlier are not counted, and 999 frames without Row0 give
    // {-1, false}.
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
    // Lives only while the sheet is added. The frames run after it has gone, so the making has to
    // carry on without it.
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

TEST_F(ViewsOverFrames, AnEmbeddedViewMadeOverFramesJoinsItsSlotWhole) {
  World::Scene()->Add<SlotHost>();
  pilot.Advance(Clock::kFrame);
  const auto [frames, whole] = FramesUntilShown();
  EXPECT_GT(frames, 1) << "it was all made in one frame";
  EXPECT_TRUE(whole) << "it showed before its rows were made";
  const std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&](QQuickItem* item,
                                                                           const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = find(child, name)) return found;
    }
    // The lambda's return type is deduced, and a bare nullptr would clash with the QQuickItem* of
    // the other returns.
    return static_cast<QQuickItem*>(nullptr);
  };
  QQuickItem* slot = find(pilot.app().stage().contentItem(), "Slot");
  ASSERT_TRUE(slot);
  EXPECT_TRUE(find(slot, "Row0")) << "it joined the canvas, not its slot";
}

TEST_F(ViewsOverFrames, AnEmbeddedViewWhoseSlotGoesMeanwhileIsMadeAgainWhenItIsBack) {
  auto* host = World::Scene()->Add<SlotHost>();
  // Two frames leave the inset part-made, which the ASSERT below confirms; otherwise hiding the
  // host would interrupt nothing.
  pilot.Advance(2 * Clock::kFrame);
  ASSERT_TRUE(Screen::ViewsComing());
  host->set_shown(false);
  pilot.Advance(1);
  EXPECT_FALSE(pilot.Sees("Row0"));
  host->set_shown(true);
  pilot.Advance(1);
  EXPECT_TRUE(pilot.Sees("Row0"));
  EXPECT_TRUE(pilot.Sees("Row299"));
}

TEST_F(ViewsOverFrames, OnlyAScreenThatShowsAtOnceWaits) {
  SlowSheet* later = nullptr;
  {
    const Screen::ViewsOverFrames gradually;
    later = World::Scene()->Add<SlowSheet>(/*shown=*/false);
  }
  pilot.Advance(1);
  later->set_shown(true);
  // Being hidden when added, the sheet gained nothing from the ViewsOverFrames object: shown
  // later, it is made whole in one frame.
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

// Views join the canvas one a frame, so a finished one may wait for the next while its screen goes.
TEST_F(ViewsOverFrames, AScreenThatGoesAtAnyFrameOfItsViewsMakingLeavesNoneBehind) {
  pilot.Advance(1);
  // Each round destroys the second sheet after a different number of frames, from 0 to 6, to hit
  // it before, during and after its making. The first sheet stays until ViewsComing is checked,
  // then goes so that the next round starts without it.
  for (int frames = 0; frames <= 6; ++frames) {
    QuickSheet* first = nullptr;
    QuickSheet* second = nullptr;
    {
      const Screen::ViewsOverFrames gradually;
      first = World::Scene()->Add<QuickSheet>();
      second = World::Scene()->Add<QuickSheet>();
    }
    for (int frame = 0; frame < frames; ++frame) pilot.Advance(Clock::kFrame);
    second->Destroy();
    pilot.Advance(1);
    EXPECT_FALSE(Screen::ViewsComing()) << "after " << frames << " frames";
    first->Destroy();
  }
}

// Sheets whose views are whole, hidden or not.
int Made(const QQuickItem& item) {
  // The comparison counts as 0 or 1, and the sum runs over the whole tree by object name, whatever
  // is visible: two whole sheets give 2, a part-made one adds 0.
  int made = item.objectName() == "Row299";
  for (const QQuickItem* child : item.childItems()) made += Made(*child);
  return made;
}

int Made(Pilot& pilot) { return Made(*pilot.app().stage().contentItem()); }

bool IsMade(Pilot& pilot) { return Made(pilot) > 0; }

QQuickItem* Find(QQuickItem& item, const QString& name) {
  if (item.objectName() == name) return &item;
  for (QQuickItem* child : item.childItems()) {
    if (QQuickItem* found = Find(*child, name)) return found;
  }
  return nullptr;
}

TEST_F(ViewsOverFrames, AViewMadeAheadIsReadyWhenItsScreenFirstShows) {
  auto* ahead = World::Scene()->Add<SlowSheet>(/*shown=*/false);
  ahead->MakeViewAhead();
  pilot.Advance(Clock::kFrame);
  EXPECT_FALSE(IsMade(pilot)) << "it was all made in one frame";
  EXPECT_FALSE(Screen::ViewsComing()) << "a view made ahead held up what waits for views";
  // Each frame gives the making a slice of the wall's time, which a busy machine fills with less.
  for (int frame = 0; frame < 1000 && !IsMade(pilot); ++frame) pilot.Advance(Clock::kFrame);
  EXPECT_TRUE(IsMade(pilot));
  EXPECT_FALSE(pilot.Sees("Row0")) << "it showed while its screen was hidden";
  ahead->set_shown(true);
  EXPECT_EQ(FramesUntilShown(), std::pair(1, true));
}

// Tapped open in the middle of its making, it shows at once and whole.
TEST_F(ViewsOverFrames, AScreenShownWhileItsViewIsMadeAheadShowsAtOnce) {
  auto* ahead = World::Scene()->Add<SlowSheet>(/*shown=*/false);
  ahead->MakeViewAhead();
  pilot.Advance(2 * Clock::kFrame);
  ASSERT_FALSE(IsMade(pilot));
  // The ASSERT above makes sure that the view is still unfinished here, so the rest of it has to
  // be made within the next frame.
  ahead->set_shown(true);
  EXPECT_EQ(FramesUntilShown(), std::pair(1, true));
}

TEST_F(ViewsOverFrames, AViewAheadWaitsForTheScenesOwn) {
  {
    const Screen::ViewsOverFrames gradually;
    World::Scene()->Add<SlowSheet>();
  }
  pilot.Advance(Clock::kFrame);
  World::Scene()->Add<SlowSheet>(/*shown=*/false)->MakeViewAhead();
  pilot.Advance(Clock::kFrame);
  // While the scene's own sheet is coming, no Row299 may exist. The loop ends with that sheet
  // whole, so the count is 1, and the one made ahead brings it to 2 within the next second.
  while (Screen::ViewsComing()) {
    ASSERT_EQ(Made(pilot), 0) << "the one made ahead came before the scene's own";
    pilot.Advance(Clock::kFrame);
  }
  EXPECT_EQ(Made(pilot), 1);
  pilot.Advance(1);
  EXPECT_EQ(Made(pilot), 2);
}

// Once it has shown, the view holds what it showed. Closed, it stays a while for a quick return;
// then it goes and is made ahead again, ready as before.
TEST_F(ViewsOverFrames, AViewMadeAheadThatHasShownGoesAWhileAfterItClosesAndIsMadeAheadAgain) {
  auto* ahead = World::Scene()->Add<SlowSheet>(/*shown=*/false);
  ahead->MakeViewAhead();
  pilot.Advance(1);
  // A QPointer turns null when its item is deleted, so it tells a view that was kept from one made
  // again under the same name.
  const QPointer<QQuickItem> first = Find(*pilot.app().stage().canvas(), "Row0");
  ASSERT_TRUE(first);
  pilot.Advance(Stage::kKeptViewSeconds + 1);
  EXPECT_TRUE(first) << "a view that never showed was let go";

  ahead->set_shown(true);
  pilot.Advance(Clock::kFrame);
  ahead->set_shown(false);
  pilot.Advance(Stage::kKeptViewSeconds - 1);
  EXPECT_TRUE(first) << "let go while the screen may still come back soon";
  ahead->set_shown(true);
  EXPECT_EQ(FramesUntilShown(), std::pair(1, true));
  EXPECT_TRUE(first) << "made again though it had stayed";

  ahead->set_shown(false);
  // Long enough for the old view to go and a new one to be made: the pointer is then null, while
  // IsMade finds the new rows.
  pilot.Advance(Stage::kKeptViewSeconds + 2);
  EXPECT_FALSE(first) << "what it showed stayed";
  EXPECT_TRUE(IsMade(pilot)) << "it was not made ahead again";
  ahead->set_shown(true);
  EXPECT_EQ(FramesUntilShown(), std::pair(1, true));
}

}  // namespace

#include "views_over_frames_test.moc"
