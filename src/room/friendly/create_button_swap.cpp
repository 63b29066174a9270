/*
 * Slides both buttons at once in opposite directions, ending any slide still running so that two
 * never drive one position.
 */
#include "room/friendly/create_button_swap.h"

void CreateButtonSwap::ShowAdvance() { Move(kHiddenY, kShownY); }

void CreateButtonSwap::ShowBasic() { Move(kShownY, kHiddenY); }

void CreateButtonSwap::Move(double basicTo, double advanceTo) {
  basic_.Kill();
  advance_.Kill();
  basic_ = Tween::To(basicY_property(), basicTo, kSeconds);
  advance_ = Tween::To(advanceY_property(), advanceTo, kSeconds);
}
