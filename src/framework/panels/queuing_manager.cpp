/*
 * Runs queued actions one at a time, each in a numbered turn. Enqueue starts an action at once
 * when nothing shows, Dequeue moves on, and both go through RunNext, which raises the turn number.
 * Holds from TakeTurn remember their number, so one released late ends nothing.
 */
#include "framework/panels/queuing_manager.h"

#include "engine/scenes.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {
const VlDebugLogger DebugLogger("[QueuingManager]: ");
}

void QueuingManager::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    if (scene != SceneId::Main) return;
    Queue.clear();
    // With the queue emptied this only raises the turn and clears showing_, so holds from before
    // the load go stale.
    RunNext();
  });
}

void QueuingManager::Enqueue(VoidCallback enqueueCallback) {
  DebugLogger.Log(Format("{0}: Adding to queue. Current queue count ({1}), and isShowing is ({2})",
                         "Enqueue", Count(), showing_ ? "True" : "False"));
  Queue.push_back(std::move(enqueueCallback));
  if (!showing_) RunNext();
}

void QueuingManager::EnqueueHeld(Callback<Hold> action) {
  Enqueue({action.owner(), [this, action] { action(TakeTurn()); }});
}

Hold QueuingManager::TakeTurn() {
  if (!showing_ || acting_ != turn_) return {};
  return Hold([queue = Weak(this), turn = turn_] {
    if (queue && queue->turn_ == turn) queue->Dequeue();
  });
}

void QueuingManager::Dequeue() {
  if (std::exchange(StopDequeueForOnce, false)) return;
  DebugLogger.Log(Format("{0}: Dequeuing object. Queue count ({1})", "Dequeue", Count()));
  RunNext();
}

void QueuingManager::RunNext() {
  ++turn_;
  std::erase_if(Queue, [](const VoidCallback& action) { return !action; });
  showing_ = !Queue.empty();
  if (!showing_) return;
  const VoidCallback next = std::move(Queue.front());
  // Popped before it runs, as the action may dequeue at once and re-enter RunNext.
  Queue.pop_front();
  const int outer = std::exchange(acting_, turn_);
  next();
  acting_ = outer;
}
