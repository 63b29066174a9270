/*
 * Pins down the order in which components are created, enabled, started, disabled and destroyed,
 * and what becomes of their pending work. Witness components write each step into a log owned by
 * the fixture, and the tests compare it entry by entry. Much of the work waits for Engine::Step or
 * RunFor, so a test acts, lets time pass and then reads the log.
 */
#include "engine/instance.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

// Writes down each step of its life.
class Witness : public Component {
  Q_OBJECT
  VIEW_STATE(double, x)

 public:
  Witness(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Note(const std::string& step) { log_->push_back(name_ + " " + step); }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Log* log_;
  std::string name_;
};

class Lifetime : public EngineTest {
 protected:
  // Steps once so that the witness has started, then empties the log, so a test sees only what it
  // causes itself.
  Witness* Started(const std::string& name) {
    auto* witness = scene().Add<Witness>(&log, name);
    Engine::Step();
    log.clear();
    return witness;
  }
  // Witnesses write to the log as they are destroyed, so the scene has to go while the log still
  // exists.
  void TearDown() override { scene().Destroy(); }

  Log log;
};

// Under an inactive parent the child isn't created, even after a step. Switching the parent on
// creates and enables it at once, but start waits for the step and comes only once, although the
// parent is switched off and on again.
TEST_F(Lifetime, CreatedSwitchedOnAndStartedAreThreeMoments) {
  Component* parent = scene().AddInactive();
  auto* child = parent->Add<Witness>(&log, "a");
  Engine::Step();
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_THAT(log, ElementsAre());

  parent->SetActive(true);
  EXPECT_THAT(log, ElementsAre("a create", "a enable"));
  Engine::Step();
  parent->SetActive(false);
  parent->SetActive(true);
  Engine::Step();
  parent->Destroy();
  EXPECT_THAT(log, ElementsAre("a create", "a enable", "a start", "a disable", "a enable",
                               "a disable", "a destroy"));
}

TEST_F(Lifetime, SceneLoadRunsCreationThenHandlersThenStartAndSparesTheKept) {
  const Weak<Witness> old = Started("old"), kept = Started("kept");
  kept->KeepAcrossScenes();
  Scenes::Define(SceneId::Main, [&](Component& root) {
    root.Add<Witness>(&log, "a");
    log.push_back("built");
  });
  QObject listener;
  Scenes::Loaded.Subscribe(&listener, [&](SceneId) { log.push_back("loaded"); });
  Scenes::Load(SceneId::Main);
  // Load only asks for the change: the old scene stands until the next step.
  EXPECT_TRUE(old);

  Engine::Step();
  // "built" comes before "a create": what the builder adds is created after the builder has
  // returned.
  EXPECT_THAT(log, ElementsAre("old disable", "old destroy", "built", "a create", "a enable",
                               "loaded", "a start"));
  EXPECT_FALSE(old);
  ASSERT_TRUE(kept);
  kept->Destroy();
}

// The payload is there from the call, or from the announcement of a load behind a cover, for the
// scene's builder and for as long as the scene stands; a load without one leaves none of the last
// one's behind.
TEST_F(Lifetime, ASceneKeepsWhatItWasLoadedWithUntilTheNextLoad) {
  std::vector<int> built;
  Scenes::Define(SceneId::Match, [&](Component&) { built.push_back(*Scenes::Payload<int>()); });
  Scenes::Announce(1);
  EXPECT_EQ(*Scenes::Payload<int>(), 1);
  Engine::Step();
  EXPECT_TRUE(built.empty()) << "an announced load waits for its call";
  Scenes::Load(SceneId::Match, 1);
  // Both loads come before a step, so the builder runs once, with 2.
  Scenes::Load(SceneId::Match, 2);
  EXPECT_EQ(*Scenes::Payload<int>(), 2) << "the newer load replaces the older";
  EXPECT_EQ(Scenes::Payload<QString>(), nullptr) << "of another type";
  Engine::Step();
  EXPECT_EQ(built, std::vector{2});
  EXPECT_EQ(*Scenes::Payload<int>(), 2);

  Scenes::Announce({});
  EXPECT_EQ(Scenes::Payload<int>(), nullptr) << "the scene under way has none";
  Scenes::Load(SceneId::Main);
  Engine::Step();
  EXPECT_EQ(Scenes::Payload<int>(), nullptr);
}

TEST_F(Lifetime, EverythingPendingEndsWithItsOwner) {
  Witness* owner = Started("a");
  const auto note = [owner] { owner->Note("called"); };
  Event<> event;
  // The routine's closure holds a copy, so a count of 1 after Destroy proves that the routine was
  // freed at once and not merely stopped.
  const auto captured = std::make_shared<int>();
  owner->Start([note, captured]() -> Routine {
    co_await Seconds(0.1);
    note();
  });
  owner->After(0.1, note);
  Tween::To(owner->x_property(), 1, 0.1).OnComplete(note);
  MainQueue::Post(owner, note);
  event.Subscribe(owner, note);
  const VoidCallback callback = owner->Bind(note);

  owner->Destroy();
  EXPECT_EQ(captured.use_count(), 1);
  callback();
  RunFor(1);
  event.Raise();
  callback();
  EXPECT_THAT(log, ElementsAre("a disable", "a destroy"));
}

TEST_F(Lifetime, OwnerMayBeDestroyedFromInsideItsOwnWork) {
  using Work = std::function<void(Witness*, std::function<void()>)>;
  // Each entry has the owner destroyed from within one kind of work. "runs on" shows that the
  // running call finishes and that the owner can still be written through; "outlived", "end" or
  // "next" would show that later work ran.
  const std::vector<Work> kinds = {
      [](Witness* owner, auto die) {
        owner->Start([=]() -> Routine {
          co_await [](auto inner) -> Routine {
            co_await NextFrame();
            inner();
            co_await NextFrame();
          }(die);
          owner->Note("outlived");
        });
      },
      [](Witness* owner, auto die) {
        owner->Start([=]() -> Routine {
          // The first time asked is 1 and the condition says no; the second time it destroys the
          // owner and says yes. The routine must not go on in spite of that yes.
          co_await Until([=, asked = 0]() mutable { return ++asked > 1 && (die(), true); });
          owner->Note("outlived");
        });
      },
      [](Witness* owner, auto die) { owner->After(0.1, die); },
      [](Witness* owner, auto die) { MainQueue::Post(owner, die); },
      [](Witness* owner, auto die) {
        Tween::To(owner->x_property(), 1, 0.1).OnUpdate(die).OnComplete([=] {
          owner->Note("end");
        });
      },
      [](Witness* owner, auto die) {
        Tween::Sequence(owner).AppendCallback(die).AppendCallback([=] { owner->Note("next"); });
      },
  };
  for (const Work& begin : kinds) {
    Witness* owner = Started("a");
    begin(owner, [owner] {
      owner->Destroy();
      owner->Note("runs on");
    });
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("a disable", "a destroy", "a runs on"));
  }
}

