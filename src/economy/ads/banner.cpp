/*
 * Takes the banner from request to reveal. ShowBanner records the wish in waitingToShowBanner,
 * then reveals a loaded view at once or requests one, whose Loaded handler reveals it. HideBanner
 * withdraws the wish, so a banner that loads later is not revealed. A closed banner starts the
 * cycle again.
 */
#include "backend/connectivity_test.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/ads/mediation_statics.h"
#include "framework/widgets/layout/notch_manager.h"
#include "kits/reachability.h"

namespace {
constexpr double kAssumedBannerDp = 85;
}

bool Ads::IsBannerAt(const QString& position) const {
  // Only the configured side is lowered, so callers pass `position` in lower case. Without a
  // config no position matches.
  return _bannerAdConfig && _bannerAdConfig->Position.toLower() == position;
}

void Ads::RequestBanner() {
  if (!_bannerAdConfig || !_bannerAdConfig->ShowAd || Reachability::flight_mode) return;
  ConnectivityTest::CheckInternetConnection(Bind([this](bool connected) {
    if (connected) return CreateBanner();
    // The retry goes through RequestBanner again, so the config and flight mode are checked
    // afresh.
    After(kOfflineRetrySeconds, [this] { RequestBanner(); });
  }));
}

void Ads::CreateBanner() {
  Discard(bannerView);
  bannerLoaded = false;
  if (!IsBannerAt("top") && !IsBannerAt("bottom")) return;

  bannerView = kit_.CreateBanner(MediationStatics::adUnitIdBanner);
  UpdateBannerToNotch();
  bannerView->Loaded.Subscribe(this, [this] {
    bannerLoaded = true;
    if (waitingToShowBanner) RevealBanner();
  });
  bannerView->FailedToLoad.Subscribe(this, [this](const QString& message) {
    Log(message);
    if (message.toLower() == "no fill") bannerLoaded = false;
  });
  bannerView->Opened.Subscribe(this, [] { Log("Banner opened"); });
  bannerView->Closed.Subscribe(this, [this] {
    Discard(bannerView);
    RequestBanner();
  });
  bannerView->Paid.Subscribe(this, std::bind_front(ReportPaid, "Banner"));
  bannerView->Load({});
  OnBannerSizeChanged.Raise(GetBannerHeighInPixels());
  // The view itself is the subscriber, since UpdateBannerToNotch needs a live bannerView.
  NotchManager::OnUpdateNotch().Subscribe(bannerView, [this] { UpdateBannerToNotch(); });
}

void Ads::UpdateBannerToNotch() {
  bannerView->Place(IsBannerAt("top") ? std::optional(kTopBannerOffset) : std::nullopt);
}

void Ads::ShowBanner() {
  if (IsDisabledShowingBanner()) return;
  waitingToShowBanner = true;
  if (bannerView && bannerLoaded) return RevealBanner();
  if (!bannerView) Log("Banner is not ready yet");
  RequestBanner();
}

void Ads::RevealBanner() {
  bannerView->SetVisible(true);
  OnBannerSizeChanged.Raise(GetBannerHeighInPixels());
}

void Ads::HideBanner(bool checkForDisabled) {
  if (checkForDisabled && !IsDisabledShowingBanner()) return;
  waitingToShowBanner = false;
  OnBannerSizeChanged.Raise(GetBannerHeighInPixels());
  if (bannerView) bannerView->SetVisible(false);
}

double Ads::GetBannerHeighInPixels() const {
  // Before a view exists, layout gets an estimate: at 320 dpi, 85 dp gives 85 * 320 / 160 = 170
  // pixels.
  return bannerView ? bannerView->HeightInPixels() : ConvertDPToPixels(kAssumedBannerDp);
}
