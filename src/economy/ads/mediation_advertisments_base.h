#pragma once

#include "backend/remote_config_records.h"
#include "engine/instance.h"
#include "kits/ads/ads_kit.h"

// The game's adverts: consent, who is spared them, and the showing of each kind. Every request is
// answered exactly once, whether or not an advert could be shown.
class MediationAdvertismentsBase : public Component,
                                   public InstancerPersistant<MediationAdvertismentsBase> {
  Q_OBJECT

 public:
  using VoidDelegate = VoidCallback;
  using IncentivizedCallback = Callback<bool /*rewarded*/>;

  // In dp, clear of any notch.
  static constexpr int kTopBannerOffset = 65;

  static inline Event<double /*pixels*/> OnBannerSizeChanged;
  static inline Event<> RewardedAdLoadedCallback;
  // The server has started the no-ads bundle's offer, which its popup shows.
  static inline Event<> NoAdsOffered;

  explicit MediationAdvertismentsBase(AdsKit* kit);

  static bool ConsentFlowFinished() { return Instance() && Instance()->consentFlowFinished; }
  static bool IsDisabledShowingInterstitial();
  static bool IsDisabledShowingBanner() { return IsDisabledShowingInterstitial(); }
  static bool CanShowRewardedInterstitial();
  void ShowAdInspector() { kit_.OpenInspector(); }

  // The gap since the last advert has passed.
  bool CanShowInterstitial() const;
  // Calls back when the advert is over, or inside the call when none is shown.
  void ShowInterstitial(VoidDelegate callback);
  void CallInterstitialCallback() { std::exchange(interstitialCallback, {})(); }

  bool IsRewardedAdAvailable() const { return kit_.HasPreloaded(PRELOADER_ID_REWARDED); }
  void ShowRewardBasedVideo(IncentivizedCallback reward, VoidDelegate closed = {});

  void RequestRewardedInterstitial();
  bool IsRewardedInterstitialAdAvailable() const { return rewardedInterstitialAd; }
  void ShowRewardedInterstitial(IncentivizedCallback reward, VoidDelegate closed = {});

  void SetBannerConfig(std::optional<BannerAdConfig> config) { _bannerAdConfig = config; }
  void ShowBanner();
  // With `checkForDisabled`, only if the player is now spared banners.
  void HideBanner(bool checkForDisabled);
  double GetBannerHeighInPixels() const;
  double ConvertPixelsToDP(double px) const { return px * kBaseDpi / kit_.Dpi(); }
  double ConvertDPToPixels(double dp) const { return dp * kit_.Dpi() / kBaseDpi; }

 private:
  static constexpr auto PRELOADER_ID_INTERSTITIAL = "interstitialPreloader";
  static constexpr auto PRELOADER_ID_REWARDED = "rewardedPreloader";
  static constexpr double kBaseDpi = 160;
  static constexpr double kOfflineRetrySeconds = 10;

  // A caller who waits to hear whether an advert was watched.
  struct RewardRequest {
    IncentivizedCallback reward;
    VoidDelegate closed;
    RoutineHandle lateCheck;

    void Answer(bool rewarded);
  };

  void OnStart() override;
  Routine ReleaseConsentFlowWhenLate();
  void OnConsentInfoUpdated(const QString& error);
  void OnConsentFormDismissed(const QString& error);
  void Initialize();
  void OnMobileAdsInitialized();
  static void ReportPaid(const QString& format, const AdValue& value);
  static void Log(const QString& message);
  static void LogError(const QString& message);
  // Mutes the music, and calls `failed` if the kit throws.
  static void Present(FullScreenAd& ad, VoidCallback earned, const std::function<void()>& failed);
  static void Discard(Component* ad);

  void FinishInterstitial();
  void ShowInterstitialOffers();

  void HoldBackInterstitials();
  void OnRewardEarned(RewardRequest& request);
  void OnRewardedClosed(RewardRequest& request);
  static Routine FailRewardIfNotEarned(RewardRequest* request);
  static void FinishWithoutReward(RewardRequest& request);
  void FinishRewardedWithoutReward();
  void OnRewardedInterstitialLoaded(FullScreenAd* ad, const QString& error);
  Routine PresentRewardedInterstitial();
  void RenewRewardedInterstitial();

  void RequestBanner();
  void CreateBanner();
  void RevealBanner();
  void UpdateBannerToNotch();
  bool IsBannerAt(const QString& position) const;

  AdsKit& kit_;
  bool consentFlowFinished = false;
  bool consentUpdateReturned = false;
  bool consentUpdateTimedOut = false;

  // Real time; it lies ahead after a rewarded advert.
  std::optional<double> _lastInterstitialTime;
  Weak<FullScreenAd> interstitial;
  VoidDelegate interstitialCallback;
  bool isShowingInterstitial = false;

  Weak<FullScreenAd> rewardBasedVideo;
  RewardRequest rewarded_;
  bool isRewardedAdOnScreen = false;

  Weak<FullScreenAd> rewardedInterstitialAd;
  Weak<FullScreenAd> shown_rewarded_interstitial_;
  RewardRequest rewarded_interstitial_;
  bool canRequestRewardedInterstitial = true;

  std::optional<BannerAdConfig> _bannerAdConfig;
  Weak<BannerView> bannerView;
  bool bannerLoaded = false;
  bool waitingToShowBanner = false;
};

using Ads = MediationAdvertismentsBase;
