/*
 * Carries voice both ways between the main thread and the audio side. Captured blocks are cut into
 * 20 ms frames, measured for speech, encoded and posted to the main thread for onFrame. Receive
 * pushes others' frames into a lock-free queue for each speaker; the mixer's pull drains it into a
 * jitter buffer and resamples the result to the device's rate. Atomics carry who is speaking, and
 * Tell, run as engine frames end, turns changes into onSpeaking calls. The map of speakers has no
 * lock and belongs to the main thread.
 */
#include "engine/voice/voice_audio.h"

#include <QObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/main_queue.h"
#include "engine/sound.h"
#include "engine/voice/jitter_buffer.h"
#include "engine/voice/opus_codec.h"
#include "engine/voice/speech_detector.h"

namespace voice {

namespace {

// A speaker unheard this long is let go of; their volume and mute stay.
constexpr double kForgetAfterSeconds = 30;
// A voice that the device has not played for this long, as when it closed, speaks no more.
constexpr std::chrono::milliseconds kUnplayedForSilence{250};

int64_t Milliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Frames handed from the main thread to the device's, without a lock: one side writes, the other
// reads. Holds 1.3 s; what comes while it is full, as when no device plays, is let go of.
class Inbox {
 public:
  static constexpr uint32_t kCapacity = 64;

  bool Push(const EncodedFrame& frame) {
    const uint32_t tail = tail_.load(std::memory_order_relaxed);
    // Both indices run on freely and wrap. The unsigned difference stays right, as with head
    // 4294967290 and tail 10, which makes 16 held; and 64 divides 2^32, so the slots stay in order
    // too.
    if (tail - head_.load(std::memory_order_acquire) == kCapacity) return false;
    JitterBuffer::Packet& packet = ring_[tail % kCapacity];
    packet.sequence = frame.sequence;
    packet.size = static_cast<uint16_t>(frame.bytes.size());
    std::memcpy(packet.bytes.data(), frame.bytes.data(), frame.bytes.size());
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  template <class Take>
  void Drain(const Take& take) {
    uint32_t head = head_.load(std::memory_order_relaxed);
    const uint32_t tail = tail_.load(std::memory_order_acquire);
    for (; head != tail; ++head) take(ring_[head % kCapacity]);
    // Given back after the last take, so that Push cannot write over a packet still being read.
    head_.store(head, std::memory_order_release);
  }

 private:
  std::array<JitterBuffer::Packet, kCapacity> ring_{};
  std::atomic<uint32_t> head_ = 0;
  std::atomic<uint32_t> tail_ = 0;
};

// A cubic that passes y1 at t = 0 and y2 at t = 1, its slopes there taken from the points on
// either side. It may overshoot: 0, 1, 1, 0 at t = 0.5 gives 1.125.
float Between(float y0, float y1, float y2, float y3, float t) {
  const float c1 = 0.5f * (y2 - y0);
  const float c2 = y0 - 2.5f * y1 + 2 * y2 - 0.5f * y3;
  const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
  return ((c3 * t + c2) * t + c1) * t + y1;
}

// One speaker as the mixer plays them: their frames through the jitter buffer, decoded, and
// brought to the device's rate.
class SpeakerStream : public Mixer::Stream {
 public:
  bool Offer(const EncodedFrame& frame) { return inbox_.Push(frame); }
  bool Speaking() const {
    // speaking_ changes in Refill alone and would stay on once the mixer stops pulling, so a
    // recent pull has to back it up.
    const bool played = Milliseconds() - played_at_.load() < kUnplayedForSilence.count();
    return played && speaking_.load(std::memory_order_relaxed);
  }

  void Pull(std::span<float> out, int rate) override {
    played_at_.store(Milliseconds(), std::memory_order_relaxed);
    inbox_.Drain([this](const JitterBuffer::Packet& packet) { buffer_.Put(packet, clock_); });
    // How far to move through the 48 kHz samples for each one put out: 1 at 48000, about 1.088 at
    // 44100.
    const double step = static_cast<double>(kSampleRate) / rate;
    for (float& sample : out) {
      while (position_ + 2 >= static_cast<double>(have_)) Refill();
      const auto at = static_cast<size_t>(position_);
      const auto t = static_cast<float>(position_ - static_cast<double>(at));
      sample = Between(pcm_[at - 1], pcm_[at], pcm_[at + 1], pcm_[at + 2], t);
      position_ += step;
    }
  }

