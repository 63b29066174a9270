/*
 * Notes on each device's thread when a tone goes in or comes out, and pairs the two lists
 * afterwards. Run steps the engine itself and leaves the threads and the pairing to Measure, which
 * can also take another main loop. The microphone and each listener write to lists of their own,
 * which Measure reads once their threads are joined. Built around mixers made elsewhere, the
 * pipeline has no VoiceAudio, so only Measure may be used then: Run and Arrive need one.
 */
#include "tools/bench/voice_pipeline.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/engine.h"

namespace {

using Time = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

constexpr int kDeviceRate = 44100;
constexpr int kToneEverySamples = voice::kSampleRate * 3 / 10;
// A tone of 60 ms in every 300 leaves 240 ms of quiet, well over the 100 that kQuietBefore asks
// for, so each tone can be told from the one before.
constexpr int kToneSamples = voice::kSampleRate * 6 / 100;
constexpr float kToneLevel = 0.3f;
// What counts as a tone's start in what is heard, after this much quiet.
constexpr float kHeardLevel = 0.05f;
constexpr int kQuietBefore = kDeviceRate / 10;

Time Now() { return std::chrono::steady_clock::now(); }

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// A tone of 600 Hz that rises over 5 ms, every 300 ms.
float ToneAt(int64_t sample) {
  const int64_t into = sample % kToneEverySamples;
  if (into >= kToneSamples) return 0;
  const double t = double(into) / voice::kSampleRate;
  return float(kToneLevel * std::min(1.0, t / 0.005) * std::sin(2 * std::numbers::pi * 600 * t));
}

// Runs `work` every 10 ms on a thread of its own until told to stop.
class Ticking {
 public:
  explicit Ticking(std::function<void()> work)
      : thread_([this, work = std::move(work)] {
          // The deadline moves by 10 ms whatever `work` takes, so delays don't add up; after a
          // late round the next ones follow at once until they have caught up.
          for (Time next = Now(); !stop_; next += milliseconds(10)) {
            std::this_thread::sleep_until(next);
            work();
          }
        }) {}
  ~Ticking() {
    stop_ = true;
    thread_.join();
  }

 private:
  // Must stay above thread_: members are initialised in this order, and the thread reads the flag
  // from its start.
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

}  // namespace

struct VoicePipeline::Speaker {
  // In this process only.
  Mixer mixer;
  std::unique_ptr<voice::VoiceAudio> audio;

  // Belongs to `audio`, or to the caller if the microphone was made elsewhere.
  voice::probe::FedCapture* capture = nullptr;
  int64_t said = 0;
  std::mutex mutex;
  std::vector<Time> tones;

  void Feed() {
    std::array<float, voice::kSampleRate / 100> block{};
    bool tone_starts = false;
    for (float& sample : block) {
      tone_starts |= said % kToneEverySamples == 0;
      sample = ToneAt(said++);
    }
    // Taken before the samples are handed over, so the time spent inside the capture counts as
    // latency.
    const Time given = Now();
    capture->Feed(block);
    if (tone_starts) {
      const std::lock_guard lock(mutex);
      tones.push_back(given);
    }
  }
};

struct VoicePipeline::Listener {
  // In this process only.
  std::unique_ptr<Mixer> own_mixer;
  std::unique_ptr<voice::VoiceAudio> audio;

  Mixer* mixer = nullptr;
  std::mutex mutex;
  std::vector<Time> heard;
  int quiet = 0;

  void Play() {
    std::array<float, kDeviceRate / 100> block{};
    mixer->Render(block, kDeviceRate);
    // One time for the whole block: where in its 10 ms a tone begins is not added.
    const Time left = Now();
    for (const float sample : block) {
      if (std::abs(sample) < kHeardLevel) {
        ++quiet;
        continue;
      }
      // The wave also dips below the level within a tone, but only for a few samples, far fewer
      // than the 4,410 needed here, so a tone is noted once. Counting starts from 0, so a tone
      // heard in the first 100 ms is not noted.
      if (quiet >= kQuietBefore) {
        const std::lock_guard lock(mutex);
        heard.push_back(left);
      }
      quiet = 0;
    }
  }
};

VoicePipeline::VoicePipeline(int listeners) : speaker_(std::make_unique<Speaker>()) {
  auto capture = std::make_unique<voice::probe::FedCapture>();
  // Taken before the move below, after which the audio owns the capture.
  speaker_->capture = capture.get();
  speaker_->audio = std::make_unique<voice::VoiceAudio>(speaker_->mixer, std::move(capture));
  for (int i = 0; i < listeners; ++i) {
    auto listener = std::make_unique<Listener>();
    listener->own_mixer = std::make_unique<Mixer>();
    listener->mixer = listener->own_mixer.get();
    listener->audio = std::make_unique<voice::VoiceAudio>(*listener->mixer, nullptr);
    listeners_.push_back(std::move(listener));
  }
}

VoicePipeline::VoicePipeline(voice::probe::FedCapture& microphone, std::vector<Mixer*> listeners)
    : speaker_(std::make_unique<Speaker>()) {
  speaker_->capture = &microphone;
  for (Mixer* mixer : listeners) {
    auto listener = std::make_unique<Listener>();
    listener->mixer = mixer;
    listeners_.push_back(std::move(listener));
  }
}

VoicePipeline::~VoicePipeline() = default;

void VoicePipeline::Arrive(int index, const voice::EncodedFrame& frame) {
  listeners_.at(size_t(index))->audio->Receive(kSpeaker, frame);
}

std::vector<double> VoicePipeline::Run(double seconds,
                                       const std::function<void(const voice::EncodedFrame&)>& carry,
                                       const std::function<void()>& each_frame) {
  speaker_->audio->onFrame = carry;
  speaker_->audio->SetSending(true);
  std::vector<double> latencies = Measure(seconds, [&](double for_seconds) {
    const Time end = Now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(for_seconds));
    for (Time next = Now(); next < end; next += std::chrono::microseconds(16'667)) {
      std::this_thread::sleep_until(next);
      Engine::Step();
      if (each_frame) each_frame();
    }
  });
  speaker_->audio->SetSending(false);
  return latencies;
}

std::vector<double> VoicePipeline::Measure(double seconds,
                                           const std::function<void(double seconds)>& main_thread) {
  {
    // At the end of this block the microphone's thread is joined first, then the players'. The
    // lists are complete after that, which is why `heard` is read below without its lock.
    std::vector<std::unique_ptr<Ticking>> devices;
    for (const auto& listener : listeners_) {
      // The captured reference is to the element in listeners_, which outlives the thread; a loop
      // variable held by value would not.
      devices.push_back(std::make_unique<Ticking>([&listener] { listener->Play(); }));
    }
    const Ticking microphone([this] { speaker_->Feed(); });
    main_thread(seconds);
  }

  std::vector<double> latencies;
  const std::lock_guard lock(speaker_->mutex);
  const std::vector<Time>& tones = speaker_->tones;
  for (const auto& listener : listeners_) {
    for (const Time heard : listener->heard) {
      // The latest tone given before it was heard.
      const auto after = std::upper_bound(tones.begin(), tones.end(), heard);
      // With tones given at 600 and 900 ms, one heard at 1,050 counts as 150. Only latencies under
      // the 300 ms between tones can be told: 350 would read as 50. Sound heard before the first
      // tone is left out.
      if (after != tones.begin()) latencies.push_back(Milliseconds(heard - *std::prev(after)));
    }
  }
  return latencies;
}
