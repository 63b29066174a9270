#include "account/player/pelmora_player.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/rewarded_gifts/rewarded_gifts.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/ads/desktop_ads.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

constexpr qint64 kHourMs = 3'600'000;

// Sami at level 7 with `claimed` places of today's row taken, the day begun `ago` back.
RewardedGifts* OpenGifts(Pilot& pilot, int claimed, qint64 ago = kHourMs, bool advert = true) {
  DesktopAds::script.fills = advert;
  UseSeededMenu(7);
  ProfileStats& stats = PelmoraPlayer::Stats();
  stats.LastGiftIndex = claimed;
  stats.LastGiftTime = JDateTime(JDateTime::NowTimestamp().value - ago);
  LoadMenu(pilot);
  if (advert)
    pilot.Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  auto* gifts = LevelThreeParent::Get<RewardedGifts>();
  gifts->Present();
  pilot.Advance(1);
  return gifts;
}

}  // namespace

// A new day: the first gift, free, lights up.
GALLERY(RewardedGiftsNewDay) { OpenGifts(pilot, -1, 25 * kHourMs); }

GALLERY(RewardedGiftsSecond) { OpenGifts(pilot, 0); }

// The advert is still loading: the next gift waits with its mark.
GALLERY(RewardedGiftsLoading) { OpenGifts(pilot, 1, kHourMs, false); }

GALLERY(RewardedGiftsBox) { OpenGifts(pilot, 4); }

// The whole row is taken: the countdown runs to the next day.
GALLERY(RewardedGiftsAllClaimed) { OpenGifts(pilot, 5, 3 * kHourMs); }

GALLERY(RewardedGiftsNoVideo) {
  OpenGifts(pilot, 1, kHourMs, false);
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("WatchAd-NoAds-Title"))
      .SetMessage(Translation::GetRaw("WatchAd-NoAds-Message"))
      .SetType(ButtonType::OneButton)
      .OnSubmit(Translation::Get("Close"))
      .Show();
  pilot.Advance(0.8);
}

GALLERY(RewardedGiftsClaiming) {
  OpenGifts(pilot, 0);
  GenericPopUp::ShowLoading(0.85);
  Gallery::ShootAtOnce();
}

GALLERY(RewardedGiftsFailed) {
  OpenGifts(pilot, 0);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}
