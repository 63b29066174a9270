/*
 * Checks again whether to show the strip whenever playing or failing changes.
 */
#include "economy/audio_ads/audio_ad_placeholder.h"

void AudioAdPlaceholder::OnCreate() {
  connect(ads_, &DesktopAudioAds::playingChanged, this, &AudioAdPlaceholder::Follow);
  connect(ads_, &DesktopAudioAds::failedChanged, this, &AudioAdPlaceholder::Follow);
}
