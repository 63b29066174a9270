#pragma once

#include <QStringList>
#include <optional>

#include "engine/component.h"

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial };

// What one impression has earned.
struct AdValue {
  qint64 micros = 0;
  QString currencyCode;
};

// What a load may say of itself. The game says nothing.
struct AdRequest {};

// A loaded advert that covers the screen, good for one showing. Destroying it ends its reports.
class FullScreenAd : public Component {
 public:
  // `earned` may come shortly after `Closed`. Throws if the advert cannot even begin.
  virtual void Show(VoidCallback earned = {}) = 0;

  Event<> Opened;
  Event<> Closed;
  Event<const QString&> FailedToShow;
  Event<const AdValue&> Paid;
};

// A strip as wide as the screen. It is hidden until shown.
class BannerView : public Component {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void SetVisible(bool visible) = 0;
  // So many dp below the top of the screen, or else at its bottom.
  virtual void Place(std::optional<int> top) = 0;
  virtual double HeightInPixels() const = 0;

  Event<> Loaded;
  Event<const QString&> FailedToLoad;
  // The advertiser's page was opened, and the player came back from it.
  Event<> Opened;
  Event<> Closed;
  Event<const AdValue&> Paid;
};

// The advert network and its consent form. It reports on the main thread, never inside a call; an
// empty error means success.
class AdsKit : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  struct RequestConfiguration {
    QStringList testDeviceIds;
    bool publisherFirstPartyId = true;
  };
  struct Preloader {
    QString id;
    QString adUnitId;
    AdFormat format;
    int bufferSize;
    AdRequest request;
  };

  virtual void UpdateConsent(StringCallback done) = 0;
  virtual void ShowConsentFormIfRequired(StringCallback dismissed) = 0;
  virtual bool CanRequestAds() const = 0;

  virtual void Initialize(VoidCallback done) = 0;
  virtual void Configure(const RequestConfiguration& configuration) = 0;
  virtual void OpenInspector() = 0;
  virtual double Dpi() const = 0;

  // Keeps the preloader's buffer filled from now on.
  virtual void Preload(const Preloader& preloader) = 0;
  virtual bool HasPreloaded(const QString& preloaderId) const = 0;
  // Null when there is none. The caller destroys what it is given, here and below.
  virtual FullScreenAd* TakePreloaded(const QString& preloaderId) = 0;
  virtual void Load(AdFormat format, const QString& adUnitId, const AdRequest& request,
                    Callback<FullScreenAd*, const QString& /*error*/> done) = 0;
  virtual BannerView* CreateBanner(const QString& adUnitId) = 0;

  // Each names the preloader.
  Event<const QString&> Preloaded;
  Event<const QString&, const QString& /*message*/> PreloadFailed;
  Event<const QString&> Exhausted;
};
