/*
 * Sets up the two gift slots with their waits and adverts, and keeps the marks of a ready gift in
 * step with them. Each slot's refresh calls UpdateIndicators, which asks both slots and raises
 * Marked.
 */
#include "store/gifts/store_gifts.h"

#include "account/player/pelmora_player.h"

namespace {

constexpr qint64 kDailyWaitMs = 86'400'000;
// Six hours: 21,600,000 / 3,600,000 = 6.
constexpr qint64 kWeeklyWaitMs = 21'600'000;

}  // namespace

StoreGifts::StoreGifts() : daily_(Add<GiftDetails>()), weekly_(Add<GiftDetails>()) {
  for (GiftDetails* slot : {daily_, weekly_}) slot->statusChanged = [this] { UpdateIndicators(); };
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] {
    const ProfileStats& stats = PelmoraPlayer::Stats();
    // The statistics also change for other reasons; an unchanged claim time leaves the slot and
    // its countdown alone.
    if (daily_->LastGiftTime().value != stats.LastDailyGift.value) {
      daily_->SetLastGiftTime(stats.LastDailyGift);
    }
    if (weekly_->LastGiftTime().value != stats.LastWeeklyGift.value) {
      weekly_->SetLastGiftTime(stats.LastWeeklyGift);
    }
  });
}

void StoreGifts::SetUp() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  daily_->Init(kDailyWaitMs, stats.LastDailyGift, "Daily_Gift_V3", true, true);
  weekly_->Init(kWeeklyWaitMs, stats.LastWeeklyGift, "Weekly_Gift_V4", true, false, true);
  daily_->StartTimer();
  weekly_->StartTimer();
}

void StoreGifts::StopTimers() {
  daily_->StopTimer();
  weekly_->StopTimer();
}

void StoreGifts::UpdateIndicators() {
  const bool dailyReady = daily_->IsReadyToClaim();
  const bool weeklyReady = weekly_->IsReadyToClaim();
  daily_->set_indicator(dailyReady);
  weekly_->set_indicator(weeklyReady);
  set_ready(dailyReady || weeklyReady);
  Marked.Raise(ready());
}
