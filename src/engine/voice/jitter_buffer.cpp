#include "engine/voice/jitter_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/voice/speech_detector.h"

namespace voice {

namespace {

// A frame quieter than this is a pause, where a frame more or fewer goes unheard.
constexpr float kQuietDb = -45;
// Frames that all waited a frame and this much longer than they had to, for a few seconds, wait a
// frame less from then on.
constexpr int64_t kSpareMargin = kFrameSamples / 4;
constexpr int64_t kNoneYet = std::numeric_limits<int64_t>::max();
// Below any frame, with room to count down from.
constexpr int64_t kNoneHeld = std::numeric_limits<int64_t>::min() / 2;

// Lets a guess that ends a run of speech die away rather than stop dead.
void FadeOut(std::span<float> out) {
  const auto length = static_cast<float>(out.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] *= 1 - static_cast<float>(i + 1) / length;
}

// From `from` into `to` over the frame, so that a frame left out leaves no edge.
void CrossFade(std::span<const float> from, std::span<float> to) {
  const auto length = static_cast<double>(to.size());
  for (size_t i = 0; i < to.size(); ++i) {
    const auto rising =
        static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (double(i) + 0.5) / length));
    to[i] = from[i] * (1 - rising) + to[i] * rising;
  }
}

}  // namespace

int64_t JitterBuffer::Unwrap(uint32_t sequence) {
  if (!numbered_) {
    numbered_ = true;
    last_sequence_ = sequence;
    return sequence;
  }
  const auto step = static_cast<int32_t>(sequence - static_cast<uint32_t>(last_sequence_));
  const int64_t unwrapped = last_sequence_ + step;
  last_sequence_ = std::max(last_sequence_, unwrapped);
  return unwrapped;
}

JitterBuffer::Slot* JitterBuffer::Find(int64_t sequence) {
  Slot& slot = slots_[static_cast<size_t>(((sequence % kSlots) + kSlots) % kSlots)];
  return slot.held && slot.sequence == sequence ? &slot : nullptr;
}

JitterBuffer::Slot* JitterBuffer::Oldest() {
  Slot* oldest = nullptr;
  for (Slot& slot : slots_) {
    if (slot.held && (!oldest || slot.sequence < oldest->sequence)) oldest = &slot;
  }
  return oldest;
}

void JitterBuffer::Clear() {
  for (Slot& slot : slots_) slot.held = false;
  newest_ = kNoneHeld;
}

std::span<const uint8_t> JitterBuffer::Bytes(const Slot& slot) const {
  return {slot.packet.bytes.data(), slot.packet.size};
}

void JitterBuffer::Put(const Packet& packet, int64_t now) {
  if (packet.size == 0 || packet.size > kMaxFrameBytes) return;
  const int64_t sequence = Unwrap(packet.sequence);
  if (playing_ && sequence < next_) {
    // Its turn has passed and it was rebuilt or guessed: the network is slower than frames wait
    // for, so they will wait a frame longer.
    stretch_wanted_ = true;
    return;
  }
  const Slot* oldest = playing_ ? nullptr : Oldest();
  const int64_t from = playing_ ? next_ : oldest ? oldest->sequence : sequence;
  if (sequence >= from + kSlots) {
    // The speaker's numbering moved on, as after a long pause: a new run.
    Clear();
    if (playing_) decoder_.Reset();
    playing_ = false;
  } else if (sequence <= from - kSlots) {
    return;
  }
  Slot& slot = slots_[static_cast<size_t>(((sequence % kSlots) + kSlots) % kSlots)];
  if (slot.held && slot.sequence >= sequence) return;  // Twice, or older than the one held.
  slot.held = true;
  slot.sequence = sequence;
  slot.arrived = now;
  slot.packet.sequence = packet.sequence;
  slot.packet.size = packet.size;
  std::memcpy(slot.packet.bytes.data(), packet.bytes.data(), packet.size);
  newest_ = std::max(newest_, sequence);
}

