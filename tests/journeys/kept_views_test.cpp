#include <QQuickItem>
#include <algorithm>
#include <functional>

#include "engine/device.h"
#include "engine/screen.h"
#include "engine/view/stage.h"
#include "tests/journeys/journey.h"

class KeptInset : public Screen {
  Q_OBJECT

 public:
  KeptInset() : Screen(Layer::Embedded) {}
};

class KeptPage : public Screen {
  Q_OBJECT
  Q_PROPERTY(QColor colour MEMBER colour CONSTANT)
  Q_PROPERTY(Screen* inset MEMBER inset CONSTANT)

 public:
  KeptPage(const QString& name, QColor colour, Layer layer = Layer::Popup)
      : Screen(layer), colour(colour) {
    setObjectName(name);
    inset->setObjectName(name + "Inset");
  }

  Q_INVOKABLE void Tapped() {
    ++taps;
    if (on_tap) on_tap();
  }

  QColor colour;
  Screen* inset = Add<KeptInset>();
  int taps = 0;
  std::function<void()> on_tap;
};

namespace {

// A page in front of another that keeps its view while switched off.
class KeptViews : public testing::Test {
 protected:
  void SetUp() override {
    below = World::Scene()->Add<KeptPage>("Below", Qt::red);
    front = World::Scene()->Add<KeptPage>("Front", Qt::blue);
    front->KeepViewWhileOff();
    pilot.Advance(0.2);
    ASSERT_TRUE(pilot.Sees("FrontArea"));
    view = Area("Front");
  }

  void SwitchFront(bool on) {
    front->SetActive(on);
    pilot.Advance(2 * Clock::kFrame);
  }

  QQuickItem* Area(const QString& page) {
    return pilot.app().stage().canvas()->findChild<QQuickItem*>(page + "Area");
  }

  QColor Middle() {
    const QImage shot = pilot.app().stage().grabWindow();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
  }

