/*
 * Tells from the app version, the clock and a mark on the device whether registration or the
 * reward page is open.
 */
#include "base/catalogue/events.h"

#include "engine/stored_settings.h"

namespace {

constexpr qint64 kRewardPageMs = 2 * 86'400'000;

}  // namespace

bool Events::IsRegistrationActive() const {
  return IsAppVersionWithin(MinVersion, MaxVersion) && JDateTime::NowTimestamp() < StartDate;
}

bool Events::IsRewardPageActive() const {
  const JDateTime now = JDateTime::NowTimestamp();
  // The end itself counts here, at the very moment `IsActive` turns false.
  return IsAppVersionWithin(MinVersion, MaxVersion) && StartDate < now && EndDate <= now &&
         now.value - kRewardPageMs < EndDate.value &&
         !StoredSettings::HasKey(EventId + "_reward_seen");
}
