#pragma once

#include "framework/panels/queuing_manager.h"
#include "tools/pilot/pilot.h"

// Stands in the popup queue behind what a test looks at, and counts how often the queue reaches
// it: exactly once means the turn before it was given back exactly once.
struct TurnCounter {
  void QueueBehind() {
    QueuingManager::Instance()->Enqueue({AppOwner(), [this] {
                                           ++reached;
                                           QueuingManager::Instance()->Dequeue();
                                         }});
  }
  int TakeReached() { return std::exchange(reached, 0); }

  int reached = 0;
};
