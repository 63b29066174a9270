#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/voice/voice_audio.h"

struct OpusEncoder;
struct OpusDecoder;

namespace voice {

// The codec's settings for speech: about 24 kbit/s, each frame carrying a coarse copy of the one
// before, so that a listener who lost one can rebuild it from the next.
inline constexpr int kBitrate = 24000;
inline constexpr int kExpectedLossPercent = 10;
// The largest frame that is sent or taken; at this rate a frame is about 60 bytes.
inline constexpr int kMaxFrameBytes = 400;

class Encoder {
 public:
  Encoder();
  ~Encoder();
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // One frame of `kFrameSamples`; empty if the codec failed.
  std::vector<uint8_t> Encode(std::span<const float> frame);
  // Starts afresh, as when the microphone opens again.
  void Reset();

 private:
  OpusEncoder* encoder_;
};

class Decoder {
 public:
  Decoder();
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Each writes one frame of `kFrameSamples` into `out`. False, with silence written, if the bytes
  // are not a frame.
  bool Decode(std::span<const uint8_t> bytes, std::span<float> out);
  // The frame before `next`, rebuilt from the copy that `next` carries.
  bool Recover(std::span<const uint8_t> next, std::span<float> out);
  // A frame that was lost: the codec's own guess, which fades out over a run of them.
  void Conceal(std::span<float> out);
  // Forgets all that it heard, as at the start of a new run of speech.
  void Reset();

 private:
  bool Run(const uint8_t* bytes, size_t size, std::span<float> out, bool recover);

  OpusDecoder* decoder_;
};

}  // namespace voice
