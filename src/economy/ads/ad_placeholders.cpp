#include "economy/ads/ad_placeholders.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "framework/panels/back_manager.h"

void AdPlaceholders::OnCreate() {
  connect(ads_, &DesktopAds::pageChanged, this, &AdPlaceholders::Follow);
  connect(ads_, &DesktopAds::bannerVisibleChanged, this, &AdPlaceholders::Follow);
  // A scene load opens the back lock.
  Scenes::Loaded.Subscribe(this, [this](SceneId) { After(0, [this] { Follow(); }); });
  Device::BackPressed.Subscribe(this, [this] { ads_->Close(); });
}

void AdPlaceholders::Follow() {
  const bool covers = ads_->page() != DesktopAds::Page::None;
  // Reassigning on each change keeps at most one lock; a banner alone leaves Back free.
  back_lock_ = covers ? BackManager::Lock("AdPlaceholders") : Hold();
  set_shown(covers || ads_->bannerVisible());
}
