#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "menu/daily_gift/daily_gift_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

DailyGiftPanel* OpenGift(Pilot& pilot, qint64 claimedAgoMs) {
  UseSampleMenu(7);
  PelmoraPlayer::Stats().LastDailyGift = JDateTime(JDateTime::NowTimestamp().value - claimedAgoMs);
  LoadMenu(pilot);
  auto* panel = LevelTwoParent::Get<DailyGiftPanel>();
  panel->Show();
  return panel;
}

}  // namespace

// Claimed five hours ago: the box is shut and counts down.
GALLERY(DailyGiftCountDown) { OpenGift(pilot, 5 * 3'600'000LL); }

// Ready: the box has shaken and its lid has lifted away.
GALLERY(DailyGiftReady) {
  OpenGift(pilot, DailyGiftPanel::kDayMs);
  pilot.Advance(4);
}

// The coins of a won match, a moment into their burst.
GALLERY(CoinsBurst) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  CoinsBurst::Instance()->Show(0);
  pilot.Advance(0.35);
  Gallery::ShootAtOnce();
}
