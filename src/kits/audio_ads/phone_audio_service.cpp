/*
 * Stands in for the phone's audio service with one lazily built object, which Reset discards so
 * that the next Get starts from default levels.
 */
#include "kits/audio_ads/phone_audio_service.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<PhoneAudioService>& Service() {
  static std::optional<PhoneAudioService> service;
  return service;
}

}  // namespace

PhoneAudioService* PhoneAudioService::Get() {
  if (!available) return nullptr;
  if (!Service()) Service().emplace();
  return &*Service();
}

void PhoneAudioService::Reset() {
  Service().reset();
  available = true;
}

int PhoneAudioService::GetStreamVolume(int stream) const {
  // Streams other than music read as full volume.
  return stream == STREAM_MUSIC ? music_ : kMaxVolume;
}

int PhoneAudioService::GetStreamMaxVolume(int) const { return kMaxVolume; }

void PhoneAudioService::SetStreamVolume(int stream, int index, int flags) {
  // Recorded as asked, before clamping: 20 is kept as 20 here while music_ becomes 15.
  changes.push_back({stream, index, flags});
  if (stream == STREAM_MUSIC) music_ = std::clamp(index, 0, kMaxVolume);
}