JitterBuffer::Outcome JitterBuffer::Next(std::span<float, kFrameSamples> out, int64_t now) {
  if (!playing_) {
    const Slot* first = Oldest();
    if (!first || now - first->arrived < start_delay_) {
      std::ranges::fill(out, 0.0f);
      if (!first && ++idle_frames_ == kIdleFramesToReset) {
        decoder_.Reset();
        numbered_ = false;
      }
      return Outcome::Silence;
    }
    playing_ = true;
    next_ = first->sequence;
    idle_frames_ = waited_run_ = stretches_ = drops_ = 0;
    stretch_wanted_ = false;
    window_frames_ = 0;
    window_shortest_ = kNoneYet;
    previous_shortest_ = -1;
  }

  if (newest_ - next_ > kMaxDelay / kFrameSamples) {
    // A backlog, as after the device stopped a while: let the old frames go and start again from
    // the newest, fading out what plays now rather than racing through it.
    for (Slot& slot : slots_) slot.held &= slot.sequence >= newest_ - 1;
    decoder_.Conceal(out);
    FadeOut(out);
    decoder_.Reset();
    last_loudness_ = -120;
    playing_ = false;
    return Outcome::Dropped;
  }
  if (const Slot* here = Find(next_)) {
    const int64_t waited = now - here->arrived;
    stretches_ += std::exchange(waited_run_, 0);
    const bool quiet = last_loudness_ < kQuietDb;
    if (stretch_wanted_ && quiet && waited < kMaxDelay) {
      stretch_wanted_ = false;
      ++stretches_;
      decoder_.Conceal(out);
      last_loudness_ = SpeechDetector::Loudness(out);
      return Outcome::Waited;
    }
    Waited(waited);
    const int64_t shortest = ShortestWait();
    const bool spare = shortest > kFrameSamples + kSpareMargin;
    if (((spare && quiet) || waited > kMaxDelay) && Find(next_ + 1)) {
      Advance(spare_);
      Advance(out);
      CrossFade(spare_, out);
      ++drops_;
      window_frames_ = 0;
      window_shortest_ = kNoneYet;
      previous_shortest_ = -1;
      return Outcome::Dropped;
    }
    return Advance(out);
  }
  // Lost, since later ones came: rebuilt or guessed.
  if (newest_ > next_) return Advance(out);
  // Late, or the end of the speech: a guess while it may yet come.
  if (waited_run_ < kMaxWaitFrames) {
    ++waited_run_;
    decoder_.Conceal(out);
    last_loudness_ = SpeechDetector::Loudness(out);
    return Outcome::Waited;
  }
  // It ended. The next run starts with the wait that this one came to.
  decoder_.Conceal(out);
  FadeOut(out);
  last_loudness_ = -120;
  playing_ = false;
  waited_run_ = 0;
  start_delay_ = std::clamp(start_delay_ + (stretches_ - drops_) * int64_t{kFrameSamples},
                            kStartDelay, kMaxDelay / 2);
  return Outcome::Concealed;
}

JitterBuffer::Outcome JitterBuffer::Advance(std::span<float, kFrameSamples> out) {
  Outcome outcome = Outcome::Concealed;
  if (Slot* here = Find(next_)) {
    here->held = false;
    outcome = decoder_.Decode(Bytes(*here), out) ? Outcome::Played : Outcome::Concealed;
  } else if (const Slot* after = Find(next_ + 1)) {
    outcome = decoder_.Recover(Bytes(*after), out) ? Outcome::Recovered : Outcome::Concealed;
  }
  if (outcome == Outcome::Concealed) decoder_.Conceal(out);
  ++next_;
  last_loudness_ = SpeechDetector::Loudness(out);
  return outcome;
}

void JitterBuffer::Waited(int64_t slack) {
  window_shortest_ = std::min(window_shortest_, slack);
  if (++window_frames_ < kWindowFrames) return;
  previous_shortest_ = window_shortest_;
  window_shortest_ = kNoneYet;
  window_frames_ = 0;
}

int64_t JitterBuffer::ShortestWait() const {
  return previous_shortest_ < 0 ? -1 : std::min(previous_shortest_, window_shortest_);
}

}  // namespace voice
