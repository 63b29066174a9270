#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Mixer;

// The sound of a voice chat on this device: the microphone's speech goes out as encoded frames,
// the others' frames come in, wait a moment in a small buffer that smooths the network's
// unevenness, and play through the game's mixer, each speaker at their own volume.
namespace voice {

// Speech travels as 48 kHz mono in frames of 20 ms.
inline constexpr int kSampleRate = 48000;
inline constexpr int kFrameSamples = kSampleRate / 50;

// One 20 ms frame as it travels: its place in its speaker's run and the codec's bytes.
struct EncodedFrame {
  uint32_t sequence = 0;
  std::vector<uint8_t> bytes;
};

// Where the speech comes from: the microphone on a device, a test's own samples in a test.
class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  // Hands 48 kHz mono samples, each within -1 to 1, to `take` from any thread and in blocks of
  // any size until stopped. False when there is nothing to capture from.
  virtual bool Start(std::function<void(std::span<const float>)> take) = 0;
  virtual void Stop() = 0;
  // Told on the main thread when it stopped by itself, as when its device went away and no other
  // took its place.
  std::function<void()> onLost;
};

// The device's microphone, or nothing where it has none.
std::unique_ptr<CaptureSource> DeviceMicrophone();

class VoiceAudio {
 public:
  // Plays into `mixer` on a channel of the voice group, which outlives this.
  VoiceAudio(Mixer& mixer, std::unique_ptr<CaptureSource> capture);
  ~VoiceAudio();
  VoiceAudio(const VoiceAudio&) = delete;
  VoiceAudio& operator=(const VoiceAudio&) = delete;

  // Sending. While on, every 20 ms of the microphone is encoded and given to `onFrame` on the
  // main thread; off, nothing is captured at all. False when there is no microphone.
  bool SetSending(bool on);
  bool Sending() const;
  std::function<void(const EncodedFrame&)> onFrame;
  // The microphone went away while sending, which is then off; on the main thread.
  std::function<void()> onCaptureLost;

  // Hearing. Frames may come late, twice, out of order or never; a speaker who is heard from no
  // more is forgotten.
  void Receive(const std::string& speaker, const EncodedFrame& frame);
  void Forget(const std::string& speaker);
  // Only here: 0 to 1, and muted, for one speaker on this device.
  void SetVolume(const std::string& speaker, float volume);
  void SetMuted(const std::string& speaker, bool muted);

  // Whether a speaker's voice, or with "" the player's own, is loud enough to be speech now; told
  // on the main thread as it changes.
  bool Speaking(const std::string& speaker) const;
  std::function<void(const std::string& speaker, bool speaking)> onSpeaking;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace voice
