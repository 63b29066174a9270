/*
 * Shows rewarded videos and rewarded interstitials and tells the caller whether the reward was
 * earned. Each kind keeps its caller in a RewardRequest: an earned reward answers true, a closed
 * advert starts a short check that answers false if no reward comes, and a failed show answers
 * false at once. Videos come from the preloaded stock, while rewarded interstitials are loaded one
 * at a time, with the next requested when one closes or fails to show.
 */
#include "app/audio_manager.h"
#include "backend/connectivity_test.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/ads/mediation_statics.h"
#include "engine/clock.h"
#include "kits/reachability.h"

namespace {

// Some networks report the reward only after the advert has closed.
constexpr double LateRewardWaitSeconds = 0.5;
constexpr int kRetries = 2;
constexpr double kRetrySeconds = 0.5;

}  // namespace

void Ads::RewardRequest::Answer(bool rewarded) {
  lateCheck.Stop();
  // Emptied before it runs, so a later answer does nothing and the callback may itself start a new
  // request.
  std::exchange(reward, {})(rewarded);
}

// No interstitial follows until twice the gap has passed.
void Ads::HoldBackInterstitials() {
  _lastInterstitialTime = Clock::RealTime() + RemoteValues::InterstitialResetTime;
}

void Ads::OnRewardEarned(RewardRequest& request) {
  request.Answer(true);
  HoldBackInterstitials();
  AudioManager::OnBackgroundVolumeChanged();
}

void Ads::OnRewardedClosed(RewardRequest& request) {
  AudioManager::OnBackgroundVolumeChanged();
  // The check points at a member that the next show reuses. Each show therefore calls Answer
  // first, which stops the check before it could fail the new caller.
  request.lateCheck = Start(FailRewardIfNotEarned(&request));
  std::exchange(request.closed, {})();
}

Routine Ads::FailRewardIfNotEarned(RewardRequest* request) {
  co_await RealSeconds(LateRewardWaitSeconds);
  request->Answer(false);
}

void Ads::FinishWithoutReward(RewardRequest& request) {
  AudioManager::OnBackgroundVolumeChanged();
  // Taken out first, so that a new request made inside closed() is neither overwritten nor
  // answered here.
  RewardRequest ended = std::exchange(request, {});
  ended.closed();
  ended.Answer(false);
}

void Ads::ShowRewardBasedVideo(IncentivizedCallback reward, VoidDelegate closed) {
  // Refused without touching rewarded_, which still belongs to the advert on screen.
  if (isRewardedAdOnScreen) {
    closed();
    return reward(false);
  }
  // The last caller may still be waiting for a late reward.
  rewarded_.Answer(false);
  rewarded_ = {reward, closed};
  Discard(rewardBasedVideo);
  rewardBasedVideo = kit_.TakePreloaded(PRELOADER_ID_REWARDED);
  if (!rewardBasedVideo) return FinishRewardedWithoutReward();

  rewardBasedVideo->Closed.Subscribe(this, [this] {
    isRewardedAdOnScreen = false;
    OnRewardedClosed(rewarded_);
  });
  rewardBasedVideo->FailedToShow.Subscribe(this, [this](const QString& message) {
    LogError("[MediationAdvertismentsBase]: Rewarded ad failed to show: " + message);
    FinishRewardedWithoutReward();
  });
  rewardBasedVideo->Paid.Subscribe(this, std::bind_front(ReportPaid, "Rewarded"));
  // Set before Present, whose failure path may clear it inside the call.
  isRewardedAdOnScreen = true;
  Present(*rewardBasedVideo, Bind([this] { OnRewardEarned(rewarded_); }),
          [this] { FinishRewardedWithoutReward(); });
}

void Ads::FinishRewardedWithoutReward() {
  isRewardedAdOnScreen = false;
  FinishWithoutReward(rewarded_);
}

void Ads::RequestRewardedInterstitial() {
  // The gate is shut while a load runs and while a loaded advert waits to be opened.
  if (!canRequestRewardedInterstitial || Reachability::flight_mode) return;
  Discard(rewardedInterstitialAd);
  ConnectivityTest::CheckInternetConnection(Bind([this](bool connected) {
    if (!connected) {
      After(kOfflineRetrySeconds, [this] { RequestRewardedInterstitial(); });
    } else if (std::exchange(canRequestRewardedInterstitial, false)) {
      // The exchange shuts the gate, so of two requests that await the connection test only the
      // first loads.
      kit_.Load(AdFormat::RewardedInterstitial, MediationStatics::adUnitIdRewardedInterstitial, {},
                {this, std::bind_front(&Ads::OnRewardedInterstitialLoaded, this)});
    }
  }));
}

void Ads::OnRewardedInterstitialLoaded(FullScreenAd* ad, const QString& error) {
  // A failed load opens the gate again; a loaded advert keeps it shut until it opens or fails to
  // show.
  canRequestRewardedInterstitial = !ad;
  if (!ad) return LogError("HandleIntersitialRewarded Load failed Error: " + error);
  rewardedInterstitialAd = ad;
  ad->Opened.Subscribe(this, [this] {
    // Counts from the opening, so the longer gap applies even when no reward is earned.
    HoldBackInterstitials();
    canRequestRewardedInterstitial = true;
  });
  ad->Closed.Subscribe(this, [this] {
    OnRewardedClosed(rewarded_interstitial_);
    RenewRewardedInterstitial();
  });
  ad->FailedToShow.Subscribe(this, [this](const QString&) {
    RenewRewardedInterstitial();
    FinishWithoutReward(rewarded_interstitial_);
  });
  ad->Paid.Subscribe(this, std::bind_front(ReportPaid, "Rewarded_Interstitial"));
  Log("HandleIntersitialRewarded Loaded successfully.");
}

void Ads::RenewRewardedInterstitial() {
  canRequestRewardedInterstitial = true;
  RequestRewardedInterstitial();
}

void Ads::ShowRewardedInterstitial(IncentivizedCallback reward, VoidDelegate closed) {
  rewarded_interstitial_.Answer(false);
  rewarded_interstitial_ = {reward, closed};
  Start(PresentRewardedInterstitial());
}

Routine Ads::PresentRewardedInterstitial() {
  // Looks for the advert at 0, 0.5 and 1 second, and goes on as soon as one is there.
  for (int retry = 0; retry < kRetries && !rewardedInterstitialAd; ++retry) {
    co_await Seconds(kRetrySeconds);
  }
  if (!rewardedInterstitialAd) {
    LogError("Reward based video ad is not ready yet");
    FinishWithoutReward(rewarded_interstitial_);
    RequestRewardedInterstitial();
    co_return;
  }
  // Kept apart from the next one, which is requested before a late reward can come.
  Discard(shown_rewarded_interstitial_);
  // The field must be emptied, because RequestRewardedInterstitial discards whatever it holds when
  // the shown advert closes.
  shown_rewarded_interstitial_ = std::exchange(rewardedInterstitialAd, {});
  FullScreenAd& ad = *shown_rewarded_interstitial_;
  // A throw is raised as FailedToShow, so the handler set at load time both requests the next
  // advert and answers the caller.
  Present(ad, Bind([this] { OnRewardEarned(rewarded_interstitial_); }),
          [&ad] { ad.FailedToShow.Raise({}); });
}
