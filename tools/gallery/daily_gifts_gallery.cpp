/*
 * Poses the seven-day login calendar and the redeem panel at different points of a claim.
 * OpenCalendar and OpenRedeem prepare the player and the menu before showing their panel. Failure
 * banners are raised directly through FeedbackManager, without waiting for a refused request.
 */
#include "account/player/pelmora_player.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/redeem/redeem_panel.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

constexpr qint64 kDayMs = 86'400'000;

// Sami at level 7 under the seeded calendar, with `claimed` of its days taken before today.
SevenDaysLoginPopup* OpenCalendar(Pilot& pilot, int claimed, const QString& calendar = {}) {
  UseSeededMenu(7);
  ProfileStats& stats = PelmoraPlayer::Stats();
  // Progress is stored together with the calendar's id, so days claimed under another id do not
  // count for the seeded one. Only a null string picks the default; an empty but non-null one
  // would be kept as the id.
  stats.SevenDaysRewardsId = calendar.isNull() ? "welcome_week" : calendar;
  stats.LastSevenDaysRewardClaimedIndex = claimed;
  // Two days back leaves a whole day between that claim and today, so the next day is due: with 2
  // claimed, the third.
  stats.LastSevenDaysRewardClaimedDate = JDateTime(JDateTime::NowTimestamp().value - 2 * kDayMs);
  LoadMenu(pilot);
  auto* popup = LevelThreeParent::Get<SevenDaysLoginPopup>();
  popup->Build();
  popup->Open();
  pilot.Advance(1);
  return popup;
}

RedeemPanel* OpenRedeem(Pilot& pilot) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  auto* panel = LevelThreeParent::Get<RedeemPanel>();
  panel->Show();
  pilot.Advance(1);
  return panel;
}

}  // namespace

GALLERY(DailyGiftsSevenDays) { OpenCalendar(pilot, 2); }

// A calendar that the player has not claimed from starts at its first day.
GALLERY(DailyGiftsSevenDaysNew) { OpenCalendar(pilot, 5, "last_month"); }

GALLERY(DailyGiftsSevenDaysLastDay) { OpenCalendar(pilot, 6); }

GALLERY(DailyGiftsSevenDaysAllClaimed) { OpenCalendar(pilot, 7); }

// No calendar runs: the popup has no cells and claims nothing.
GALLERY(DailyGiftsSevenDaysEmpty) {
  GameData& catalogue = UseSeededMenu(7);
  // The catalogue is emptied in place before the menu loads. OpenCalendar cannot serve here, since
  // it calls UseSeededMenu itself and leaves no moment for the change.
  catalogue.SevenDaysLoginDataObjects.clear();
  LoadMenu(pilot);
  auto* popup = LevelThreeParent::Get<SevenDaysLoginPopup>();
  popup->Build();
  popup->Open();
}

GALLERY(DailyGiftsSevenDaysNoVideo) {
  OpenCalendar(pilot, 1);
  pilot.WaitAndTap("ClaimButtonX2");
  pilot.Advance(0.8);
}

GALLERY(DailyGiftsSevenDaysClaiming) {
  OpenCalendar(pilot, 3);
  pilot.WaitAndTap("ClaimButton");
  // No time is advanced after the tap, so the picture catches the claim under way.
  Gallery::ShootAtOnce();
}

GALLERY(DailyGiftsSevenDaysFailed) {
  OpenCalendar(pilot, 3);
  // The popup is hidden and given 0.6 seconds to leave before the banner comes up.
  LevelThreeParent::Get<SevenDaysLoginPopup>()->Hide();
  pilot.Advance(0.6);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}

GALLERY(RedeemPanelEmpty) { OpenRedeem(pilot); }

GALLERY(RedeemPanelTyped) {
  OpenRedeem(pilot);
  pilot.WaitAndTap("RedeemText");
  pilot.Type("AHLAN");
  pilot.Advance(0.3);
}

GALLERY(RedeemPanelSending) {
  OpenRedeem(pilot);
  pilot.WaitAndTap("RedeemText");
  pilot.Type("PEARL7");
  pilot.WaitAndTap("RedeemButton");
  Gallery::ShootAtOnce();
}

// The banners of the server's three refusals.
GALLERY(RedeemPanelWrongCode) {
  OpenRedeem(pilot);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, RedeemPanel::FailureText(211));
}

GALLERY(RedeemPanelUsedCode) {
  OpenRedeem(pilot);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, RedeemPanel::FailureText(214));
}

GALLERY(RedeemPanelInactiveCode) {
  OpenRedeem(pilot);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, RedeemPanel::FailureText(-1));
}
