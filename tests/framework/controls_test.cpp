/*
 * Loads small QML scenes from strings into a 400 by 800 stage and compares the root's `seen`
 * property with an expected string. Show swaps in a view, Call and the mouse helpers act on it,
 * and RunFor moves the engine and Qt's event queue on together so that animations and deferred
 * changes settle. Where a test reads `seen` with no RunFor in between, it also demands that the
 * change took effect at once. Language, device and back lock are reached through static calls and
 * outlive a view. The last test uses the plain engine fixture and reads a particle's position
 * instead.
 */
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/device.h"
#include "engine/particles.h"
#include "engine/view/stage.h"
#include "framework/panels/back_manager.h"
#include "framework/text/language.h"
#include "framework/widgets/buttons/button_mask.h"
#include "framework/widgets/effects/particle_tail_wave.h"
#include "framework/widgets/effects/swing_effect.h"
#include "framework/widgets/layout/notch_manager.h"
#include "tests/support/engine_test.h"

namespace {

// Shows a piece of QML on a stage. `Seen` is what its `seen` list holds now, joined with blanks.
class ControlViews : public EngineTest {
 protected:
  // The expected strings assume a left-to-right start, so English is set before a test builds its
  // view.
  ControlViews() { Language::Set(Language::English); }
  ~ControlViews() override { Device::Get().set_safeArea({}); }

  // The body lands inside a root Item, so properties and functions at its top level belong to the
  // root, where Seen and Call look them up. An earlier view is replaced, and a QML error is
  // reported with the component's own message.
  void Show(const QByteArray& body) {
    QQmlComponent component(&stage_.qml());
    component.setData("import QtQuick\nimport Pelmora.Framework\nItem {" + body + "}", {});
    // create() hands over ownership, and the cast gives null when creation failed. setParentItem
    // sets the visual parent alone, so view_ stays the sole owner.
    view_.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(view_) << component.errorString().toStdString();
    view_->setParentItem(stage_.canvas());
    view_->setSize({400, 800});
    RunFor(0.05);
  }

