/*
 * Builds the store's two recurring gifts from the claim times in the player's statistics, works
 * out the wait still left on a gift, and announces a reminder for a gift that is still waiting.
 */
#include "menu/home/free_gifts.h"

#include "account/player/pelmora_player.h"
#include "engine/clock.h"
#include "framework/text/translation.h"

namespace {

constexpr qint64 kHour = 3'600'000;

}  // namespace

FreeGift FreeGift::Daily() {
  return {.period = 24 * kHour,
          .lastClaim = PelmoraPlayer::Stats().LastDailyGift,
          .rewardId = "Daily_Gift_V3",
          .audioAd = true,
          .reminderId = 1,
          .reminderKey = "Daily-Gift-Reminder"};
}

FreeGift FreeGift::Weekly() {
  return {.period = 6 * kHour,
          .lastClaim = PelmoraPlayer::Stats().LastWeeklyGift,
          .rewardId = "Weekly_Gift_V4",
          .reminderId = 2,
          .reminderKey = "Weekly-Gift-Reminder"};
}

// Zero or less means ready: with a 24-hour period and a claim one hour ago, -1 h + 24 h leaves 23
// h.
qint64 FreeGift::MillisecondsLeft() const { return lastClaim.value - Clock::UnixMs() + period; }

void GiftReminders::Renew(const FreeGift& gift) {
  if (gift.IsReadyToClaim()) return;
  // The insert fails for an id registered before, so the older reminder is cancelled before its
  // replacement is announced.
  if (!registered_.insert(gift.reminderId).second) Cancelled.Raise(gift.reminderId);
  Registered.Raise({.id = gift.reminderId,
                    .delayMs = gift.MillisecondsLeft(),
                    .title = Translation::Get(gift.reminderKey + "-Title"),
                    .body = Translation::Get(gift.reminderKey + "-Message")});
}
