/*
 * Turns raw device bytes into mono floats at the voice's rate. Convert joins new bytes to those
 * left over, averages each whole frame's channels through Read, then interpolates if the rates
 * differ. Leftover bytes, the read position and the last sample carry over between calls, so one
 * object must get one stream's blocks in order.
 */
#include "engine/voice/device_samples.h"

#include <cstring>

#include "engine/voice/voice_audio.h"

namespace voice {

DeviceSamples::DeviceSamples(Format format, int channels, int rate)
    : format_(format),
      channels_(channels),
      sample_bytes_(format == Format::UInt8   ? 1
                    : format == Format::Int16 ? 2
                                              : 4),
      step_(static_cast<double>(rate) / kSampleRate) {}

float DeviceSamples::Read(const std::byte* at) const {
  switch (format_) {
    case Format::UInt8:
      return (static_cast<float>(std::to_integer<uint8_t>(*at)) - 128) / 128;
    case Format::Int16: {
      int16_t value;
      // Copied out because a sample may start at an address not aligned for its type.
      std::memcpy(&value, at, sizeof value);
      return static_cast<float>(value) / 32768;
    }
    case Format::Int32: {
      int32_t value;
      std::memcpy(&value, at, sizeof value);
      return static_cast<float>(static_cast<double>(value) / 2147483648.0);
    }
    case Format::Float: {
      float value;
      std::memcpy(&value, at, sizeof value);
      return value;
    }
  }
  return 0;
}

std::span<const float> DeviceSamples::Convert(std::span<const std::byte> bytes) {
  partial_.insert(partial_.end(), bytes.begin(), bytes.end());
  const size_t frame_bytes = sample_bytes_ * static_cast<size_t>(channels_);
  const size_t frames = partial_.size() / frame_bytes;
  mono_.resize(frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (int channel = 0; channel < channels_; ++channel) {
      sum += Read(partial_.data() + frame * frame_bytes + size_t(channel) * sample_bytes_);
    }
    mono_[frame] = sum / static_cast<float>(channels_);
  }
  // An unfinished frame stays at the front for the next call to complete.
  partial_.erase(partial_.begin(), partial_.begin() + std::ptrdiff_t(frames * frame_bytes));
  // Either result points into this object's buffers, so it holds only until the next call.
  if (step_ == 1) return mono_;
  // Between the device's samples, as 48 kHz asks; speech has nothing high enough to fold back.
  out_.clear();
  // At 24 kHz the step is 0.5: after a last sample of 0, a block holding just 1 gives 0 and 0.5.
  for (; position_ < static_cast<double>(mono_.size()); position_ += step_) {
    const auto at = static_cast<size_t>(position_);
    const auto t = static_cast<float>(position_ - static_cast<double>(at));
    const float before = at == 0 ? last_ : mono_[at - 1];
    out_.push_back(before + (mono_[at] - before) * t);
  }
  // Made relative to the next block; it may stay above 0 when a step passes this block's end.
  position_ -= static_cast<double>(mono_.size());
  if (!mono_.empty()) last_ = mono_.back();
  return out_;
}

}  // namespace voice
