#include "economy/ads/mediation_advertisments_base.h"
#include "kits/ads/desktop_ads.h"
#include "tools/gallery/gallery.h"

namespace {

Ads& WithAdverts(Pilot& pilot) {
  DesktopAds::script.fills = true;
  pilot.Advance(0.5);
  return *Ads::Instance();
}

}  // namespace

GALLERY(AdConsent) { DesktopAds::script.asksConsent = true; }

GALLERY(AdInterstitial) { WithAdverts(pilot).ShowInterstitial({}); }

GALLERY(AdRewardedLandscape) {
  pilot.app().stage().resize(1020, 470);
  WithAdverts(pilot).ShowRewardBasedVideo({});
  pilot.Wait("AdFinish");
}

GALLERY(AdInspector) { WithAdverts(pilot).ShowAdInspector(); }
