#pragma once

#include <algorithm>

// Seconds to wait before connecting again: 0.5, 1, 2 and then 4.
inline double ReconnectionDelay(int failures_in_a_row) {
  return 0.5 * (1 << std::min(failures_in_a_row, 3));
}
