#pragma once

#include <cmath>
#include <span>

namespace voice {

// Whether a run of frames is speech, from their loudness: it turns on after two loud frames and
// holds a moment past the last, so that the gaps between words do not make it flicker.
class SpeechDetector {
 public:
  // Root mean square in decibels below full scale. Speech into a phone is about -30; a quiet
  // room about -60.
  static constexpr float kOnDb = -42;
  static constexpr float kOffDb = -48;
  static constexpr int kFramesToTurnOn = 2;
  static constexpr int kHoldFrames = 20;

  static float Loudness(std::span<const float> frame) {
    double sum = 0;
    for (const float sample : frame) sum += double(sample) * sample;
    const double mean = frame.empty() ? 0 : sum / double(frame.size());
    return mean > 1e-12 ? float(10 * std::log10(mean)) : -120.0f;
  }

  // Whether it is speech now, with this frame.
  bool Hear(std::span<const float> frame) {
    const float loudness = Loudness(frame);
    loud_run_ = loudness > kOnDb ? loud_run_ + 1 : 0;
    if (loud_run_ >= kFramesToTurnOn) speaking_ = true;
    if (loudness > kOffDb) {
      quiet_for_ = 0;
    } else if (++quiet_for_ >= kHoldFrames) {
      speaking_ = false;
    }
    return speaking_;
  }

  void Reset() { *this = {}; }
  bool Speaking() const { return speaking_; }

 private:
  bool speaking_ = false;
  int loud_run_ = 0;
  int quiet_for_ = 0;
};

}  // namespace voice
