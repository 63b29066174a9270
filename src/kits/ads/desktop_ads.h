#pragma once

#include <map>

#include "engine/instance.h"
#include "engine/tween.h"
#include "kits/ads/ads_kit.h"

// How the desktop's advert network behaves. Tests and the pilot change it at any time.
struct AdScript {
  enum class Showing { Works, Fails, Throws };

  bool fills = true;
  bool asksConsent = true;
  double consentSeconds = 0;
  QString consentError;
  Showing showing = Showing::Works;
  // How long after an advert has closed its reward is reported; without a value, just before.
  std::optional<double> lateRewardSeconds;
};

// Stands placeholders in for adverts. Its state is what `AdPlaceholders` draws.
class DesktopAds : public AdsKit, public Instancer<DesktopAds> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")

 public:
  enum class Page { None, Consent, Advert, Inspector };
  Q_ENUM(Page)
  VIEW_STATE(Page, page, Page::None)
  VIEW_STATE(bool, rewarded)
  // How much of the advert has played, from 0 to 1.
  VIEW_STATE(double, progress)
  // The inspector's rows: each buffer's `id`, its `ready` adverts and its `size`.
  VIEW_STATE(QVariantList, inspection)
  VIEW_STATE(int, testDevices)
  VIEW_STATE(bool, bannerVisible)
  // Negative for a banner at the bottom.
  VIEW_STATE(double, bannerTop, -1)
  VIEW_STATE(double, bannerHeight, 60)

 public:
  static inline AdScript script;

  Q_INVOKABLE void AnswerConsent(bool personalised);
  // Ends the advert or the inspector. Only an advert that has played to its end pays a reward.
  Q_INVOKABLE void Close();
  Q_INVOKABLE void TapBanner();

  void UpdateConsent(StringCallback done) override;
  void ShowConsentFormIfRequired(StringCallback dismissed) override;
  bool CanRequestAds() const override;
  void Initialize(VoidCallback done) override;
  void Configure(const RequestConfiguration& wanted) override { configuration_ = wanted; }
  void OpenInspector() override;
  double Dpi() const override;
  void Preload(const Preloader& preloader) override;
  bool HasPreloaded(const QString& preloaderId) const override;
  FullScreenAd* TakePreloaded(const QString& preloaderId) override;
  void Load(AdFormat format, const QString& adUnitId, const AdRequest& request,
            Callback<FullScreenAd*, const QString&> done) override;
  BannerView* CreateBanner(const QString& adUnitId) override;

 private:
  class Advert;
  class Banner;
  struct Buffer {
    Preloader preloader;
    int ready = 0;
  };

  Routine KeepFilled(QString preloaderId);

  RequestConfiguration configuration_;
  std::map<QString, Buffer> buffers_;
  StringCallback consent_dismissed_;
  BooleanCallback advert_closed_;
  Tween playing_;
  Weak<BannerView> banner_;
};