  Pilot pilot{TestOptions()};
  KeptPage* below = nullptr;
  KeptPage* front = nullptr;
  QQuickItem* view = nullptr;
};

TEST_F(KeptViews, AKeptPageThatIsOffIsNeitherDrawnNorSeenNorTappedAndComesBackAsItWas) {
  EXPECT_EQ(Middle(), QColor(Qt::blue));
  SwitchFront(false);
  EXPECT_TRUE(view->isVisible()) << "the page's items left the scene";
  EXPECT_EQ(Middle(), QColor(Qt::red));
  EXPECT_FALSE(pilot.Sees("FrontArea"));
  EXPECT_FALSE(pilot.Sees("FrontInset")) << "the view embedded in the page showed";
  EXPECT_EQ(pilot.WhyNotTappable("BelowArea"), "");
  pilot.Tap("BelowArea");
  EXPECT_EQ(below->taps, 1);
  EXPECT_EQ(front->taps, 0);

  SwitchFront(true);
  EXPECT_EQ(Middle(), QColor(Qt::blue));
  EXPECT_TRUE(pilot.Sees("FrontInset"));
  pilot.Tap("FrontArea");
  EXPECT_EQ(front->taps, 1);
  EXPECT_EQ(below->taps, 1);
}

TEST_F(KeptViews, AKeptPageThatGoesOffLetsGoOfTheKeysAndStopsWhatPlaysWhileSeen) {
  QQuickItem* page = view->parentItem();
  auto* field = page->findChild<QQuickItem*>("FrontField");
  ASSERT_TRUE(field);
  field->forceActiveFocus();
  ASSERT_TRUE(field->hasActiveFocus());
  EXPECT_TRUE(page->property("turning").toBool());

  SwitchFront(false);
  EXPECT_FALSE(field->hasActiveFocus()) << "typing would go to a page that is off";
  EXPECT_FALSE(page->property("turning").toBool());
  SwitchFront(true);
  EXPECT_TRUE(page->property("turning").toBool());
}

// Off with what holds it, the page is hidden as any view is; back, it shows or stays aside as its
// own switch says.
TEST_F(KeptViews, AKeptPageWhoseHolderGoesOffIsHiddenAndComesBackAsItsOwnSwitchSays) {
  auto* holder = World::Scene()->Add<Component>();
  auto* page = holder->Add<KeptPage>("Held", Qt::green);
  page->KeepViewWhileOff();
  pilot.Advance(0.2);
  ASSERT_EQ(Middle(), QColor(Qt::green));
  holder->SetActive(false);
  pilot.Advance(2 * Clock::kFrame);
  EXPECT_FALSE(pilot.Sees("HeldArea"));
  EXPECT_EQ(Middle(), QColor(Qt::blue));
  page->SetActive(false);
  holder->SetActive(true);
  pilot.Advance(2 * Clock::kFrame);
  EXPECT_FALSE(pilot.Sees("HeldArea"));
  EXPECT_EQ(Middle(), QColor(Qt::blue));
  page->SetActive(true);
  pilot.Advance(2 * Clock::kFrame);
  EXPECT_TRUE(pilot.Sees("HeldArea"));
  EXPECT_EQ(Middle(), QColor(Qt::green));
}

// A page off for long gives back its view and all that it holds, as a closed section does at once;
// each is made again when it shows.
TEST_F(KeptViews, APageOffForLongAndAClosedSectionGiveTheirViewsBack) {
  SwitchFront(false);
  const QPointer<QQuickItem> kept = view;
  pilot.Advance(Stage::kKeptViewSeconds - 1);
  EXPECT_TRUE(kept) << "let go while the page may still come back soon";
  pilot.Advance(2);
  EXPECT_FALSE(kept);
  SwitchFront(true);
  EXPECT_TRUE(pilot.Sees("FrontArea"));
  EXPECT_EQ(Middle(), QColor(Qt::blue));

  // A popup closed as the menu's are, by hiding it, gives its view back as a section does.
  for (const auto& [name, layer] :
       {std::pair{"Section", Layer::Section}, {"Popup", Layer::Popup}}) {
    auto* closed = World::Scene()->Add<KeptPage>(name, Qt::green, layer);
    pilot.Advance(0.2);
    const QPointer<QQuickItem> shown = Area(name);
    ASSERT_TRUE(shown) << name;
    closed->set_shown(false);
    pilot.Advance(2 * Clock::kFrame);
    EXPECT_FALSE(shown) << name;
    closed->set_shown(true);
    pilot.Advance(2 * Clock::kFrame);
    EXPECT_TRUE(Area(name)) << name;
    closed->SetActive(false);
    pilot.Advance(2 * Clock::kFrame);
  }
}

// Given back while a finger moves a list, the view would stutter the scroll: past its time, the
// page waits for the player to let the screen be.
TEST_F(KeptViews, APageOffForLongGivesItsViewBackOnceThePlayerIsStill) {
  SwitchFront(false);
  const QPointer<QQuickItem> kept = view;
  pilot.Advance(Stage::kKeptViewSeconds - 1);
  for (int drag = 0; drag < 8; ++drag) {
    pilot.Drag("BelowArea", {0, 40});
    pilot.Advance(Stage::kStillSeconds / 2);
  }
  EXPECT_TRUE(kept) << "let go under the player's finger";
  pilot.Advance(Stage::kStillSeconds + 0.5);
  EXPECT_FALSE(kept) << "kept once the player had let the screen be";
}

// Of the pages kept while off, only the one left last keeps its view: the one left before it gives
// its view back at once, and is made again when it next shows.
TEST_F(KeptViews, APageLeftBeforeAnotherGivesItsViewBackAfterAFewSeconds) {
  auto* second = World::Scene()->Add<KeptPage>("Second", Qt::green);
  second->KeepViewWhileOff();
  pilot.Advance(0.2);
  const QPointer<QQuickItem> front_view = view, second_view = Area("Second");
  ASSERT_TRUE(second_view);
  SwitchFront(false);
  EXPECT_TRUE(front_view) << "the page left last let go of its view";
  second->SetActive(false);
  pilot.Advance(2 * Clock::kFrame);
  EXPECT_TRUE(front_view) << "a page left a moment ago let go of its view";
  pilot.Advance(Stage::kEarlierPageSeconds);
  EXPECT_FALSE(front_view) << "the page left before kept its view";
  EXPECT_TRUE(second_view) << "the page left last let go of its view";
  EXPECT_EQ(Middle(), QColor(Qt::red));

  SwitchFront(true);
  EXPECT_EQ(Middle(), QColor(Qt::blue));
  pilot.Tap("FrontArea");
  EXPECT_EQ(front->taps, 1);
  EXPECT_TRUE(second_view) << "a page that shows let the one left last go";
  pilot.Advance(Stage::kKeptViewSeconds + 1);
  EXPECT_FALSE(second_view);
}

// The frame that answers a tap or a key draws the screens as they were; what the answer opened or
// closed shows from the next frame on.
TEST_F(KeptViews, WhatATapOrAKeyOpensOrClosesShowsFromTheNextFrame) {
  SwitchFront(false);
  auto* third = World::Scene()->Add<KeptPage>("Third", Qt::green);
  pilot.Advance(0.2);
  int answers = 0;
  // After each frame: how many answers have come, and what the middle of the window showed.
  struct Frame {
    int answers;
    QColor middle;
  };
  std::vector<Frame> frames;
  pilot.SetBetweenFrames([&] { frames.push_back({answers, Middle()}); });
  // The frame in which the answer came, and the one after it.
  const auto answered = [&] {
    const auto frame =
        std::ranges::find_if(frames, [&](const Frame& seen) { return seen.answers == answers; });
    if (frame == frames.end() || frame + 1 == frames.end()) throw PilotError("no frame after");
    return std::pair{*frame, *(frame + 1)};
  };

  third->on_tap = [&] {
    ++answers;
    third->SetActive(false);
  };
  pilot.Tap("ThirdArea");
  auto [in_frame, after] = answered();
  EXPECT_EQ(in_frame.middle, QColor(Qt::green)) << "the page went in the frame of the tap";
  EXPECT_EQ(after.middle, QColor(Qt::red)) << "the page stayed after the frame of the tap";

  Device::BackPressed.Subscribe(third, [&] {
    ++answers;
    third->SetActive(true);
  });
  pilot.Back();
  std::tie(in_frame, after) = answered();
  EXPECT_EQ(in_frame.middle, QColor(Qt::red)) << "the page came in the frame of the key";
  EXPECT_EQ(after.middle, QColor(Qt::green)) << "the page was not back after the key";

  pilot.SetBetweenFrames({});
}

}  // namespace

#include "kept_views_test.moc"
