/*
 * Stamps the current time and converts stamps to local time, first clamping them to bounds that
 * are counted in UTC.
 */
#include "framework/library/j_date_time.h"

#include <algorithm>

#include "engine/clock.h"

namespace {

constexpr qint64 kStartOfYear1 = -62'135'596'800'000;
constexpr qint64 kEndOfYear9999 = 253'402'300'799'999;

}  // namespace

JDateTime JDateTime::NowTimestamp() { return JDateTime(Clock::UnixMs()); }

QDateTime JDateTime::ToLocal() const {
  return QDateTime::fromMSecsSinceEpoch(std::clamp(value, kStartOfYear1, kEndOfYear9999));
}
