/*
 * Tests how the panel layers share the back key, the queue and the lock. BackManager keeps a stack
 * of handlers and a count of holds, QueuingManager lets one entry show at a time, and the panels
 * and the loading overlay register handlers, hold the lock or end queue turns as they come and go.
 * The tests record callbacks as words in notes_, so both the order and a call made twice can be
 * seen. Slides and back handling run in engine time, so RunFor places each check before, during or
 * after a slide.
 */
#include "engine/device.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/level_three_panel.h"
#include "framework/panels/level_two_panel.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/panels/panel_events.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Panels : public EngineTest {
 protected:
  Panels() {
    for (const SceneId id : {SceneId::SignIn, SceneId::Main, SceneId::Match}) {
      Scenes::Define(id, [](Component&) {});
    }
    PanelEvents::CrashKeySet.Subscribe(
        &owner_, [this](const QString& key, const QString& value) { crash_keys_[key] = value; });
  }

  VoidCallback Note(const QString& word) {
    return {&owner_, [this, word] { notes_ << word; }};
  }
  QStringList TakeNotes() { return std::exchange(notes_, {}); }

  static void PressBack() {
    BackManager::Instance();
    Device::BackPressed.Raise();
    RunFor(0.5);
  }
  static void Load(SceneId id) {
    Scenes::Load(id);
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoading(); }));
  }

  template <class T>
  static T* AddNamed(Component* parent, const QString& name) {
    T* panel = parent->Add<T>();
    panel->setObjectName(name);
    return panel;
  }

  QueuingManager& queue() { return *QueuingManager::Instance(); }
  OverScenesElement& overlay() { return *OverScenesElement::Instance(); }

  QObject owner_;
  QStringList notes_;
  QHash<QString, QString> crash_keys_;
};

TEST_F(Panels, BackRunsTheNewestHandlerOnceAndOneDrainLater) {
  BackManager::RegisterBack(Note("A"));
  BackManager::RegisterBack(Note("B"));
  {
    const Hold lock = BackManager::Lock("Test");
    BackManager::Back(Note("locked"));
  }
  // Nothing runs on the spot: B and next come in the drain after it. The back made under the lock
  // is lost, and so is the second one before the drain, so A stays registered.
  BackManager::Back(Note("next"));
  BackManager::Back(Note("again"));
  EXPECT_THAT(notes_, IsEmpty());
  RunFor(0.1);
  EXPECT_THAT(TakeNotes(), ElementsAre("B", "next"));

  Component* gone = scene().Add();
  BackManager::RegisterBack(gone->Bind([] {}));
  gone->Destroy();
  PressBack();
  EXPECT_THAT(TakeNotes(), ElementsAre("A"));

  BackManager::BackInMenu.Subscribe(Note("menu"));
  BackManager::BackInMatch.Subscribe(Note("match"));
  BackManager::Back(Note("next"));
  Load(SceneId::Match);
  PressBack();
  EXPECT_THAT(TakeNotes(), ElementsAre("menu", "match"));
}

