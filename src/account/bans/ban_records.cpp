/*
 * Works out from a ban's creation date and its length in days whether it still holds, and puts the
 * time left into words.
 */
#include "account/bans/ban_records.h"

#include <algorithm>

#include "framework/library/extensions.h"
#include "framework/text/language.h"

namespace {

JDateTime EndOf(const BanInfo& ban) { return ban.DateCreated.ToLocal().addDays(ban.Duration); }

}  // namespace

QString CheckPlayerBanStatus::Reason() const { return Language::Pick(EnReason, ArReason); }

// A permanent ban never looks at its end, so its Duration does not matter.
bool BanInfo::IsActive() const { return IsPermanent || JDateTime::NowTimestamp() < EndOf(*this); }

QString BanInfo::GetTimeLeft(const QString& timeFormat) const {
  return Extensions::GetTimeLeft(EndOf(*this), timeFormat);
}

bool PlayerBansInfo::IsAnyActive() const {
  return std::ranges::any_of(UserBans, &BanInfo::IsActive);
}

QString BanCountdownText(JDateTime end) {
  return Extensions::GetTimeLeft(std::max(end, JDateTime::NowTimestamp()),
                                 "{0:D1}d {1:D2}h {2:D2}m {3:D2}s");
}