 private:
  // Makes the next 20 ms. At 48000 Hz it is called with position_ at 961 and have_ at 963: the
  // last three samples move to the front, position_ goes back to 1, and the new frame fills 3 to
  // 962.
  void Refill() {
    // Keeps the samples that the next ones are read between.
    const size_t keep_from = static_cast<size_t>(position_) - 1;
    std::memmove(pcm_.data(), pcm_.data() + keep_from, (have_ - keep_from) * sizeof(float));
    have_ -= keep_from;
    position_ -= static_cast<double>(keep_from);
    const std::span<float, kFrameSamples> frame(pcm_.data() + have_, kFrameSamples);
    buffer_.Next(frame, clock_);
    clock_ += kFrameSamples;
    have_ += kFrameSamples;
    const bool speaking = detector_.Hear(frame);
    if (speaking != speaking_.exchange(speaking, std::memory_order_relaxed)) Engine::Wake();
  }

  Inbox inbox_;
  JitterBuffer buffer_;
  SpeechDetector detector_;
  std::atomic<bool> speaking_ = false;
  std::atomic<int64_t> played_at_ = 0;
  int64_t clock_ = 0;
  std::array<float, kFrameSamples + 8> pcm_{};
  // Three silent samples stand before the first frame, so that Pull can read pcm_[at - 1] from the
  // start.
  size_t have_ = 3;
  double position_ = 1;
};

}  // namespace

struct VoiceAudio::State {
  State(VoiceAudio& audio, Mixer& mixer, std::unique_ptr<CaptureSource> capture)
      : audio(audio), mixer(mixer), capture(std::move(capture)) {}

  // The microphone's side, on whatever thread the capture hands samples from.
  void Take(std::span<const float> samples) {
    while (!samples.empty()) {
      const size_t room = frame.size() - filled;
      const size_t taken = std::min(room, samples.size());
      std::copy_n(samples.begin(), taken, frame.begin() + static_cast<std::ptrdiff_t>(filled));
      samples = samples.subspan(taken);
      filled += taken;
      if (filled < frame.size()) return;
      filled = 0;
      for (float& sample : frame) sample = std::clamp(sample, -1.0f, 1.0f);
      const bool speaking = detector.Hear(frame);
      const bool changed = speaking != own_speaking.exchange(speaking);
      // The number is used up even when the codec fails, so listeners see a lost frame rather than
      // a run closed over the gap.
      EncodedFrame encoded{.sequence = sequence++, .bytes = encoder->Encode(frame)};
      if (encoded.bytes.empty()) continue;
      MainQueue::Post(&owner, [this, encoded = std::move(encoded), changed] {
        if (!sending) return;
        if (audio.onFrame) audio.onFrame(encoded);
        if (changed) Tell();
      });
    }
  }

  // What is kept for one speaker. Before their first frame, or after a long silence, there is no
  // stream and this holds just their settings; channel counts only while stream is set.
  struct Heard {
    std::shared_ptr<SpeakerStream> stream;
    int channel = -1;
    float volume = 1;
    bool muted = false;
    bool told = false;
    double last_heard = 0;

    // Speech that this device plays: one muted or turned down to nothing here is not heard
    // speaking, however loud they are.
    bool Speaking() const { return stream && !muted && volume > 0 && stream->Speaking(); }
  };

  void Apply(const Heard& heard) {
    if (!heard.stream) return;
    mixer.SetChannel(heard.channel, heard.muted ? 0 : heard.volume, 1);
    // The device may have closed while all were muted.
    Sound::Wake();
  }

  void Let(Heard& heard) {
    if (heard.stream) mixer.RemoveChannel(heard.channel);
    heard.stream.reset();
  }

  // Tells of every change of who speaks since the last time; on the main thread.
  void Tell() {
    const bool own = sending && own_speaking.load();
    if (own != own_told) {
      own_told = own;
      if (audio.onSpeaking) audio.onSpeaking("", own);
    }
    // Gathered first and told after, since a callback may call Forget or SetVolume and so change
    // the map. Each told is already set by then, so a nested Tell does not repeat it.
    std::vector<std::pair<std::string, bool>> changes;
    for (auto& [speaker, heard] : heard) {
      if (heard.stream && Clock::RealTime() - heard.last_heard > kForgetAfterSeconds) Let(heard);
      const bool speaking = heard.Speaking();
      if (speaking != heard.told) changes.emplace_back(speaker, heard.told = speaking);
    }
    for (const auto& [speaker, speaking] : changes) {
      if (audio.onSpeaking) audio.onSpeaking(speaker, speaking);
    }
  }