TEST_F(Panels, ADelayedClearClosesOldestFirstAndVoidsOlderHolds) {
  Hold stale = BackManager::Lock("Stale");
  for (const char* name : {"A", "B", "C"}) BackManager::RegisterBack(Note(name));
  // All handlers run in the order they were registered, the reverse of repeated backs, and the
  // count of holds starts afresh.
  BackManager::DelayedClearAllBacks(0.25);
  RunFor(0.2);
  EXPECT_THAT(notes_, IsEmpty());
  RunFor(0.1);
  EXPECT_THAT(notes_, ElementsAre("A", "B", "C"));

  const Hold fresh = BackManager::Lock("Fresh");
  // The stale hold was voided by the clear; if its release still counted, it would undo the fresh
  // lock.
  stale = {};
  EXPECT_EQ(BackManager::CanBackLocker(), 1);
  BackManager::SetCanBackLocker(-3);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

TEST_F(Panels, TheQuitQuestionLeavesNoHandlerHoweverItIsClosed) {
  for (const auto close : {&GenericPopUpUi::Reject, &GenericPopUpUi::TapBackground}) {
    BackManager::ConfirmQuit();
    PressBack();
    EXPECT_TRUE(GenericPopUpUi::Instance()->shown());
    (GenericPopUpUi::Instance()->*close)();
    RunFor(0.3);
    EXPECT_EQ(BackManager::HandlerCount(), 0);
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(Device::Get().IsQuitting());
  }
  BackManager::ConfirmQuit();
  GenericPopUpUi::Instance()->Accept();
  EXPECT_TRUE(Device::Get().IsQuitting());
}

TEST_F(Panels, TheQueueShowsOneAtATime) {
  for (const char* name : {"A", "B", "C"}) queue().Enqueue(Note(name));
  // The flag uses up one Dequeue, so B waits for the next. Entries survive the move to Match but
  // are dropped on the way to Main, so C never shows.
  queue().StopDequeueForOnce = true;
  queue().Dequeue();
  EXPECT_THAT(TakeNotes(), ElementsAre("A"));

  Load(SceneId::Match);
  queue().Dequeue();
  EXPECT_THAT(TakeNotes(), ElementsAre("B"));
  Load(SceneId::Main);
  EXPECT_FALSE(queue().IsShowing());
  EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(Panels, AHeldTurnEndsOnceAndAnOwnerlessOneIsPassedOver) {
  Hold turn;
  Component* gone = scene().Add();
  queue().EnqueueHeld({&owner_, [&](Hold hold) { turn = hold; }});
  queue().Enqueue(gone->Bind([] {}));
  queue().Enqueue(Note("B"));
  queue().Enqueue(Note("C"));
  gone->Destroy();
  // Release ends the turn and passes over the destroyed owner's entry to B. Clearing the same hold
  // must not end a turn again, or C would be noted.
  turn.Release();
  turn = {};
  EXPECT_THAT(notes_, ElementsAre("B"));
}

TEST_F(Panels, ASectionTakesTheBackKeyOnlyOnceItIsInPlace) {
  auto* parent = scene().Add<LevelTwoParent>();
  auto* lobby = AddNamed<LevelTwoPanel>(parent, "Lobby");
  auto* chat = AddNamed<LevelTwoPanel>(parent, "Chat");
  PanelEvents::SectionOpening.Subscribe(Note("opening"));
  PanelEvents::SectionOpened.Subscribe(Note("opened"));
  PanelEvents::SectionClosing.Subscribe(Note("closing"));
  EXPECT_EQ(LevelTwoParent::Get<LevelTwoPanel>("Chat"), chat);

  queue().Enqueue({&owner_, [&] { lobby->Show(Note("back"), true); }});
  // A second Show during the slide must not note opening twice. The handler is absent at 0.25 s
  // and the section is in place by 0.35 s.
  lobby->Show();
  RunFor(0.25);
  EXPECT_EQ(BackManager::HandlerCount(), 0);
  RunFor(0.1);
  EXPECT_THAT(TakeNotes(), ElementsAre("opening", "opened"));
  EXPECT_EQ(crash_keys_["Level-Two-Panel"], "none");

  chat->Show();
  RunFor(0.4);
  EXPECT_EQ(crash_keys_["Level-Two-Panel"], "Chat");
  chat->GoBack();
  RunFor(0.1);
  // Falls while Chat is still sliding away, and must not close Lobby underneath as well.
  chat->GoBack();
  RunFor(0.5);
  EXPECT_FALSE(chat->activeSelf());
  EXPECT_TRUE(LevelTwoParent::IsAnyShowing());

  notes_.clear();
  BackManager::Back();
  RunFor(0.1);
  EXPECT_THAT(notes_, ElementsAre("closing", "back"));
  EXPECT_TRUE(lobby->shown());
  EXPECT_FALSE(LevelTwoParent::IsAnyShowing());
  EXPECT_FALSE(queue().IsShowing());
}

TEST_F(Panels, APopupIgnoresTheBackgroundWhileItSlidesAndDequeuesWhenItHasGone) {
  auto* parent = scene().Add<LevelThreeParent>();
  auto* mail = AddNamed<LevelThreePanel>(parent, "Mail");
  auto* offer = AddNamed<LevelThreePanel>(parent, "Offer");
  mail->CountsAsShowing = false;
  mail->Show();
  EXPECT_FALSE(LevelThreeParent::IsAnyShowing());

  offer->OnShow.Subscribe(Note("OnShow"));
  offer->OnHide.Subscribe(Note("OnHide"));
  offer->SetBackButton(Note("tap"));
  queue().Enqueue({&owner_, [&] { offer->Show(Note("shown")); }});
  queue().Enqueue(Note("next"));
  offer->TapBackground();
  RunFor(0.3);
  offer->TapBackground();
  EXPECT_THAT(TakeNotes(), ElementsAre("OnShow", "shown", "tap"));
  EXPECT_EQ(crash_keys_["Level-Three-Panel"], "Offer");

  // The plain Hide and the tap fall into this slide and are ignored. Offer counts as showing until
  // it ends; then hidden runs, and next gets its turn.
  offer->Hide(Note("hidden"), false, true);
  RunFor(0.1);
  offer->Hide();
  offer->TapBackground();
  EXPECT_TRUE(LevelThreeParent::IsAnyShowing());
  RunFor(0.2);
  EXPECT_THAT(TakeNotes(), ElementsAre("OnHide", "hidden", "next"));

  // Offer is already hidden, so closed is not called, yet the queue's turn still ends. The forced
  // hide does call its callback and OnHide again.
  offer->Hide(Note("closed"), false, true);
  EXPECT_FALSE(queue().IsShowing());
  offer->Hide(Note("forced"), true);
  RunFor(0.3);
  EXPECT_THAT(notes_, ElementsAre("OnHide", "forced"));
}

TEST_F(Panels, AMenuThatIsReadyBeforeTheStartAnimationStillTakesBack) {
  overlay().PlayStartAnimation();
  OverScenesElement::LoadScene(SceneId::Main);
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneId::Main; }));
  EXPECT_EQ(overlay().text(), Translation::Get("Loading"));
  // The scene is ready and the bar is full, but the overlay stays until the start animation is
  // over and then gives up its lock.
  RunFor(1);
  EXPECT_TRUE(overlay().shown());
  EXPECT_EQ(overlay().sliderText(), "100%");
  RunFor(2);
  EXPECT_FALSE(overlay().shown());
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

