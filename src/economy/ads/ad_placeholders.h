#pragma once

#include "engine/screen.h"
#include "framework/panels/hold.h"
#include "kits/ads/desktop_ads.h"

// What the desktop shows where a phone would show an advert, a banner or the consent form.
class AdPlaceholders : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_PART(DesktopAds, ads)

 public:
  explicit AdPlaceholders(DesktopAds* ads) : Screen(Layer::System, false), ads_(ads) {}

 private:
  void OnCreate() override;
  void Follow();

  Hold back_lock_;
};