// A routine ends as soon as its owner is switched off, while a call set with After still comes as
// long as the owner lives.
TEST_F(Lifetime, SwitchingOffEndsRoutinesButNotDelayedCalls) {
  Witness* owner = Started("a");
  const RoutineHandle routine = owner->Start([]() -> Routine { co_await Seconds(5); });
  owner->After(0.1, [&] { owner->Note("called"); });
  owner->SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  RunFor(0.2);
  EXPECT_THAT(log, ElementsAre("a disable", "a called"));
}

TEST_F(Lifetime, ListenersMayLeaveAndJoinAndEndTheEventWhileItIsRaised) {
  auto event = std::make_unique<Event<>>();
  Subscription second = 0;
  // The first listener removes the second and adds "late"; the third destroys the event itself.
  // The raise still goes on to the fourth, and "late" isn't called, having joined after the raise
  // began.
  event->Subscribe(&scene(), [&] {
    event->Unsubscribe(second);
    event->Subscribe(&scene(), [&] { log.push_back("late"); });
  });
  second = event->Subscribe(&scene(), [&] { log.push_back("second"); });
  event->Subscribe(&scene(), [&] { event.reset(); });
  event->Subscribe(&scene(), [&] { log.push_back("last"); });
  event->Raise();
  EXPECT_THAT(log, ElementsAre("last"));
}

struct Found : Component, Instancer<Found> {};
struct Kept : Component, InstancerPersistant<Kept> {};
struct Made : Component, Singleton<Made> {};
struct MadeAndKept : Component, SingletonPersistant<MadeAndKept> {};

// Instance passes over an inactive object, and a second active one doesn't displace the first.
// Across a load Found and Made go with the scene, but asking for Made makes a new one. Kept and
// MadeAndKept survive, and the second Kept that the new scene builds is removed.
TEST_F(Lifetime, HoldersFindMakeAndKeepAsTheyPromise) {
  Found* found = scene().AddInactive<Found>();
  EXPECT_EQ(Found::Instance(), nullptr);
  found->SetActive(true);
  scene().Add<Found>();
  EXPECT_EQ(Found::Instance(), found);

  const Weak<Kept> kept = scene().Add<Kept>();
  const Weak<Made> made = Made::Instance();
  const Weak<MadeAndKept> made_and_kept = MadeAndKept::Instance();
  Weak<Kept> copy;
  Scenes::Define(SceneId::Main, [&](Component& root) { copy = root.Add<Kept>(); });
  Scenes::Load(SceneId::Main);
  Engine::Step();

  EXPECT_EQ(Found::Instance(), nullptr);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(kept && Kept::Instance() == kept);
  EXPECT_TRUE(!made && Made::Instance());
  EXPECT_TRUE(made_and_kept && MadeAndKept::Instance() == made_and_kept);
}

}  // namespace

#include "lifetime_test.moc"
