/*
 * Checks countdown texts, object pools, sliced updates and lifecycle events through exact strings,
 * call orders and counts. Deadlines are set relative to the engine's clock, and RunFor or
 * Engine::Step then moves the components on. The update and lifecycle tests have callbacks append
 * letters to one string, so a single comparison covers both which calls came and in what order.
 * Tests that switch to Arabic go back to English before they end.
 */
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/lifecycle_events.h"
#include "framework/library/main_timer.h"
#include "framework/library/object_pooler.h"
#include "framework/library/update_manager.h"
#include "framework/text/language.h"
#include "tests/framework/log_spy.h"
#include "tests/support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using LibraryComponents = EngineTest;

// The deadline counts from the moment of the call, so it has to be made right before the countdown
// starts, not stored in the table of cases.
JDateTime In(std::chrono::milliseconds time) { return JDateTime(Clock::UnixMs() + time.count()); }

TEST_F(LibraryComponents, TheCountdownGetsCoarserWithDistance) {
  Language::Set(Language::English);
  auto* timer = scene().Add<MainTimer>();
  // The half seconds keep the text clear of a boundary: 59m 59.5s less 60.4s leaves 58m 59.1s,
  // shown as 58m 59s. The 23h text is unchanged a minute later although 22h 58m 59.6s are left, so
  // a distant countdown redraws its text less often.
  const std::tuple<std::chrono::milliseconds, const char*, const char*> cases[] = {
      {59min + 59500ms, "59m 59s", "58m 59s"},
      {90min + 500ms, "01h 30m 00s", "01h 29m 00s"},
      {23h, "23h 00m", "23h 00m"},
      {25h, "1d 01h 00m", "1d 01h 00m"}};
  for (const auto& [left, atFirst, aMinuteLater] : cases) {
    timer->StartCountDown(In(left));
    EXPECT_EQ(timer->text(), atFirst);
    RunFor(60.4);
    EXPECT_EQ(timer->text(), aMinuteLater);
  }
}

// Arabic counts in words, with each unit in the form its number takes, and no field at zero.
TEST_F(LibraryComponents, AnArabicCountdownCountsInWords) {
  Language::Set(Language::Arabic);
  auto* timer = scene().Add<MainTimer>();
  // With days left the seconds are dropped: 3 days, 11 hours and 30 seconds read as days and
  // hours, the minutes being zero.
  const std::tuple<std::chrono::milliseconds, const char*> cases[] = {
      {25 * 24h + 2h + 26min + 30s, "25 يومًا وساعتان و26 دقيقة"},
      {3 * 24h + 11h + 30s, "3 أيام و11 ساعة"},
      {90min + 500ms, "ساعة واحدة و30 دقيقة"},
      {59min + 59500ms, "59 دقيقة و59 ثانية"}};
  for (const auto& [left, text] : cases) {
    timer->StartCountDown(In(left), {}, "ينتهي خلال: ");
    EXPECT_EQ(timer->text(), QString("ينتهي خلال: ") + IsolateArabic(text));
  }
  Language::Set(Language::English);
}

// Every countdown counts in the same words; a format of colons stays as it is.
TEST_F(LibraryComponents, ArabicCountsTheTimeLeftInWords) {
  Language::Set(Language::Arabic);
  // The format picks the units, from {0} for days to {3} for seconds. Zero units are left out, but
  // when nothing else remains the smallest one named stays: half a second under a format of days
  // and hours reads as 0 hours.
  const std::tuple<std::chrono::milliseconds, const char*, const char*> cases[] = {
      {50h + 500ms, "{0:D1}d {1:D2}h", "يومان وساعتان"},
      {5h + 500ms, "{0:D1}d {1:D2}h", "5 ساعات"},
      {500ms, "{0:D1}d {1:D2}h", "0 ساعة"},
      {24h + 5min + 500ms, "{0:D1}d {1:D2}h {2:D2}m", "يوم واحد و5 دقائق"},
      {11min + 3s + 500ms, "{2:D2}m {3:D2}s", "11 دقيقة و3 ثوانٍ"},
      {65min + 500ms, "{1:D2}:{2:D2}", "01:05"}};
  for (const auto& [left, format, shown] : cases) {
    const QString words(shown);
    EXPECT_EQ(Extensions::GetTimeLeft(In(left), format),
              words.contains(':') ? words : IsolateArabic(words))
        << format;
  }
  Language::Set(Language::English);
  EXPECT_EQ(Extensions::GetTimeLeft(In(50h + 500ms), "{0:D1}d {1:D2}h"), "2d 02h");
}

TEST_F(LibraryComponents, TheCountdownEndsOncePerRun) {
  Language::Set(Language::Arabic);
  // An inactive timer accepts the countdown but writes no text until it is switched on. Changing
  // the language midway must swap prefix and suffix too: 2.5 - 1.1 leaves 1.4 seconds, shown as
  // "In 00m 01s!".
  auto* timer = scene().AddInactive<MainTimer>();
  int ends = 0;
  timer->StartCountDown(In(2500ms), "Over", "بعد ", "In ", " فقط", "!", {timer, [&] { ++ends; }});
  EXPECT_EQ(timer->text(), "");
  timer->SetActive(true);
  EXPECT_EQ(timer->text(), "بعد " + IsolateArabic("ثانيتان") + " فقط");
  Language::Set(Language::English);
  RunFor(1.1);
  EXPECT_EQ(timer->text(), "In 00m 01s!");
  RunFor(5);
  EXPECT_EQ(timer->text(), "Over");
  EXPECT_EQ(ends, 1);
}