  void Call(const char* function) { QMetaObject::invokeMethod(view_.get(), function); }
  void Mouse(QEvent::Type type, QPointF point) {
    const QPointF pixel = stage_.canvas()->mapToScene(point);
    // A move names no button of its own but still reports the left one as held; without that it
    // would be a hover and no drag. A release names the left button with nothing held any more.
    QMouseEvent event(type, pixel, pixel, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(&stage_, &event);
    RunFor(Clock::kFrame);
  }
  void Tap(QPointF point) {
    Mouse(QEvent::MouseButtonPress, point);
    Mouse(QEvent::MouseButtonRelease, point);
  }

  QString Seen() const { return view_->property("seen").toStringList().join(' '); }

  // Time is counted in frames and rounds up, so any positive span runs at least one frame.
  void RunFor(double seconds) {
    for (double time = 0; time < seconds; time += Clock::kFrame) {
      Engine::Step();
      QCoreApplication::processEvents();
    }
  }

  // Members are destroyed in reverse order, so the view goes before the stage whose QML engine and
  // canvas it uses.
  Stage stage_{QSize(400, 800)};
  std::unique_ptr<QQuickItem> view_;
};

// In Arabic the row's item moves to the far end, 100 - 30 = 70, and the docked box keeps its
// margin from the other edge, 400 - 50 - 7 = 343. `plain` stays at 0 because its parent asks for
// its own anchors to be mirrored, not those of its children. The second round begins by checking
// that English restored the first numbers.
TEST_F(ControlViews, MirroringIsOptInAndComesBackExactly) {
  Show(R"(
      property var seen: [first.x, docked.x, plain.x]
      LTRUI {
          width: 100; properties: [LTRUI.HorizontalLayoutFlip]
          Row { width: 100; Item { id: first; width: 30; height: 1 } }
      }
      LTRUI {
          id: docked; width: 50; properties: [LTRUI.AnchorAndPosition]
          anchors { left: parent.left; leftMargin: 7 }
          Item { id: plain; width: 5; anchors.left: parent.left }
      })");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Seen(), "0 7 0");
    Language::Set(Language::Arabic);
    RunFor(0.05);
    EXPECT_EQ(Seen(), "70 343 0");
    // Setting the same language again must not mirror the view a second time.
    Language::Set(Language::English);
    Language::Set(Language::English);
    RunFor(0.05);
  }
}

// The frame's own edge and a mark that the layout adds follow the focus alike; the shadow shows
// only once the focus has gone, not before the field ever had it.
TEST_F(ControlViews, AFieldIsMarkedWhileItIsTypedIn) {
  // FormSelection watches `first` alone: focus on it shows the glow, and focus moving to `second`
  // swaps the glow for the shade. The frame's edge is found by object name, so renaming
  // "FocusEdge" would leave find() with undefined and break the binding.
  Show(R"(
      property var seen: [edge(first), glow.visible, shade.visible, edge(second)]
      function edge(frame) {
          return Array.from(frame.children).find(child => child.objectName === "FocusEdge").visible
      }
      function focusOn(name) { (name === "first" ? first : second).field.focusRequested() }
      TextField { id: first; Item { id: glow } Item { id: shade } }
      TextField { id: second; y: 60 }
      FormSelection { selected: first.editing; outline: glow; shadow: shade })");
  EXPECT_EQ(Seen(), "false false false false");
  for (const auto& [frame, seen] : {std::pair("first", "true true false false"),
                                    std::pair("second", "false false true true")}) {
    // An untyped parameter of a QML function is a QVariant to the meta-object system, so the name
    // is wrapped in one for the call to match.
    QMetaObject::invokeMethod(view_.get(), "focusOn", Q_ARG(QVariant, QString(frame)));
    RunFor(0.05);
    EXPECT_EQ(Seen(), seen) << frame;
  }
}

// The visible children span x 0 to 30 and y 100 to 160, so the size is 30 + 1 + 2 = 33 by 60 + 3 +
// 4 = 67; the empty 100 above them does not count. With `tall` hidden a 10 by 10 box is left,
// giving 13 by 17, and showing it again must give the first size exactly.
TEST_F(ControlViews, AFitterFollowsItsVisibleChildrenWithoutDrifting) {
  Show(R"(
      property var seen: [fitter.width, fitter.height]
      function toggle() { tall.visible = !tall.visible }
      SizeFitter {
          id: fitter; fitHorizontal: true
          leftPadding: 1; rightPadding: 2; topPadding: 3; bottomPadding: 4
          Item { y: 100; width: 10; height: 10 }
          Item { id: tall; x: 20; y: 110; width: 10; height: 50 }
      })");
  EXPECT_EQ(Seen(), "33 67");
  Call("toggle");
  EXPECT_EQ(Seen(), "13 17");
  Call("toggle");
  EXPECT_EQ(Seen(), "33 67");
}

// With 40 taken from the top and 10 from the bottom, the area is 800 - 50 = 750 tall. The invertor
// gives back the top alone, so it starts at -40 and is 750 + 40 = 790 tall.
TEST_F(ControlViews, LayoutFollowsTheNotchAndTheOrientation) {
  Show(R"(
      property var seen: [area.y, area.height, out.y, out.height, turned.width, pinned.x]
      function push() { pinned.x = 99 }
      IOSSafeArea { id: area; IOSSafeAreaInvertor { id: out; sidesAffected: Qt.TopEdge } }
      Item {
          id: turned; width: 10
          ObjectPositions { OrientationElement { name: "width"; landscape: 30 } }
      }
      Item { id: pinned; LockTransform { anchoredPos: Qt.point(5, 5); size: Qt.size(1, 1) } })");
  int notices = 0;
  QObject watcher;
  NotchManager::OnUpdateNotch().Subscribe(&watcher, [&] { ++notices; });
  // The safe area and the size change back to back, and the subscriber must hear of it exactly
  // once.
  Device::Get().set_safeArea({0, 40, 0, 10});
  Device::Get().Resize({1600, 1200});
  // This moves the pinned item off its place; the lock has to bring x back to 5 within the frames
  // that follow.
  Call("push");
  RunFor(0.05);
  EXPECT_EQ(Seen(), "40 750 -40 790 30 5");
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(NotchManager::GetSafeAreaSize(NotchManager::Up).offsetMax, QPointF(0, 80));
  EXPECT_EQ(NotchManager::GetSafeAreaSizeScaled(NotchManager::All, 2).offsetMax, QPointF(0, -40));

  // Portrait brings back the declared width of 10. No frame runs before the check, so the switch
  // may not wait for one.
  Device::Get().Resize({800, 1200});
  EXPECT_EQ(Seen(), "40 750 -40 790 10 5");
  using enum NotchManager::MatchMode;
  // 1.4142 is the square root of 2 cut to four places, hence a wider tolerance than for the exact
  // 2 below.
  EXPECT_NEAR(NotchManager::CalculateScaleFactor(MatchWidthOrHeight, 0.5), 1.4142, 1e-4);
  EXPECT_NEAR(NotchManager::CalculateScaleFactor(Shrink, 0), 2, 1e-9);
}

// The language is English here, so the alignment has to come from the text. fill() notes the empty
// box's height before adding six lines, which makes oneLine the measure of growth. The single-line
// field holds Arabic too and still stays left.
TEST_F(ControlViews, OnlyABoxOfSeveralLinesFollowsItsTextAndGrows) {
  Show(R"(
      property real oneLine
      property var seen: [line.alignment === Text.AlignLeft, box.alignment === Text.AlignLeft,
                          box.height > oneLine]
      function fill() { oneLine = box.height; box.field.text = "مرحبا\n2\n3\n4\n5\n6" }
      function empty() { box.field.text = "" }
      ArabicInputField { id: line; width: 300; field.text: "مرحبا" }
      ArabicInputField { id: box; width: 300; multiLine: true; expandInputField: true })");
  Call("fill");
  EXPECT_EQ(Seen(), "true false true");
  Call("empty");
  EXPECT_EQ(Seen(), "true true false");
}

// A tab's name that its width cannot hold takes a second line at its size, never an ellipsis;
// one that fits stays on one line.
TEST_F(ControlViews, ATabsNameTooLongForItsTabTakesTwoLines) {
  Language::Set(Language::Arabic);
  Show(R"(
      Tabs { objectName: "Four"; width: 358
             model: ["ذهب الأسبوع", "انتصارات الأسبوع", "الإعجابات", "مجموع الذهب"] }
      Tabs { objectName: "Three"; y: 100; width: 358; model: ["الجوائز", "اليومية", "الأسبوعية"] })");
  // Walks the item tree depth first and writes one word per caption: its line count, with "…"
  // added if the text was cut. A whole caption on two lines reads "2", a cut one on a single line
  // "1…".
  const auto captions = [&](const char* tabs) {
    QStringList seen;
    std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
      if (item->objectName() == "Caption") {
        seen << QString::number(item->property("lineCount").toInt()) +
                    (item->property("truncated").toBool() ? "…" : "");
      }
      for (const QQuickItem* child : item->childItems()) walk(child);
    };
    for (const QQuickItem* child : view_->childItems()) {
      if (child->objectName() == tabs) walk(child);
    }
    return seen.join(' ');
  };
  const QStringList four = captions("Four").split(' ');
  // Stops the test before four[1] and four[2] are read: had no caption been found, split would
  // give one empty string.
  ASSERT_EQ(four.size(), 4);
  EXPECT_EQ(four[1], "2") << "the week's wins on two lines, whole";
  EXPECT_EQ(four[2], "1") << "the likes on one";
  EXPECT_FALSE(four.join(' ').contains("…")) << four.join(' ').toStdString();
  EXPECT_EQ(captions("Three"), "1 1 1");
  Language::Set(Language::English);
}

