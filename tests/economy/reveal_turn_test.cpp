#include "economy/rewards.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "tests/support/engine_test.h"

namespace {

class RevealTurn : public EngineTest {
 protected:
  VoidCallback Note(const QString& word) {
    return {&owner_, [this, word] { notes_ << word; }};
  }
  static void Reveal() { GenericPopUp::ShowGenericReward({}, std::vector<Reward>{}); }

  QObject owner_;
  QStringList notes_;
};

// A reveal that is a turn of the queue ends it; one that a queued popup shows while it holds the
// turn leaves that turn alone, so that the next popup cannot come up under it.
TEST_F(RevealTurn, ARevealEndsOnlyATurnOfItsOwn) {
  QueuingManager& queue = *QueuingManager::Instance();
  queue.Enqueue({&owner_, [] { Reveal(); }});
  queue.Enqueue(Note("next"));
  EXPECT_EQ(notes_, QStringList{"next"});
  queue.Dequeue();
  EXPECT_FALSE(queue.IsShowing());

  Hold held;
  queue.EnqueueHeld({&owner_, [&](Hold turn) { held = turn; }});
  queue.Enqueue(Note("after"));
  Reveal();
  Reveal();
  EXPECT_TRUE(queue.IsShowing());
  EXPECT_EQ(notes_, QStringList{"next"}) << "the held turn goes on";
  held.Release();
  EXPECT_EQ(notes_, (QStringList{"next", "after"}));
  queue.Dequeue();
  EXPECT_FALSE(queue.IsShowing());
}

}  // namespace
