/*
 * Starts the advert kit and holds what the kinds of advert share. OnStart asks for consent, and
 * the answer leads through the consent form, where one is required, to Initialize, which
 * configures the kit and starts the preloading. A timer marks the consent flow finished when the
 * update is slow, so that nothing waits on it for ever. The banner, interstitial and rewarded code
 * use the reporting, muting and discarding helpers at the end.
 */
#include "economy/ads/mediation_advertisments_base.h"

#include "account/player/pelmora_player.h"
#include "account/screens/sign_in_adverts.h"
#include "app/audio_manager.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_statics.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/attribution/skan_event_tracker.h"
#include "kits/attribution/tenjin_manager.h"
#include "kits/cloud/auth_kit.h"

namespace {

constexpr double ConsentUpdateTimeoutSeconds = 15;
constexpr int kPreloadedAds = 3;

bool IsAdFree() {
  if (GameStatics::DisableAds()) return true;
  // Stats are read only once a profile exists; until then the player counts as not ad-free.
  if (!PelmoraPlayer::HasProfile()) return false;
  const ProfileStats& stats = PelmoraPlayer::Stats();
  return stats.PurchasedFromStore || stats.HasSeasonPass() || stats.HasNoAdsBundle();
}

bool IsYoungRegisteredAccount() {
  const auto user = PelmoraPlayer::FirebaseUser();
  // The age is in milliseconds, and so is the remote limit: at 86400000 an account is spared for
  // its first day. Anonymous users are not spared.
  return user && !user->isAnonymous &&
         RemoteValues::NewAccountLimitInterstitialsTime > double(Clock::UnixMs() - user->createdAt);
}

}  // namespace

MediationAdvertismentsBase::MediationAdvertismentsBase(AdsKit* kit) : kit_(*kit) {
  SignInAdverts::ShowInterstitial = [](VoidCallback then) {
    // Without an Ads instance `then` still runs, so the sign-in flow is not left waiting.
    if (Ads* ads = Instance()) return ads->ShowInterstitial(then);
    then();
  };
  SignInAdverts::EndInterstitial = [] {
    if (Ads* ads = Instance()) ads->CallInterstitialCallback();
  };
  SignInAdverts::HideBannerIfSpared = [] {
    if (Ads* ads = Instance()) ads->HideBanner(/*checkForDisabled=*/true);
  };
}

bool Ads::IsDisabledShowingInterstitial() { return IsAdFree() || IsYoungRegisteredAccount(); }

bool Ads::CanShowRewardedInterstitial() {
  // Unlike the plain interstitial, this does not spare young accounts.
  return RemoteValues::InterstitialRewardedEnabled && !IsAdFree();
}

void Ads::OnStart() {
  kit_.Preloaded.Subscribe(this, [](const QString& id) {
    if (id == PRELOADER_ID_REWARDED) RewardedAdLoadedCallback.Raise();
  });
  kit_.PreloadFailed.Subscribe(this, [](const QString& id, const QString& message) {
    Log("[MediationAdvertismentsBase]: Failed to preload ad for " + id +
        ". Error message: " + message);
  });
  kit_.Exhausted.Subscribe(this, [](const QString& id) {
    Log("[MediationAdvertismentsBase]: Trying to show an ad for " + id + " but none are available");
  });
  try {
    kit_.UpdateConsent(Bind([this](const QString& error) { OnConsentInfoUpdated(error); }));
    // If UpdateConsent throws, this timer never starts, so the catch has to finish the flow
    // itself.
    Start(ReleaseConsentFlowWhenLate());
  } catch (const std::exception& e) {
    VlDebugLogger::General().LogException(e);
    consentFlowFinished = true;
  }
}

Routine Ads::ReleaseConsentFlowWhenLate() {
  co_await RealSeconds(ConsentUpdateTimeoutSeconds);
  // Once the update has returned, its error or the form's dismissal finishes the flow; the timer
  // must not do so while a form is open.
  if (consentUpdateReturned) co_return;
  // consentUpdateTimedOut makes a late answer skip the form, which would otherwise open after the
  // game has stopped waiting for it.
  consentUpdateTimedOut = consentFlowFinished = true;
  VlDebugLogger::General().LogWarning(Format(
      "Consent info update didn't return within {0} seconds; continuing without waiting for it.",
      ConsentUpdateTimeoutSeconds));
}

void Ads::OnConsentInfoUpdated(const QString& error) {
  consentUpdateReturned = true;
  if (!error.isEmpty()) {
    LogError(error);
    consentFlowFinished = true;
  } else if (!consentUpdateTimedOut) {
    return kit_.ShowConsentFormIfRequired(
        Bind([this](const QString& formError) { OnConsentFormDismissed(formError); }));
  }
  // Reached only after an error or a late answer. The form's path returns above and initialises on
  // dismissal instead, so one update does not initialise twice.
  if (kit_.CanRequestAds()) Initialize();
}

void Ads::OnConsentFormDismissed(const QString& error) {
  consentFlowFinished = true;
  error.isEmpty() ? Log("Consent gathered. Initializing") : LogError(error);
  Initialize();
}

void Ads::Initialize() {
  kit_.Initialize(Bind([this] {
    // Configured before the first preload, so that the test devices are known when adverts are
    // requested.
    kit_.Configure({MediationStatics::testDeviceIds, /*publisherFirstPartyId=*/false});
    OnMobileAdsInitialized();
  }));
}

void Ads::OnMobileAdsInitialized() {
  kit_.Preload({PRELOADER_ID_INTERSTITIAL, MediationStatics::adUnitIdInterstitial,
                AdFormat::Interstitial, kPreloadedAds});
  kit_.Preload({PRELOADER_ID_REWARDED, MediationStatics::adUnitIdRewarded, AdFormat::Rewarded,
                kPreloadedAds});
}

void Ads::ReportPaid(const QString& format, const AdValue& value) {
  OnlineManager::LogEvent("ad_impression",
                          {{"ad_platform", "AdMob"},
                           {"value", value.micros},
                           {"currency", format == "Banner" ? "USD" : value.currencyCode},
                           {"ad_format", format}});
  // Only rewarded interstitials go on to the attribution kits. A throw from the first is caught,
  // so the second still hears of the advert, in whole units: 2500 micros become 0.0025.
  if (format != "Rewarded_Interstitial") return;
  try {
    TenjinManager::RecordAdImpression(
        MediationStatics::adUnitIdRewardedInterstitial, {},
        {.currencyCode = value.currencyCode, .valueMicros = value.micros});
  } catch (const std::exception& e) {
    VlDebugLogger::General().LogException(e);
  }
  SKANEventTracker::OnAdMediation(double(value.micros) / 1e6, value.currencyCode);
}

void Ads::Present(FullScreenAd& ad, VoidCallback earned, const std::function<void()>& failed) {
  const auto mute = [] { AudioManager::OnBackgroundVolumeChanged(0); };
  mute();
  // Muted again on opening, in case something restored the volume after the first mute.
  ad.Opened.Subscribe(&ad, mute);
  try {
    ad.Show(earned);
  } catch (const std::exception& e) {
    VlDebugLogger::General().LogException(e);
    // A throw is handled like a failed show: each caller's `failed` restores the volume and
    // answers whoever is waiting.
    failed();
  }
}

void Ads::Discard(Component* ad) {
  if (ad) ad->Destroy();
}

void Ads::Log(const QString& message) { VlDebugLogger::General().Log(message); }

void Ads::LogError(const QString& message) { VlDebugLogger::General().LogError(message); }
