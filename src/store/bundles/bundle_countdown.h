#pragma once

#include <QString>

// How a locked bundle counts down to its reset: the form of the text, and when to write it
// again.
namespace BundleCountdown {

struct Pass {
  QString format;    // Of Extensions::GetTimeLeft; empty once the time is up.
  double again = 0;  // Real seconds to the next pass; 0 ends the count.
};

Pass PassFor(qint64 leftMs);

}  // namespace BundleCountdown
