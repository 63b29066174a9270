/*
 * Puts adverts on show by setting the script of DesktopAds and then asking the shared Ads object
 * for one.
 */
#include "economy/ads/mediation_advertisments_base.h"
#include "kits/ads/desktop_ads.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

// The script is shared static state and must say that adverts fill before the half second passes,
// as the caller asks for an advert right afterwards.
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

// Over the settings, whose button a tester taps for it.
GALLERY(AdInspector) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  for (const char* name : {"MenuButton", "SettingsButton"}) pilot.WaitAndTap(name);
  WithAdverts(pilot).ShowAdInspector();
}
