#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class MappedSamples;
class Mixer;

// A sound: mono, 16 bits.
struct SoundData {
  QString name;
  int rate = 44100;
  // Decoded; empty for a long clip, which plays from its file instead.
  std::vector<std::int16_t> samples;
  std::shared_ptr<const MappedSamples> mapped;

  std::span<const std::int16_t> Samples() const;
  double Seconds() const { return static_cast<double>(Samples().size()) / rate; }
};

// Empty stands for "no clip", which every operation accepts and plays as nothing. A playing sound
// keeps its clip alive, so dropping a clip never cuts it off.
using AudioClip = std::shared_ptr<const SoundData>;

// The mixer's levels. Whatever plays in `SFX`, `Music` or `Voice` also passes through `Master`.
// `Voice` is the voice chat's, which the game's sound steps back for.
enum class SoundGroup { Master, SFX, Music, Voice };

namespace Sound {

// At this level and below a group is silent.
inline constexpr float kSilenceDb = -80;

// The baked `sound/<name>.wav`, such as "sfx/click"; empty, with a warning, if missing or damaged.
AudioClip Load(const QString& name);

// In decibels; 0 until set.
void SetLevel(SoundGroup group, float decibels);
float Level(SoundGroup group);

// Lets sound reach the speakers from now on. Only the game itself calls this: tests and tools run
// the same code in silence. The device opens on its own thread when something is first audible.
void EnableDevice();

// The mixer that the device plays, for a stream of its own (see `Mixer::Stream`). Whoever starts
// one calls `Wake` after.
Mixer& DeviceMixer();
void Wake();

// Tells `listener` of each clip that starts, with its source's volume times its scale. For tests.
void SetListener(std::function<void(const QString& name, float volume)> listener);

}  // namespace Sound

// Plays one clip of its own, looped or not, and any number of one-shots over it. Its volume and
// pitch apply to all of them at once, and they all end with it. Main thread only.
class AudioSource {
 public:
  explicit AudioSource(SoundGroup group = SoundGroup::SFX);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // `clip` and `loop` take effect at the next `Play`.
  AudioClip clip;
  bool loop = false;

  // Starts `clip` from its beginning, in place of what the last `Play` started.
  void Play();
  void PlayOneShot(const AudioClip& shot, float volume_scale = 1, float pitch_scale = 1);
  // Ends the clip and the one-shots.
  void Stop();
  // Follows the engine's clock, so it answers the same with and without a device.
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  // From 0 to 1.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }

 private:
  void Begin(const AudioClip& sound, float volume_scale, float pitch_scale, bool is_clip);

  const int channel_;
  float volume_ = 1;
  float pitch_ = 1;
  double clip_end_ = 0;
  double shots_end_ = 0;
};
