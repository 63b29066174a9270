/*
 * Shows an interstitial and, once it has closed, may follow it with an offer. ShowInterstitial
 * answers its callback at once when the gap, a running advert or the player's exemption rules one
 * out. Otherwise the callback is kept, and FinishInterstitial runs it on close or failure. Only a
 * closed advert counts as watched.
 */
#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/clock.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"

namespace {

constexpr auto kWatchedKey = "Interstitial_Ads_watched";

void OfferToLinkAccount() {
  auto* popup = LevelThreeParent::Get<LinkedAccountsPopup>();
  if (!popup) return;
  QueuingManager::Instance()->Enqueue(popup->Bind([popup] {
    popup->ShouldDequeue = true;
    popup->Show();
  }));
}

void OfferNoAdsBundle() {
  // The call starts the offer's countdown, which is wasted where no popup can tell of it.
  if (!LevelThreeParent::Instance() || PelmoraPlayer::Stats().HasNoAdsBundle()) return;
  PelmoraCloudMethods::NoAdsBundleOfferEnd(
      {LevelThreeParent::Instance(), [] { Ads::NoAdsOffered.Raise(); }});
}

}  // namespace

bool Ads::CanShowInterstitial() const {
  // With a reset time of 60, a stamp of 100 blocks until the clock passes 160. Without a stamp the
  // first advert is free to show.
  return !_lastInterstitialTime ||
         Clock::RealTime() > *_lastInterstitialTime + RemoteValues::InterstitialResetTime;
}

void Ads::ShowInterstitial(VoidDelegate callback) {
  if (isShowingInterstitial || !CanShowInterstitial()) return callback();
  // Stamped before the exemption and stock checks, so a request that shows nothing also uses up
  // the gap.
  _lastInterstitialTime = Clock::RealTime();
  if (IsDisabledShowingInterstitial()) return callback();

  interstitialCallback = callback;
  Discard(interstitial);
  interstitial = kit_.TakePreloaded(PRELOADER_ID_INTERSTITIAL);
  if (!interstitial) return FinishInterstitial();

  interstitial->Closed.Subscribe(this, [this] {
    FinishInterstitial();
    ShowInterstitialOffers();
  });
  interstitial->FailedToShow.Subscribe(this, [this](const QString& message) {
    LogError("[MediationAdvertismentsBase]: Interstitial failed to show: " + message);
    FinishInterstitial();
  });
  interstitial->Paid.Subscribe(this, std::bind_front(ReportPaid, "Interstitial"));
  // Set before Present, which can call FinishInterstitial inside the call and clear it again.
  isShowingInterstitial = true;
  Present(*interstitial, {}, [this] { FinishInterstitial(); });
}

void Ads::FinishInterstitial() {
  isShowingInterstitial = false;
  AudioManager::OnBackgroundVolumeChanged();
  CallInterstitialCallback();
}

void Ads::ShowInterstitialOffers() {
  const int watched = StoredSettings::GetInt(kWatchedKey) + 1;
  StoredSettings::SetInt(kWatchedKey, watched);
  if (!Catalogue::Current) return;
  const int threshold = Catalogue::Current->ThresholdsData.GuestAdsWatchThreshold;
  // This also keeps the remainder below from dividing by zero.
  if (threshold < 1) return;

  if (!Authentication::IsAnonymous()) {
    // Equality, not a multiple: a linked account gets the offer once, when the count reaches the
    // threshold.
    if (watched == threshold) OfferNoAdsBundle();
    return;
  }
  // With a threshold of 5, a guest is asked to link at 5, 15 and 20 adverts and offered the bundle
  // at 10.
  if (watched % threshold == 0)
    watched / threshold == 2 ? OfferNoAdsBundle() : OfferToLinkAccount();
  OnlineManager::LogEvent("Guest_Ads_watched");
}