// An open menu lays its items out in the order of currentItems. Choosing c folds the menu to 0 and
// puts c first, where it is disabled; a and b keep their order behind it, so the next opening
// shows c at 0, a at 50 and b at 100.
TEST_F(ControlViews, TheChosenMenuItemBecomesTheHead) {
  Show(R"(
      property var seen: [a.y, b.y, c.y, menu.currentItems[0] === c, c.enabled]
      function open() { menu.down() }
      function choose() { c.clicked() }
      Pelmora_DropDownMenu {
          id: menu
          positions: [0, 50, 100].map(y => Qt.point(0, y))
          items: [Pelmora_DropDownMenuItem { id: a }, Pelmora_DropDownMenuItem { id: b },
                  Pelmora_DropDownMenuItem { id: c }]
      })");
  Call("open");
  RunFor(1);
  EXPECT_EQ(Seen(), "0 50 100 false true");
  Call("choose");
  RunFor(1);
  EXPECT_EQ(Seen(), "0 0 0 true false");
  Call("open");
  RunFor(1);
  EXPECT_EQ(Seen(), "50 100 0 true false");
}

// Four items count as spokes: the plain one, `second` and the two from the Repeater, so a step is
// 360 / 4 = 90 and `second`, at index 1, stands at 90. The hub opts out and the Repeater itself is
// not counted. A fixed slice count of 8 makes the step 45 whatever the number of items.
TEST_F(ControlViews, ACircleSharesItsTurnAmongItsSpokes) {
  Show(R"(
      property var seen: [hub.rotation, second.rotation]
      function slice() { circle.sliceCount = 8; circle.useSliceCount = true }
      Pelmora_CircleLayoutGroup {
          id: circle
          Item {}
          Item { id: hub; property bool ignoreLayout: true }
          Item { id: second }
          Repeater { model: 2; Item {} }
      })");
  EXPECT_EQ(Seen(), "0 90");
  Call("slice");
  EXPECT_EQ(Seen(), "0 45");
}

