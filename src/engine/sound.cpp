/*
 * Loads clips and sends them from audio sources to one mixer shared by the whole process. A source
 * holds a channel of that mixer for as long as it lives, and keeps its own end times on the
 * engine's clock, so asking whether it plays never involves the mixer. A start is told to the
 * listener first and goes on to the mixer only if the device is enabled. Whatever may make sound
 * audible then wakes the speaker, which is created at the first need.
 */
#include "engine/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "engine/audio/mapped_samples.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/audio/wav.h"
#include "engine/clock.h"
#include "engine/files.h"

namespace {

// Being above zero, this also keeps EndOf from dividing by zero for a one-shot.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;
// A clip this long, such as a piece of music, is played from its file rather than held whole.
constexpr qint64 kMappedFrom = 1 << 20;

struct SoundSystem {
  Mixer mixer;
  bool device_enabled = false;
  std::unique_ptr<Speaker> speaker;
  std::function<void(const QString&, float)> listener;

  void WakeIfAudible() {
    if (!device_enabled || !mixer.IsAudible()) return;
    if (!speaker) speaker = std::make_unique<Speaker>(mixer);
    speaker->Wake();
  }
};

// Never destroyed, so that a source with static storage can end after it would have.
SoundSystem& System() {
  static auto* system = new SoundSystem;
  return *system;
}

// Unlike std::clamp, turns a NaN into `low`.
float Bounded(float value, float low, float high) {
  return value > low ? std::min(value, high) : low;
}

// At a rate of 44100, 88200 samples last two seconds, so at pitch 2 the end is one second from
// now.
double EndOf(const SoundData& sound, float pitch) {
  return Clock::RealTime() + sound.Seconds() / pitch;
}

}  // namespace

std::span<const std::int16_t> SoundData::Samples() const {
  return mapped ? mapped->All() : std::span<const std::int16_t>(samples);
}

AudioClip Sound::Load(const QString& name) {
  if (name.isEmpty()) return {};
  // Two dots could lead out of the sound folder, so such a name is treated as missing.
  if (name.contains("..")) {
    qWarning("The sound \"%s\" is missing or damaged", qUtf8Printable(name));
    return {};
  }
  const QString path = Content::Path("sound/" + name + ".wav");
  // At 44100 samples a second the limit is about 12 seconds of sound. A file that cannot be
  // mapped, or maps to no samples, falls through to being decoded whole.
  if (QFileInfo(path).size() >= kMappedFrom) {
    SoundData sound{.name = name};
    if (auto mapped = MappedSamples::Open(path, &sound.rate); mapped && !mapped->All().empty()) {
      sound.mapped = std::move(mapped);
      return std::make_shared<const SoundData>(std::move(sound));
    }
  }
  const auto file = ReadFile(path);
  auto sound = file ? DecodeWav(*file) : std::nullopt;
  if (!sound) {
    qWarning("The sound \"%s\" is missing or damaged", qUtf8Printable(name));
    return {};
  }
  sound->name = name;
  return std::make_shared<const SoundData>(std::move(*sound));
}

void Sound::SetLevel(SoundGroup group, float decibels) {
  System().mixer.SetLevel(group, decibels);
  System().WakeIfAudible();
}

float Sound::Level(SoundGroup group) { return System().mixer.Level(group); }

void Sound::EnableDevice() {
  System().device_enabled = true;
  // Runs as the application object goes. The flag falls first, so that a late wake cannot create
  // another speaker after this one has ended.
  qAddPostRoutine([] {
    System().device_enabled = false;
    System().speaker.reset();
  });
}

Mixer& Sound::DeviceMixer() { return System().mixer; }

void Sound::Wake() { System().WakeIfAudible(); }

void Sound::SetListener(std::function<void(const QString&, float)> listener) {
  System().listener = std::move(listener);
}

AudioSource::AudioSource(SoundGroup group) : channel_(System().mixer.AddChannel(group)) {}

AudioSource::~AudioSource() { System().mixer.RemoveChannel(channel_); }

void AudioSource::Play() {
  clip_end_ = 0;
  // A looped clip has no end on the clock until Stop or the next Play.
  if (clip) clip_end_ = loop ? std::numeric_limits<double>::infinity() : EndOf(*clip, pitch_);
  Begin(clip, 1, 1, true);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volume_scale, float pitch_scale) {
  if (!shot) return;
  pitch_scale = Bounded(pitch_scale, kLowestPitch, kHighestPitch);
  // The latest end counts: a shot lasting until 12 is not cut short by one that ends at 11.5.
  shots_end_ = std::max(shots_end_, EndOf(*shot, pitch_ * pitch_scale));
  // Zero comes first in std::max so that a volume that is not a number becomes zero as well.
  Begin(shot, std::max(0.0f, volume_scale), pitch_scale, false);
}

void AudioSource::Begin(const AudioClip& sound, float volume_scale, float pitch_scale,
                        bool is_clip) {
  // Told before the device is checked, so that tests hear of starts in silence. A volume of 0.5
  // and a scale of 0.5 are reported as 0.25.
  if (sound && System().listener) System().listener(sound->name, volume_ * volume_scale);
  if (!System().device_enabled) return;
  // Only the scales go along here; the source's own volume reaches the mixer through its channel,
  // and so also changes what is already playing.
  System().mixer.Start(channel_, {.clip = sound,
                                  .volume = volume_scale,
                                  .pitch = pitch_scale,
                                  .loop = is_clip && loop,
                                  .exclusive = is_clip});
  System().WakeIfAudible();
}

void AudioSource::Stop() {
  clip_end_ = shots_end_ = 0;
  System().mixer.Stop(channel_);
}

bool AudioSource::IsPlaying() const { return Clock::RealTime() < std::max(clip_end_, shots_end_); }

void AudioSource::SetVolume(float volume) {
  volume_ = Bounded(volume, 0, 1);
  System().mixer.SetChannel(channel_, volume_, pitch_);
  System().WakeIfAudible();
}
