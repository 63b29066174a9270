/*
 * Runs one gift slot: it works out when the wait is over, shows the countdown or the claim button,
 * and takes a claim through its advert to the server. UpdateStatus turns the answer of
 * IsReadyToClaim into view states and starts the countdown while the slot waits; the countdown
 * calls UpdateStatus once the slot is ready. A claim starts in Claim, passes the video or audio
 * path if the slot has an advert, and ends in Redeem and Redeemed. A new wait begins when
 * SetLastGiftTime or Init brings a later claim time.
 */
#include "store/gifts/gift_details.h"

#include <limits>

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/reward_item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "economy/rewards.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "store/boxes/box_reveal.h"

namespace {

constexpr qint64 kSecondMs = 1000;
constexpr qint64 kHourMs = 3600 * kSecondMs;
constexpr qint64 kDayMs = 24 * kHourMs;
constexpr auto kDailyGift = "Daily_Gift_V3";

// What the slots read of the audio adverts.
struct AudioAds {
  static bool IsNoPlayedAd() { return AudioMobManager::NoAdPlaying(); }
  static bool IsRewardedAdPlayed() { return AudioMobManager::RewardedAdPlaying(); }
};

// A stored time far in the future must not wrap round into the past.
JDateTime ClaimTimeAfter(JDateTime lastClaim, qint64 waitMs) {
  constexpr qint64 kLatest = std::numeric_limits<qint64>::max();
  // The limit is lowered instead of the sum being tested, so the test itself cannot overflow for a
  // wait of zero or more. With a wait of 1000, a last claim at kLatest - 999 gives kLatest.
  return JDateTime(lastClaim.value > kLatest - waitMs ? kLatest : lastClaim.value + waitMs);
}

bool RewardedVideoReady() { return Ads::Instance() && Ads::Instance()->IsRewardedAdAvailable(); }

}  // namespace

void GiftDetails::Init(qint64 claimDurationMs, JDateTime lastGiftTime, const QString& rewardId,
                       bool rewardedVideo, bool audioAd, bool withAmount) {
  isAudioAd_ = audioAd;
  rewardedVideo_ = rewardedVideo;
  set_rewardId(rewardId);
  lastGiftTime_ = lastGiftTime;
  claimDuration_ = claimDurationMs;
  UpdateStatus();
  claimTime_ = ClaimTimeAfter(lastGiftTime_, claimDuration_);
  if (withAmount && Catalogue::Current) {
    const int coins = Catalogue::Current->RewardsItems.Weekly_Gift_V4.CoinsAmount;
    // Arabic takes the times sign, not a Latin letter.
    const QString amount = Extensions::ToKFormat(coins);
    set_amount({"X" + amount, QString(QChar(0x00D7)) + amount});
  }
  const bool ready = IsReadyToClaim();
  set_indicator(ready);
  set_redeemInteractable(rewardedVideo ? ready : RewardedVideoReady());
  UpdateStatus();
}

void GiftDetails::SetLastGiftTime(JDateTime time) {
  lastGiftTime_ = time;
  UpdateStatus();
}

bool GiftDetails::IsReadyToClaim() {
  // Worked out afresh on each call, so that CountDown can read claimTime_ right after asking.
  claimTime_ = ClaimTimeAfter(lastGiftTime_, claimDuration_);
  const bool due = claimTime_.value <= JDateTime::NowTimestamp().value;
  if (!isAudioAd_) return due;
  const bool ahead = PelmoraPlayer::Stats().DailyClaimCount > 0;
  // An audio slot is ready when the player has claims in hand, even before the wait is over. A
  // wait that is over counts by itself only for the daily gift, and a playing advert holds back
  // both.
  return (ahead || (due && rewardId() == kDailyGift)) && AudioAds::IsNoPlayedAd();
}

void GiftDetails::UpdateStatus() {
  const bool ready = IsReadyToClaim();
  set_timerParent(!ready);
  set_inActiveFade(!ready);
  set_readyEffect(ready);
  set_redeemInteractable(ready);
  // StoreGifts hangs its marks on this. The handler may ask IsReadyToClaim but must not call
  // UpdateStatus, which would call it again without end.
  if (statusChanged) statusChanged();
  if (timerParent()) StartTimer();
}

void GiftDetails::StartTimer() {
  // The old countdown goes first, so that two never write the same text.
  StopTimer();
  // The store runs the countdowns only while it shows.
  if (!activeInHierarchy()) return;
  countdown_ = Start(CountDown());
}

void GiftDetails::StopTimer() { countdown_.Stop(); }

// The remainder decides both the format and the pace. At 90,000 ms the text is made from 90
// seconds and written again after 1 second; at 5,400,000 ms, an hour and a half, after 60 seconds.
// From 7,200,000 ms up it is written once. A negative remainder counts as 0 seconds.
GiftDetails::CountDownStep GiftDetails::CountDownAt(qint64 leftMs) {
  const qint64 seconds = std::max<qint64>(0, leftMs / kSecondMs);
  const auto shown = [seconds](const QString& format) {
    return Extensions::FormatTimeSpan(seconds, format);
  };
  if (leftMs < kHourMs) return {shown("{2:D2}m {3:D2}s"), 1};
  if (leftMs < 2 * kHourMs) return {shown("{1:D2}h {2:D2}m"), 60};
  return {shown(leftMs > kDayMs ? "{0:D1}d {1:D2}h {2:D2}m" : "{1:D2}h {2:D2}m"), 0};
}