// A screen makes its list's pool when it is made and keeps it for its life: the pool must go with
// it, or every build of the menu loses one.
TEST_F(LibraryComponents, APoolGoesWithTheComponentThatHoldsItsRows) {
  auto* screen = scene().Add<Component>();
  // A QPointer turns null when its object is deleted, so the check needs no access to the pool
  // itself.
  QPointer<PoolRows> pool = new ObjectPooler<PoolObjectBase>(screen, 2);
  screen->Destroy();
  RunFor(0.1);
  EXPECT_TRUE(pool.isNull());
}

TEST_F(LibraryComponents, APoolReusesItsRowsAndListsThoseInUse) {
  ObjectPooler<PoolObjectBase> pool(&scene(), 2);
  const auto shown = [&](int i) {
    return pool.data(pool.index(i), Qt::UserRole).value<QObject*>();
  };
  EXPECT_EQ(pool.ActiveCount(), 0);
  // The pool starts with two objects, so the third request makes it grow.
  PoolObjectBase *a = pool.GetObject(), *b = pool.GetObject(), *c = pool.GetObject();
  EXPECT_EQ(pool.PooledObjectsCount(), 3);

  // Switching a off takes its row out and leaves b, c. Asking again reuses a and appends it: b, c,
  // a.
  a->SetActive(false);
  EXPECT_EQ(shown(0), b);
  EXPECT_EQ(pool.GetObject(), a);
  EXPECT_EQ(shown(2), a);
  // At the limit with none free, the pool hands out an object already in use, here a, which then
  // stands in row 0.
  pool.MaxPooledObjects = 3;
  EXPECT_EQ(pool.GetObject(), a);
  EXPECT_EQ(shown(0), a);

  LogSpy log;
  // Two objects from index 2 would run past the three there are, so the call logs once and leaves
  // c active.
  pool.ResetRange(2, 2);
  EXPECT_EQ(log.Take().size(), 1);
  pool.ResetRange(0, 2);
  EXPECT_THAT(pool.GetAllActive(), ElementsAre(c));
  pool.ResetAllPooledObjects();
  // Looking an object up by its id also puts it back in use, hence the one row.
  EXPECT_EQ(pool.GetObjectById(b->Id), b);
  EXPECT_EQ(pool.rowCount(), 1);
}

// Writes its letter in lower case for a sliced update and in upper case for a late one. A victim
// is destroyed in the middle of a pass.
class Recorder : public UpdateBehaviour {
 public:
  Recorder(QChar name, QString* calls) : name_(name), calls_(calls) {}

  void DoSlicedUpdate(double deltaTime) override {
    *calls_ += name_;
    slicedDelta = deltaTime;
    if (victim) victim->Destroy();
  }
  void DoSlicedLateUpdate(double) override { *calls_ += name_.toUpper(); }
  void DoFlipBookUpdate(int index) override { flipBook = index; }

  double slicedDelta = 0;
  int flipBook = 0;
  Weak<Recorder> victim;

 private:
  QChar name_;
  QString* calls_;
};

TEST_F(LibraryComponents, SlicedCallsTakeTurns) {
  QString calls;
  std::vector<Recorder*> recorders;
  for (const QChar name : QString("abcd")) recorders.push_back(scene().Add<Recorder>(name, &calls));
  for (int frame = 0; frame < 4; ++frame, calls += ' ') Engine::Step();
  // Updates share three slices by order of adding: a and d, then b, then c. Late updates run one
  // slice ahead, so the first frame gives "ad" and B. A recorder's turn comes every third frame,
  // which is why its delta is three frames long.
  EXPECT_EQ(calls, "adB bC cAD adB ");
  EXPECT_NEAR(recorders[0]->slicedDelta, 3 * Clock::kFrame, 1e-9);
  EXPECT_EQ(recorders[2]->flipBook, 4);

  // e takes over b's slice and the inactive c is skipped. In the third frame a destroys d before
  // its turn, so "a" stands alone before E.
  recorders[1]->Destroy();
  scene().Add<Recorder>('e', &calls);
  recorders[2]->SetActive(false);
  recorders[0]->victim = recorders[3];
  calls.clear();
  for (int frame = 0; frame < 3; ++frame, calls += ' ') Engine::Step();
  EXPECT_EQ(calls, "e AD aE ");
}

TEST_F(LibraryComponents, LifecycleEventsFollowTheirParent) {
  Component* page = scene().AddInactive();
  auto* events = page->Add<LifecycleEvents>();
  QString seen;
  // Subscribing comes before the page is first activated, or the created event would be missed.
  for (auto [event, mark] : {std::pair(&events->createdEvent, 'c'),
                             {&events->startedEvent, 's'},
                             {&events->enabledEvent, '+'},
                             {&events->disabledEvent, '-'},
                             {&events->destroyedEvent, 'x'}}) {
    event->Subscribe(AppOwner(), [&seen, mark] { seen += mark; });
  }
  for (const bool active : {true, false, true}) {
    page->SetActive(active);
    Engine::Step();
  }
  page->Destroy();
  // Created and started come once, though the page is activated twice. Destroying an active page
  // disables it first, hence "-x".
  EXPECT_EQ(seen, "c+s-+-x");
}

}  // namespace
