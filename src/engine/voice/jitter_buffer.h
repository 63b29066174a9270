#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/voice/opus_codec.h"

namespace voice {

// One speaker's frames between the network and the speakers. Each frame waits a moment, as long
// as the network's unevenness lately called for, and then plays in its turn; one that is missing
// when its turn comes is rebuilt from the copy that the next one carries, or guessed. Time is
// counted in samples of the speaker's own run, as the device plays them, so that a speaker whose
// clock runs a little fast or slow is followed by playing a guess more or a frame fewer, in the
// quiet between words.
class JitterBuffer {
 public:
  // What a frame of output was made of.
  enum class Outcome { Silence, Played, Recovered, Concealed, Waited, Dropped };

  // A frame as it travels into the device's thread.
  struct Packet {
    uint32_t sequence = 0;
    uint16_t size = 0;
    std::array<uint8_t, kMaxFrameBytes> bytes{};
  };

  // Room for 640 ms of frames; those further ahead start the run anew.
  static constexpr int kSlots = 32;
  // How long the first frame of a run of speech waits, at first, before it plays.
  static constexpr int64_t kStartDelay = kFrameSamples / 2;
  // However uneven the network, no frame waits longer than this.
  static constexpr int64_t kMaxDelay = kSampleRate / 5;
  // How long the buffer waits, guessing, for a frame that is late and not yet followed by another.
  static constexpr int kMaxWaitFrames = 3;
  // A second without frames ends a run of speech: the next starts afresh.
  static constexpr int kIdleFramesToReset = 50;

  // `now`: where the speaker's run stands as it is played.
  void Put(const Packet& packet, int64_t now);
  Outcome Next(std::span<float, kFrameSamples> out, int64_t now);

  // The longest that frames lately waited at the least; for tests and measures.
  int64_t ShortestWait() const;
  int64_t StartDelay() const { return start_delay_; }

 private:
  struct Slot {
    bool held = false;
    int64_t sequence = 0;
    int64_t arrived = 0;
    Packet packet;
  };

  int64_t Unwrap(uint32_t sequence);
  Slot* Find(int64_t sequence);
  Slot* Oldest();
  void Clear();
  std::span<const uint8_t> Bytes(const Slot& slot) const;
  // The frame at `next_`, played, rebuilt or guessed; moves on past it.
  Outcome Advance(std::span<float, kFrameSamples> out);
  void Waited(int64_t slack);

  Decoder decoder_;
  std::array<Slot, kSlots> slots_{};
  bool numbered_ = false;
  int64_t last_sequence_ = 0;
  int64_t newest_ = -1;

  bool playing_ = false;
  int64_t next_ = 0;
  int waited_run_ = 0;
  int idle_frames_ = 0;
  bool stretch_wanted_ = false;
  float last_loudness_ = -120;
  int64_t start_delay_ = kStartDelay;
  int stretches_ = 0;
  int drops_ = 0;

  // The shortest wait of a frame in this window of two seconds and in the one before.
  static constexpr int kWindowFrames = 100;
  int window_frames_ = 0;
  int64_t window_shortest_ = kMaxDelay;
  int64_t previous_shortest_ = -1;

  std::array<float, kFrameSamples> spare_{};
};

}  // namespace voice