TEST_F(ControlViews, ASliderKeepsASliverForEmptyAndShowsItsBeadOnlyBetween) {
  Show(R"(
      property var seen: []
      property var reported: []
      property real source: 0
      function run() {
          const handle = Array.from(slider.children).find(child => child.objectName === "handle")
          for (const value of [0, 0.5, 1, 1.5, 1.5]) {
              slider.value = value
              seen.push([value, handle.visible, slider.value, slider.fill].join("/"))
          }
          seen.push(bound.value)
          source = 0.25
          seen.push(bound.value, reported.join(","))
      }
      Pelmora_Slider {
          id: slider; width: 200; height: 16
          onValueChanged: value => reported.push(value)
      }
      Pelmora_Slider { id: bound; value: source })");
  Call("run");
  EXPECT_EQ(Seen(),
            "0/false/0.001/0.001 0.5/true/0.5/0.5 1/false/1/1 1.5/true/1.5/1 1.5/true/1.5/1 0.001 "
            "0.25 0.001,0.5,1,1.5,1.5");
}

// The ratios are 2160 / 1080 = 2, 2048 / 1536 = 1.33 and 1800 / 1000 = 1.8. The last lies exactly
// on the limit and still counts as a tablet, so the comparison is strict.
TEST_F(ControlViews, AScreenOverNineToFiveTallTakesThePhoneLayout) {
  for (const auto& [size, seen] : {std::pair(QSize(1080, 2160), "true false 10"),
                                   std::pair(QSize(1536, 2048), "false true 20"),
                                   std::pair(QSize(1000, 1800), "false true 20")}) {
    Device::Get().Resize(size);
    Show(R"(
        property var seen: [phone.visible, tablet.visible, rect.x]
        Item { id: phone }
        Item { id: tablet }
        RectTransformOnMultyScreenSizes {
            id: rect
            mobileRectData: Qt.rect(10, 0, 5, 5)
            iPadRectData: Qt.rect(20, 0, 5, 5)
            mobileObject: phone
            iPadObject: tablet
        })");
    EXPECT_EQ(Seen(), seen) << size.width();
  }
}

// Half the threshold, 75 of 150, gives half the opacity and no refresh. far() crosses -150 twice,
// yet one refresh is counted because the first is still open. Closing twice must do no more than
// closing once.
TEST_F(ControlViews, APullRefreshesOnceUntilItIsClosed) {
  Show(R"(
      property int refreshes
      property var seen: [pull.height, pull.opacity, refreshes, list.topMargin, list.contentY]
      function half() { list.contentY = -75 }
      function far() { list.contentY = -160; list.contentY = 0; list.contentY = -170 }
      function rest() { list.contentY = -56 }
      function close() { pull.hideLoading(); pull.hideLoading() }
      Flickable {
          id: list; width: 100; height: 300; contentHeight: 900
          ScrollAnimate { id: pull; view: list; threshold: -150; onRefresh: ++refreshes }
      })");
  Call("half");
  EXPECT_EQ(Seen(), "75 0.5 0 0 -75");
  Call("far");
  RunFor(0.3);
  Call("rest");
  // Open, it keeps the first row clear.
  EXPECT_EQ(Seen(), "56 1 1 56 -56");
  Call("close");
  RunFor(1);
  EXPECT_EQ(Seen(), "0 0 1 0 0");
}

// Seven moves of 20 pixels, from 230 down to 110, must give a single "begin". The three seconds
// after the release let the list's flick run out, so a late second "end" would show.
TEST_F(ControlViews, ADragOfAListBeginsAndEndsOnce) {
  Show(R"(
      id: root
      property var seen: []
      Flickable { id: list; width: 100; height: 300; contentHeight: 900 }
      ScrollRectEndDragHandler {
          view: list
          onBeginDrag: root.seen.push("begin")
          onEndDrag: root.seen.push("end")
      })");
  Mouse(QEvent::MouseButtonPress, {50, 250});
  for (int y = 230; y > 100; y -= 20) Mouse(QEvent::MouseMove, QPointF(50, y));
  EXPECT_EQ(Seen(), "begin");
  Mouse(QEvent::MouseButtonRelease, {50, 100});
  RunFor(3);
  EXPECT_EQ(Seen(), "begin end");
}