  VoiceAudio& audio;
  Mixer& mixer;
  std::unique_ptr<CaptureSource> capture;
  QObject owner;
  bool sending = false;
  std::map<std::string, Heard> heard;
  bool own_told = false;

  // Only the capture's thread touches these while sending. The encoder is made as sending first
  // starts: a player who never speaks is spared its memory.
  std::optional<Encoder> encoder;
  SpeechDetector detector;
  std::array<float, kFrameSamples> frame{};
  size_t filled = 0;
  // Runs on when sending starts again: a listener still in the earlier run would take lower
  // numbers for frames whose turn has passed.
  uint32_t sequence = 0;
  std::atomic<bool> own_speaking = false;
};

VoiceAudio::VoiceAudio(Mixer& mixer, std::unique_ptr<CaptureSource> capture)
    : state_(std::make_unique<State>(*this, mixer, std::move(capture))) {
  Engine::FrameEnded.Subscribe(&state_->owner, [this] { state_->Tell(); });
  if (state_->capture) {
    state_->capture->onLost = [this] {
      if (!state_->sending) return;
      SetSending(false);
      if (onCaptureLost) onCaptureLost();
    };
  }
}

VoiceAudio::~VoiceAudio() {
  // Stops the capture while the encoder, detector and frame that Take uses are still alive. This
  // may still call onSpeaking.
  SetSending(false);
  for (auto& [speaker, heard] : state_->heard) state_->Let(heard);
}

bool VoiceAudio::SetSending(bool on) {
  State& state = *state_;
  if (on == state.sending) return on;
  if (!on) {
    state.sending = false;
    if (state.capture) state.capture->Stop();
    // After Stop, so that a last block cannot set it again.
    state.own_speaking = false;
    state.Tell();
    return true;
  }
  if (!state.capture) return false;
  // Drops the part of a frame left from last time. All this comes before Start, since Take may run
  // on another thread from then on.
  state.filled = 0;
  if (state.encoder) {
    state.encoder->Reset();
  } else {
    state.encoder.emplace();
  }
  state.detector.Reset();
  state.own_speaking = false;
  state.sending =
      state.capture->Start([&state](std::span<const float> samples) { state.Take(samples); });
  return state.sending;
}

bool VoiceAudio::Sending() const { return state_->sending; }

void VoiceAudio::Receive(const std::string& speaker, const EncodedFrame& frame) {
  // Push copies into a packet of kMaxFrameBytes without a check of its own, so a longer frame must
  // stop here.
  if (frame.bytes.empty() || frame.bytes.size() > kMaxFrameBytes) return;
  State& state = *state_;
  State::Heard& heard = state.heard[speaker];
  if (!heard.stream) {
    heard.stream = std::make_shared<SpeakerStream>();
    heard.channel = state.mixer.AddChannel(SoundGroup::Voice);
    // Before Start, so that the voice begins with the volume and mute chosen earlier.
    state.Apply(heard);
    state.mixer.Start(heard.channel, {.stream = heard.stream, .exclusive = true});
    Sound::Wake();
  }
  heard.last_heard = Clock::RealTime();
  heard.stream->Offer(frame);
}

// Unlike the letting go after a silence, this drops the speaker's volume and mute as well. The
// callback comes last, when the map no longer holds them.
void VoiceAudio::Forget(const std::string& speaker) {
  State& state = *state_;
  const auto found = state.heard.find(speaker);
  if (found == state.heard.end()) return;
  const bool told = found->second.told;
  state.Let(found->second);
  state.heard.erase(found);
  if (told && onSpeaking) onSpeaking(speaker, false);
}

void VoiceAudio::SetVolume(const std::string& speaker, float volume) {
  State::Heard& heard = state_->heard[speaker];
  // A negative volume or NaN becomes 0, and 1.5 becomes 1.
  heard.volume = volume > 0 ? std::min(volume, 1.0f) : 0;
  state_->Apply(heard);
}

void VoiceAudio::SetMuted(const std::string& speaker, bool muted) {
  // Makes an entry for a speaker not yet heard, so that the choice waits for their first frame.
  State::Heard& heard = state_->heard[speaker];
  heard.muted = muted;
  state_->Apply(heard);
}

bool VoiceAudio::Speaking(const std::string& speaker) const {
  if (speaker.empty()) return state_->sending && state_->own_speaking.load();
  const auto found = state_->heard.find(speaker);
  return found != state_->heard.end() && found->second.Speaking();
}

}  // namespace voice
