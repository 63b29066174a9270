#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/sound.h"

// Adds up everything that is playing. The game steers it from the main thread while the device
// renders it on another. A channel is the mixer's side of an `AudioSource`; a voice is one
// playing of one clip on a channel.
class Mixer {
 public:
  static constexpr size_t kMaxVoices = 32;

  // A sound that is made as it plays, such as a voice that comes over the network. The device's
  // thread pulls it in the middle of a render, with the mixer locked, so it neither waits nor
  // allocates there.
  class Stream {
   public:
    virtual ~Stream() = default;
    // Writes the next `out.size()` samples at `rate`, each within -1 to 1.
    virtual void Pull(std::span<float> out, int rate) = 0;
  };

  struct Request {
    AudioClip clip;
    // In place of a clip: plays until stopped, at the channel's volume, and fades in and out.
    std::shared_ptr<Stream> stream;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Ends the channel's previous exclusive voice; one-shots leave this off and overlap.
    bool exclusive = false;
  };

  int AddChannel(SoundGroup group);
  void RemoveChannel(int channel);
  void SetChannel(int channel, float volume, float pitch);

  void Start(int channel, Request request);
  void Stop(int channel);

  void SetLevel(SoundGroup group, float decibels);
  float Level(SoundGroup group) const;

  bool IsAudible() const;
  // For when nothing renders: loops can wait where they are, but the rest would sound late.
  void KeepOnlyLoops();

  // Fills `out` with the next mono samples, each within -1 to 1.
  void Render(std::span<float> out, int rate);

 private:
  struct Channel {
    SoundGroup group;
    float volume = 1;
    float pitch = 1;
  };

  struct Voice : Request {
    int channel = 0;
    double position = 0;
    double speed = 1;
    // Glides to its target, since a jump in loudness is heard as a click.
    float gain = 0;
    bool stopped = false;
    bool finished = false;
    // For a clip that plays from its file: whether it has come round since it last gave back
    // what it passed, and up to where it has.
    bool wrapped = false;
    size_t given_back = 0;
  };

  float TargetGain(const Voice& voice) const;
  void StopVoices(int channel, bool exclusive_only);
  void AddVoice(Voice& voice, std::span<float> out, int rate) const;
  void AddStream(Voice& voice, std::span<float> out, int rate) const;
  static void GiveBackPlayed(Voice& voice);

  mutable std::mutex mutex_;
  std::array<float, 4> levels_{};
  std::map<int, Channel> channels_;
  std::vector<Voice> voices_;
  int next_channel_ = 0;
};
