#pragma once

#include "engine/screen.h"
#include "kits/audio_ads/desktop_audio_ads.h"

// The strip that the desktop shows while an audio advert plays, or for a moment after one failed,
// where a phone would show the advert's small banner.
class AudioAdPlaceholder : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_PART(DesktopAudioAds, ads)

 public:
  explicit AudioAdPlaceholder(DesktopAudioAds* ads) : Screen(Layer::System, false), ads_(ads) {}

 private:
  void OnCreate() override;
  void Follow() { set_shown(ads_->playing() || ads_->failed()); }
};