TEST_F(ControlViews, AnEntranceStartsAfreshEachTimeAndTurnsTheShortWay) {
  Show(R"(
      property var seen: [entrance.offset.x, entrance.rotation]
      function toggle() { entrance.visible = !entrance.visible }
      EntranceTransition {
          id: entrance; delay: 0.2
          transitionTypes: [
              TransitionType { from: Qt.point(90, 0); to: Qt.point(0, 0); repeat: true },
              TransitionType { transition: TransitionType.Rotate; from: 10; to: 350 }]
      })");
  EXPECT_EQ(Seen(), "90 10");
  RunFor(0.9);
  EXPECT_EQ(Seen(), "0 -10");
  Call("toggle");
  Call("toggle");
  EXPECT_EQ(Seen(), "90 10");
  RunFor(0.3);
  Call("toggle");
  const QString halfWay = Seen();
  RunFor(1);
  EXPECT_EQ(Seen(), halfWay);
  EXPECT_NE(halfWay, "90 10");
}

TEST_F(ControlViews, TheMaskPassesOneTapOnAndAlwaysGivesBackTheLock) {
  Show(R"(
      id: root
      property var seen: []
      property Item target: button
      Pressable { id: button; width: 80; height: 50; onClicked: root.seen.push("clicked") }
      Pressable { x: 280; width: 80; height: 50; onClicked: root.seen.push("other") })");
  // A negative z stacks the view beneath its siblings on the canvas.
  view_->setZ(-1);
  auto* button = view_->property("target").value<QQuickItem*>();
  auto* mask = scene().Add<ButtonMask>();
  QString seenByExtra = "not called";
  // The extra callback records what had been clicked when it ran. An empty string there means that
  // it ran before the button's own click, while "not called" would mean that it did not run.
  mask->Show(button, {mask, [&] { seenByExtra = Seen(); }}, 0.65);
  RunFor(0.3);
  EXPECT_EQ(mask->overlayAlpha(), 0.65);
  // This lands on the other button, which the mask must block. The target then moves, and the tap
  // at 120 hits its new span of 100 to 180, so the mask has to follow it. The repeated tap must
  // not click again.
  Tap({300, 20});
  button->setX(100);
  Tap({120, 20});
  Tap({120, 20});
  EXPECT_EQ(seenByExtra, "");
  EXPECT_EQ(Seen(), "clicked");
  EXPECT_EQ(BackManager::CanBackLocker(), 1);
  RunFor(0.3);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);

  // A second Show must not leave a second lock behind. Destroying the target while the mask is up
  // has to free the lock at once, as no frame runs before the check.
  mask->Show(button, {}, 0.65);
  mask->Show(button, {}, 0.65);
  view_.reset();
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_FALSE(mask->shown());
}

using ParticleEffects = EngineTest;

// One particle with a life of 9 seconds outlasts the whole test, so Sprites().at(0) stays the same
// one. The wave's axis has no x part, which is why x must still be 0 while y has moved.
TEST_F(ParticleEffects, WaveAndSwingActOnlyWhileTheEmitterPlays) {
  auto* emitter = scene().Add<ParticleEmitter>();
  emitter->SetEffect(std::make_shared<ParticleEffect>(
      ParticleEffect{.life = {9, 9}, .size = {1, 1}, .burst = 1, .loop = true}));
  const auto place = [&] { return emitter->Sprites().at(0).transform.map(QPointF()); };
  emitter->Add<ParticleTailWave>(emitter)->axis = {0, 5};
  Component* swing = emitter->Add<SwingEffect>(emitter, 10, 0.5);
  emitter->Play();
  RunFor(0.1);
  EXPECT_EQ(place().x(), 0);
  EXPECT_NE(place().y(), 0);
  EXPECT_EQ(emitter->origin, QPointF());

  // Switching the swing off and on starts its time again, so 0.53 seconds lies just past the 0.5
  // it was given, however long it ran before.
  swing->SetActive(false);
  swing->SetActive(true);
  RunFor(0.53);
  EXPECT_EQ(emitter->origin, QPointF(-10, 10));
  emitter->Stop();
  const QPointF stoppedAt = place();
  RunFor(1);
  EXPECT_EQ(place(), stoppedAt);
  EXPECT_EQ(emitter->origin, QPointF(-10, 10));
}

}  // namespace