TEST_F(Panels, TheOverlayHoldsTheLockOncePerShowUntilASceneLoads) {
  overlay().ShowLoading(Note("shown"));
  overlay().ShowLoading();
  overlay().HideLoading(Note("hidden"));
  RunFor(0.6);
  EXPECT_THAT(notes_, ElementsAre("shown"));
  RunFor(0.2);
  EXPECT_THAT(notes_, ElementsAre("shown", "hidden"));
  EXPECT_EQ(overlay().CurrentLoadingState, OverScenesElement::LoadingState::Hidden);
  // Hiding the overlay keeps its single hold, although ShowLoading was called twice; the scene
  // load lets go of it and drops the handlers.
  EXPECT_EQ(BackManager::CanBackLocker(), 1);

  BackManager::RegisterBack(Note("dropped"));
  Load(SceneId::Match);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_EQ(BackManager::HandlerCount(), 0);
}

TEST_F(Panels, AHideThatIsUnderWayDoesNotUncoverANewerLoad) {
  overlay().ShowLoading();
  RunFor(0.3);
  overlay().HideAll();
  RunFor(0.5);
  // Starts while the hide is still under way; the end of that hide must not fade the newer load
  // out.
  OverScenesElement::LoadScene(SceneId::Match);
  RunFor(3);
  EXPECT_TRUE(overlay().shown());
  EXPECT_EQ(overlay().backgroundAlpha(), 1);
  EXPECT_EQ(overlay().text(), Translation::Get("Preparing-Game"));
}

}  // namespace
