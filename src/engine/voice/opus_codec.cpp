#include "engine/voice/opus_codec.h"

#include <opus.h>

#include <algorithm>
#include <stdexcept>

namespace voice {

namespace {

// Half the encoder's effort: the speech sounds the same to the ear at this rate, for a third of
// the processor time of its most.
constexpr int kComplexity = 5;

}  // namespace

Encoder::Encoder() {
  int error = OPUS_OK;
  encoder_ = opus_encoder_create(kSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
  if (error != OPUS_OK) throw std::runtime_error(opus_strerror(error));
  opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(kBitrate));
  opus_encoder_ctl(encoder_, OPUS_SET_VBR(1));
  opus_encoder_ctl(encoder_, OPUS_SET_COMPLEXITY(kComplexity));
  opus_encoder_ctl(encoder_, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
  opus_encoder_ctl(encoder_, OPUS_SET_INBAND_FEC(1));
  opus_encoder_ctl(encoder_, OPUS_SET_PACKET_LOSS_PERC(kExpectedLossPercent));
  // Frames keep flowing through a pause, so that the listener's buffer keeps its measure of the
  // network; at this rate a silent frame costs a few bytes.
  opus_encoder_ctl(encoder_, OPUS_SET_DTX(0));
}

Encoder::~Encoder() { opus_encoder_destroy(encoder_); }

std::vector<uint8_t> Encoder::Encode(std::span<const float> frame) {
  std::vector<uint8_t> bytes(kMaxFrameBytes);
  const opus_int32 size =
      opus_encode_float(encoder_, frame.data(), kFrameSamples, bytes.data(), kMaxFrameBytes);
  bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
  return bytes;
}

void Encoder::Reset() { opus_encoder_ctl(encoder_, OPUS_RESET_STATE); }

Decoder::Decoder() {
  int error = OPUS_OK;
  decoder_ = opus_decoder_create(kSampleRate, 1, &error);
  if (error != OPUS_OK) throw std::runtime_error(opus_strerror(error));
}

Decoder::~Decoder() { opus_decoder_destroy(decoder_); }

bool Decoder::Decode(std::span<const uint8_t> bytes, std::span<float> out) {
  return Run(bytes.data(), bytes.size(), out, false);
}

bool Decoder::Recover(std::span<const uint8_t> next, std::span<float> out) {
  return Run(next.data(), next.size(), out, true);
}

void Decoder::Conceal(std::span<float> out) { Run(nullptr, 0, out, false); }

void Decoder::Reset() { opus_decoder_ctl(decoder_, OPUS_RESET_STATE); }

bool Decoder::Run(const uint8_t* bytes, size_t size, std::span<float> out, bool recover) {
  const int made = opus_decode_float(decoder_, bytes, static_cast<opus_int32>(size), out.data(),
                                     kFrameSamples, recover ? 1 : 0);
  if (made == kFrameSamples) return true;
  std::ranges::fill(out, 0.0f);
  // A damaged frame leaves the decoder's guesswork in doubt: start it afresh.
  if (made < 0) Reset();
  return false;
}

}  // namespace voice
