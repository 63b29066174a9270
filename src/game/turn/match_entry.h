#pragma once

#include "engine/component.h"

// The bookkeeping at the start of a match: its analytics and, at a paid table, the fee. An unpaid
// fee does not stop the match; it is tried again, ever less often, until the match is over.
class MatchEntry : public Component {
 public:
  void Enter();

 private:
  void EnterFirebaseGame();

  int timesTriedToEnterGame_ = 0;
};
