#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/voice/voice_audio.h"

// What the voice's tests and measures speak with, and how they judge what is heard.
namespace voice::probe {

// Something like a voice, at 48 kHz: a few harmonics over a pitch that wanders between 110 and
// 210 Hz, in syllables of a quarter of a second that open with a consonant's hiss, every fifth
// a pause; at about -25 dB.
// Without the consonants it is smooth, so that a click in what is heard stands out.
std::vector<float> SpokenVoice(double seconds, double first_pitch = 150, bool consonants = true);

// How alike what was heard is to what was sent, from 0 to 1: the correlation of each 100 ms of
// speech in `sent` with `heard` at the delay that suits it best, up to `longest_delay` samples,
// weighted by its loudness. Delays may change along the way, as a jitter buffer's do.
double Likeness(std::span<const float> sent, std::span<const float> heard, int longest_delay);

// The delay, up to `longest_delay` samples, at which the 100 ms of `sent` from `start` on is most
// alike to `heard`.
int BestDelay(std::span<const float> sent, std::span<const float> heard, size_t start,
              int longest_delay);

// A capture of its own samples: `Feed` hands them over as a microphone would.
class FedCapture : public CaptureSource {
 public:
  explicit FedCapture(bool present = true) : present_(present) {}
  bool Start(std::function<void(std::span<const float>)> take) override;
  void Stop() override { take_ = nullptr; }
  // Whether it was running and took them.
  bool Feed(std::span<const float> samples);
  bool Running() const { return take_ != nullptr; }
  // As a device that is unplugged.
  void Lose() {
    take_ = nullptr;
    if (onLost) onLost();
  }

 private:
  bool present_;
  std::function<void(std::span<const float>)> take_;
};

}  // namespace voice::probe
