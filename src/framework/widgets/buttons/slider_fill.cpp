/*
 * Stores 0 as the sliver, and notes separately whether the bead may show.
 */
#include "framework/widgets/buttons/slider_fill.h"

void SliderFill::SetValue(double value) {
  beadSet_ = value != 0;
  value_ = value == 0 ? kEmpty : value;
  emit valueChanged(value_);
}
