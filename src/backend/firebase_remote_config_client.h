#pragma once

#include <optional>

#include "backend/remote_config_records.h"
#include "base/profile/local_player.h"
#include "engine/instance.h"

// Fetches the remote configuration into `RemoteConfigValues`, and follows its updates.
class FirebaseRemoteConfigClient : public Component,
                                   public SingletonPersistant<FirebaseRemoteConfigClient> {
  Q_OBJECT

 public:
  static constexpr qint64 FETCH_CACHE_DURATION = 5 * 60 * 60 * 1000;

  // Absent, false and 0 until the first fill. Any of them may be replaced in any frame.
  struct RemoteConfigValues {
    static inline std::optional<::RemoteLoadedOffers> RemoteLoadedOffers;
    static inline std::optional<::BannerAdConfig> BannerAdConfig;
    static inline std::optional<RemoteMessagesData> NewsData;
    static inline bool LocalizedCurrency = false;
    static inline std::optional<IDFAPopUp> IDFA;
    static inline bool CanShowIDFA = false;
    static inline double InterstitialResetTime = 0;  // Seconds.
    static inline bool InterstitialRewardedEnabled = false;
    static inline bool SplitInventoryFromStore = false;
    static inline double NewAccountLimitInterstitialsTime = 0;  // Milliseconds.
    static inline double ChurnSegment = 0;
    static inline double TutorialSegment = 0;
    static inline bool& EnableOnboarding = LocalPlayer::OnboardingEnabled;
    static inline bool EnableFriendlyAds = false;
    static inline double NewUserFirstGameSegment = 0;
    static inline double OffersMenuVisitInterval = 0;
    static inline double RateUsSessionInterval = 0;
  };

  // Returns at once. A value of the wrong form fails the start, and all get their fallbacks.
  static void Initialize();
  static bool Initialized() { return Instance()->initialized_; }

 private:
  void OnDestroy() override;

  Routine FetchAndFill();
  void FollowUpdates();

  bool initialized_ = false;
  RoutineHandle starting_;
};

using RemoteValues = FirebaseRemoteConfigClient::RemoteConfigValues;
