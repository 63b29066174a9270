/*
 * Derives what the screens ask from the player's stored record: level, guild rank, ad allowance,
 * and which login and comeback rewards can be claimed. Nearly all of it is computed on demand from
 * the clock, the catalogue and the local player, and nothing is cached. Only adding a flag changes
 * the record.
 */
#include "base/profile/profile_stats.h"

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/standing.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "engine/find.h"

namespace {

constexpr qint64 kHour = 3'600'000;
constexpr qint64 kDay = 24 * kHour;
constexpr int kAdsPerWindow = 2;
constexpr qint64 kAdWindow = 3 * kHour;
constexpr int kCalendarDays = 7;
constexpr int kLastChurnDay = 2;

// Milliseconds since the moment, negative while it lies ahead. The checks on end dates rely on
// that: below 0 means not yet over.
qint64 Since(JDateTime moment) { return JDateTime::NowTimestamp().value - moment.value; }

const SevenDaysLoginRewardDataObject* ActiveCalendar() {
  return Catalogue::Current ? Catalogue::Current->ActiveSevenDaysLoginDataObject() : nullptr;
}

}  // namespace

int Shards::Of(ShardType type) const {
  switch (type) {
    case ShardType::Battlegrounds:
      return Battlegrounds;
    case ShardType::Cardbacks:
      return Cardbacks;
    case ShardType::Characters:
      return Characters;
    case ShardType::Gifts:
      return Gifts;
    case ShardType::Marbles:
      return Marbles;
    case ShardType::Frames:
      return Frames;
  }
  return 0;
}

int ProfileStats::Level() const { return LevelStanding::Of(Experience).level; }

float ProfileStats::LevelProgress() const { return LevelStanding::Of(Experience).Progress(); }

QString ProfileStats::LevelProgressText() const {
  const auto standing = LevelStanding::Of(Experience);
  return QStringLiteral("%1/%2").arg(standing.earned).arg(standing.span);
}

bool ProfileStats::IsGuildLeader() const {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  const auto players = GuildMembers ? GuildMembers() : nullptr;
  return profile && players && players->LeaderId == profile->ProfileData.MiniProfile.UserId;
}

bool ProfileStats::CanWatchAd() const {
  // With both ads of the window used, the next is allowed three hours after the last one. The
  // counter itself is not reset here.
  return AdsWatched < kAdsPerWindow || Since(LastAdTime) >= kAdWindow;
}

bool ProfileStats::HasNoAdsBundle() const { return Since(ActiveNoAdsPurchaseTime) < 0; }

bool ProfileStats::HasNoAdsBundleOffer() const {
  return !HasNoAdsBundle() && Since(NoAdsBundleOfferEndDate) < 0;
}

bool ProfileStats::IsEventRegistered(const QString& eventId) const {
  return Contains(RegisteredEvents, eventId);
}

bool ProfileStats::HasSeasonPass() const { return HoldsActiveSeasonPass(PurchasedSeasonPasses); }

bool ProfileStats::ShouldApplyFirstGameSegmentFeature() const {
  return Catalogue::Current && LocalPlayer::AccountCreated().value >=
                                   Catalogue::Current->FirstGameSegmentCutoffDate.value;
}

int ProfileStats::LastSevenDaysRewardClaimedIndexGetter() const {
  const auto* calendar = ActiveCalendar();
  return calendar && calendar->Id == SevenDaysRewardsId ? LastSevenDaysRewardClaimedIndex : 0;
}

bool ProfileStats::CanClaimeLastSevenDaysReward() const {
  const auto* calendar = ActiveCalendar();
  if (!calendar) return false;
  // The stored index and date belong to another calendar, so the first day of this one needs no
  // waiting.
  if (calendar->Id != SevenDaysRewardsId) return true;
  // More than a full day must have passed, and an index of 7 ends the calendar.
  return Since(LastSevenDaysRewardClaimedDate) > kDay &&
         LastSevenDaysRewardClaimedIndex < kCalendarDays;
}

int ProfileStats::CurrentChurnDay() const {
  if (FirstChurnClaimedDate.value == 0) return 0;
  // Whole days only: 47 hours after the first claim is still day 1.
  return static_cast<int>(Since(FirstChurnClaimedDate) / kDay);
}

bool ProfileStats::CanClaimChurnReward() const {
  if (FirstChurnClaimedDate.value == 0) return true;
  // Claims at 0, 25 and 50 hours fall on days 0, 1 and 2. From 72 hours on it is day 3 and nothing
  // more can be claimed.
  return CurrentChurnDay() <= kLastChurnDay && Since(LastChurnClaimedDate) > kDay;
}

void ProfileStats::AddFlag(const QString& flag) {
  if (Contains(ProfileFlags, flag)) return;
  // Taken before the append, because it is the new flag's position and becomes its key in the
  // database path.
  const auto index = ProfileFlags.size();
  ProfileFlags.push_back(flag);
  LocalPlayer::Write(QStringLiteral("ProfileStats/ProfileFlags/%1").arg(index), flag);
}
