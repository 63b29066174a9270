#pragma once

#include <QDateTime>
#include <compare>

#include "engine/record.h"

// A moment, as milliseconds since the Unix epoch. In JSON it is {"value": 1700000000000}.
struct JDateTime {
  JDateTime() = default;
  explicit JDateTime(qint64 timestamp) : value(timestamp) {}
  JDateTime(const QDateTime& moment) : value(moment.toMSecsSinceEpoch()) {}

  static JDateTime NowTimestamp();

  // In the device's time zone. A stamp outside the years 1 to 9999 gives the nearer end of them.
  QDateTime ToLocal() const;
  operator QDateTime() const { return ToLocal(); }

  auto operator<=>(const JDateTime&) const = default;
  auto operator<=>(const QDateTime& moment) const { return *this <=> JDateTime(moment); }
  bool operator==(const JDateTime&) const = default;
  bool operator==(const QDateTime& moment) const { return *this == JDateTime(moment); }

  qint64 value = 0;
  RECORD(JDateTime, value)
};