Routine GiftDetails::CountDown() {
  // The daily slot shows these words in place of a time, and the routine ends; the next StartTimer
  // decides anew.
  if (!AudioAds::IsNoPlayedAd() && rewardId() == kDailyGift) {
    set_timer(Language::IsArabic() ? FixRtlLetters("الاعلان نشط") : "Ad is Playing");
    co_return;
  }
  for (;;) {
    // Asked before the remainder is taken, since this call also renews claimTime_. Once the slot
    // is ready, UpdateStatus swaps the countdown for the claim button.
    if (IsReadyToClaim()) co_return UpdateStatus();
    const CountDownStep step = CountDownAt(claimTime_.value - JDateTime::NowTimestamp().value);
    set_timer(step.text);
    if (step.again == 0) co_return;
    co_await RealSeconds(step.again);
  }
}

void GiftDetails::Claim() {
  if (AudioAds::IsRewardedAdPlayed()) {
    GenericPopUp::Notice(Translation::Get("Notification"), Translation::Get("Ads-Playing-Message"))
        .Show();
    return;
  }
  GenericPopUp::ShowLoading(0.85);
  // Keeps a second press from starting another claim while this one runs.
  set_redeemInteractable(false);
  if (!rewardedVideo_) return Redeem();
  if (isAudioAd_) return ClaimAfterAudioAd();
  ClaimAfterVideo();
}

void GiftDetails::ClaimAfterVideo() {
  AudioMobManager::BeforeStopping(Bind([this] { ClaimVideo(); }));
}

void GiftDetails::ClaimVideo() {
  // Checked here and not in Claim, because this runs as a callback and a video may have run out by
  // then.
  if (!RewardedVideoReady()) {
    GenericPopUp::HideLoading();
    set_redeemInteractable(true);
    return BoxReveal::Tell("WatchAd-NoAds");
  }
  Ads::Instance()->ShowRewardBasedVideo(Bind([this](bool earned) {
    if (earned) return Redeem();
    GenericPopUp::HideLoading();
    set_redeemInteractable(true);
    BoxReveal::Tell("WatchAd-Failed");
  }));
}

void GiftDetails::ClaimAfterAudioAd() {
  // The audio path runs without the loading veil; Redeem puts it up again once the advert was
  // heard.
  GenericPopUp::HideLoading();
  // Shared by a missing audio manager and the advert's own failure. UpdateStatus has the last word
  // on the button, then the player is offered a video.
  const auto failed = Bind([this] {
    set_redeemInteractable(true);
    UpdateStatus();
    OfferVideoInstead();
  });
  AudioMobManager* audio = AudioMobManager::Instance();
  if (!audio) return failed();
  audio->ShowInStoreRewardedAd(Bind([this](bool heard) {
                                 set_redeemInteractable(true);
                                 heard ? Redeem() : UpdateStatus();
                               }),
                               Bind([this] { UpdateStatus(); }), failed);
}

void GiftDetails::OfferVideoInstead() {
  if (!RewardedVideoReady()) {
    return FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                    Translation::Get("WatchAd-NoAds-Title"));
  }
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("No-Audio-Ads-Title"))
      .SetMessage(Translation::GetRaw("No-Audio-Ads-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Watch"), Bind([this] {
                  Ads::Instance()->ShowRewardBasedVideo(Bind([this](bool earned) {
                    if (earned) Redeem();
                    // After an earned reward this keeps the button off, as Redeem left it;
                    // otherwise the player may try again.
                    set_redeemInteractable(!earned);
                    if (!earned) BoxReveal::Tell("WatchAd-Failed");
                  }));
                }))
      .OnCancel(Translation::Get("Close"))
      .Show();
}

void GiftDetails::Redeem() {
  set_redeemInteractable(false);
  GenericPopUp::ShowLoading(0.85);
  PelmoraCloudMethods::ClaimRewardItems(
      rewardId(), Bind([this](const RewardItemsInfo& reply) { Redeemed(reply); }),
      Bind([this](int) {
        GenericPopUp::HideLoading();
        set_redeemInteractable(true);
        FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                 Translation::Get("General-Error-Occurred-Title"));
      }));
}

void GiftDetails::Redeemed(const RewardItemsInfo& reply) {
  GenericPopUp::HideLoading();
  OnlineManager::LogEvent("open_" + rewardId().toLower());
  claimTime_ = ClaimTimeAfter(lastGiftTime_, claimDuration_);
  GenericPopUp::ShowGenericReward(Translation::Get(rewardId()), ConsumeRewardItems(reply));
  UpdateStatus();
}
