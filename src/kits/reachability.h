#pragma once

#include <QUrl>

// What the device says about its network, without sending anything.
class Reachability {
 public:
  // An address on this machine can be reached even with the cable out.
  static bool HasRouteTo(const QUrl& address);

  // Makes the device report no network at all.
  static inline bool flight_mode = false;
};
