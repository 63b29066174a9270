#include <time.h>

#include <random>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/voice/opus_codec.h"
#include "engine/voice/voice_probe.h"
#include "tools/bench/bench.h"
#include "tools/bench/voice_pipeline.h"

namespace {

using voice::EncodedFrame;
using voice::kFrameSamples;
using voice::kSampleRate;

constexpr double kSpokenSeconds = 20;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A speaker heard by a listener in steps of 20 ms, frames carried, or not, by `carry`.
std::vector<float> Heard(const std::vector<float>& said,
                         const std::function<bool(const EncodedFrame&)>& carry) {
  auto capture = std::make_unique<voice::probe::FedCapture>();
  voice::probe::FedCapture& microphone = *capture;
  Mixer own;
  Mixer mixer;
  voice::VoiceAudio speaker(own, std::move(capture));
  voice::VoiceAudio listener(mixer, nullptr);
  speaker.onFrame = [&](const EncodedFrame& frame) {
    if (carry(frame)) listener.Receive("speaker", frame);
  };
  speaker.SetSending(true);
  std::vector<float> heard(said.size() + kSampleRate / 5);
  for (size_t at = 0; at + kFrameSamples <= heard.size(); at += kFrameSamples) {
    std::vector<float> block(kFrameSamples);
    if (at < said.size())
      std::copy_n(said.begin() + std::ptrdiff_t(at), kFrameSamples, block.begin());
    microphone.Feed(block);
    Engine::Step(0.02);
    mixer.Render(std::span(heard).subspan(at, kFrameSamples), kSampleRate);
  }
  return heard;
}

}  // namespace

BENCH(VoiceLoss) {
  const Engine engine;
  const std::vector<float> said = voice::probe::SpokenVoice(kSpokenSeconds);
  constexpr int kLongestDelay = kSampleRate / 5;
  const std::vector<float> clean = Heard(said, [](const EncodedFrame&) { return true; });
  std::mt19937 random(40);
  std::set<uint32_t> lost;
  const std::vector<float> lossy = Heard(said, [&](const EncodedFrame& frame) {
    if (std::uniform_int_distribution(0, 9)(random) != 0) return true;
    lost.insert(frame.sequence);
    return false;
  });
  // What the same losses would leave if each were a gap of silence.
  std::vector<float> gaps = clean;
  const int delay = voice::probe::BestDelay(said, clean, kSampleRate / 2, kLongestDelay);
  for (const uint32_t sequence : lost) {
    const size_t from = size_t(sequence) * kFrameSamples + size_t(delay);
    if (from + kFrameSamples <= gaps.size())
      std::fill_n(gaps.begin() + std::ptrdiff_t(from), kFrameSamples, 0.0f);
  }
  const double clean_likeness = voice::probe::Likeness(said, clean, kLongestDelay);
  const double lossy_likeness = voice::probe::Likeness(said, lossy, kLongestDelay);
  const double gaps_likeness = voice::probe::Likeness(said, gaps, kLongestDelay);
  Bench::AtLeast("voice: heard like said, no frame lost", clean_likeness, 0.85, "");
  Bench::AtLeast("voice: the same with 1 in 10 lost", lossy_likeness, 0.85, "");
  // Rebuilt and guessed frames must win back most of what gaps would lose.
  Bench::AtMost("voice: what the losses cost, as a share of what gaps cost",
                100 * (clean_likeness - lossy_likeness) / (clean_likeness - gaps_likeness), 50,
                "%");
}

BENCH(VoiceProcessorTime) {
  const Engine engine;
  // Three others' speech, encoded beforehand: their devices do that, not this one.
  constexpr int kOthers = 3;
  std::vector<std::vector<EncodedFrame>> others(kOthers);
  for (int other = 0; other < kOthers; ++other) {
    voice::Encoder encoder;
    const std::vector<float> voice = voice::probe::SpokenVoice(kSpokenSeconds, 120 + 40 * other);
    for (size_t at = 0; at + kFrameSamples <= voice.size(); at += kFrameSamples) {
      others[size_t(other)].push_back(
          {uint32_t(at / kFrameSamples),
           encoder.Encode(std::span(voice).subspan(at, kFrameSamples))});
    }
  }
  auto capture = std::make_unique<voice::probe::FedCapture>();
  voice::probe::FedCapture& microphone = *capture;
  Mixer mixer;
  voice::VoiceAudio client(mixer, std::move(capture));
  size_t sent = 0;
  client.onFrame = [&](const EncodedFrame&) { ++sent; };
  client.SetSending(true);
  const std::vector<float> own = voice::probe::SpokenVoice(kSpokenSeconds, 170);
  // As a device asks: 10 ms at a time, at its own rate.
  constexpr int kDeviceRate = 44100;
  std::vector<float> played(kDeviceRate / 100);
  const size_t frames = others[0].size();
  // All on this thread, the engine's frames that hand the sent frames over included.
  const double before = ThreadSeconds();
  for (size_t frame = 0; frame < frames; ++frame) {
    for (const size_t half : {0, 1}) {
      microphone.Feed(
          std::span(own).subspan((2 * frame + half) * kFrameSamples / 2, kFrameSamples / 2));
    }
    for (int other = 0; other < kOthers; ++other) {
      client.Receive("other " + std::to_string(other), others[size_t(other)][frame]);
    }
    mixer.Render(played, kDeviceRate);
    mixer.Render(played, kDeviceRate);
    Engine::Step(0.02);
  }
  const double busy = ThreadSeconds() - before;
  const double seconds = double(frames) * kFrameSamples / kSampleRate;
  Bench::AtMost("voice: a client's work, speaking and hearing three", 100 * busy / seconds, 3,
                "% core");
  if (sent + 2 < frames) Bench::AtLeast("voice: frames sent", double(sent), double(frames), "");
}

BENCH(VoiceLatency) {
  const Engine engine;
  constexpr int kListeners = 3;
  VoicePipeline pipeline(kListeners);
  const std::vector<double> latencies = pipeline.Run(20, [&](const EncodedFrame& frame) {
    for (int listener = 0; listener < kListeners; ++listener) pipeline.Arrive(listener, frame);
  });
  Bench::AtMost("voice: given to the microphone to out of the mixer, in process, 99th percentile",
                latencies.empty() ? 1e9 : Bench::Percentile(latencies, 0.99), 60, "ms");
  // Each listener hears nearly every one of the 66 tones, or the figure above says little.
  Bench::AtLeast("voice: tones heard by three listeners in 20 s", double(latencies.size()),
                 0.9 * 3 * 20 / 0.3, "");
}
