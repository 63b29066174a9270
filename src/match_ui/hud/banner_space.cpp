/*
 * Shows the banner during the match and turns its height into insets of the table layout. The
 * height is checked once at the start and again at each size change. Only the inset on the
 * banner's side is raised, and both are 0 when no banner is to show.
 */
#include "match_ui/hud/banner_space.h"

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/device.h"
#include "game/table/table_layout.h"

namespace {
constexpr double kDefaultClamp = 78;
}

void BannerSpace::OnCreate() {
  Ads::OnBannerSizeChanged.Subscribe(this, [this](double pixels) { CheckBannerAd(pixels); });
  CheckBannerAd(Ads::Instance()->GetBannerHeighInPixels());
  Ads::Instance()->ShowBanner();
}

void BannerSpace::OnDestroy() {
  Ads::OnBannerSizeChanged.Unsubscribe(this);
  // The ads object may already be gone by the time the match is torn down.
  if (Ads* ads = Ads::Instance()) ads->HideBanner(false);
}

void BannerSpace::CheckBannerAd(double pixels) {
  const auto& config = RemoteValues::BannerAdConfig;
  const bool shows = config && config->ShowAd && !Ads::IsDisabledShowingBanner();
  const QString position = shows ? config->Position.toLower() : QString();
  const double height = pixels / Device::Get().pixelsPerUnit();
  const double clamp = Catalogue::Current ? Catalogue::Current->BannerClampValue : kDefaultClamp;
  // With a safe area of 30 and a banner of 60 units, 90 is cut to the default clamp of 78. The
  // outer max keeps a negative clamp from giving a negative inset.
  const double raised = std::max(0.0, std::min(Device::Get().safeBottom() + height, clamp));
  layout_->set_topInset(position == "top" ? Ads::kTopBannerOffset + height : 0);
  layout_->set_bottomInset(position == "bottom" ? raised : 0);
}
