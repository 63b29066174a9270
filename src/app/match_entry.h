#pragma once

#include "engine/component.h"

// The bookkeeping at the start of a match: its analytics and, at a paid table, the fee. An unpaid
// fee does not stop the match; it is tried again, ever less often, until the match is over.
class MatchEntry : public Component {
 public:
  // Lets every match that opens book its start here.
  static void Install();

  void Enter();

 private:
  void EnterFirebaseGame();

  int timesTriedToEnterGame_ = 0;
};
