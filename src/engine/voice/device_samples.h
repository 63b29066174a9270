#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace voice {

// Brings what an input device hands over, interleaved in its own format, channels and rate, to
// the voice's 48 kHz mono. Reads may end anywhere, even inside a sample.
class DeviceSamples {
 public:
  enum class Format { UInt8, Int16, Int32, Float };

  DeviceSamples(Format format, int channels, int rate);

  std::span<const float> Convert(std::span<const std::byte> bytes);

 private:
  float Read(const std::byte* at) const;

  Format format_;
  int channels_;
  size_t sample_bytes_;
  double step_;
  std::vector<std::byte> partial_;
  std::vector<float> mono_;
  std::vector<float> out_;
  double position_ = 0;
  float last_ = 0;
};

}  // namespace voice
