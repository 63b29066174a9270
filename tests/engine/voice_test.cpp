/*
 * Runs whole voice calls without a sound device or a network: spoken test voices are fed to
 * capture objects, encoded, carried by a function that a test can replace, and decoded into a
 * mixer whose output is kept. Call drives this in ticks of 20 ms, and the tests compare what was
 * heard with what was said, by likeness, loudness, delay and the largest step between samples.
 * They cover lost and late frames, clocks that drift, muting, volumes and who is told to be
 * speaking. The last test checks on its own how a device's samples are converted.
 */
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <random>

#include "engine/audio/mixer.h"
#include "engine/voice/device_samples.h"
#include "engine/voice/voice_audio.h"
#include "engine/voice/voice_probe.h"
#include "tests/support/engine_test.h"

namespace {

using voice::EncodedFrame;
using voice::kFrameSamples;
using voice::kSampleRate;
using voice::VoiceAudio;

// A fifth of a second, in samples.
constexpr int kLongestDelay = kSampleRate / 5;

// Gives 0 for no samples, where the mean would divide by zero.
double Rms(std::span<const float> samples) {
  double sum = 0;
  for (const float sample : samples) sum += double(sample) * sample;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The largest step from one sample to the next: a click at a frame's edge shows as one.
float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

// Speakers, each on a device of their own, and one listener, joined by a network of the test's
// making. A tick is 20 ms: each speaker's microphone gives a frame's worth, the frames sent go out,
// those due arrive, and the listener's mixer plays 20 ms.
class Call {
 public:
  // `voice` is what there is to say and `said` what the microphone has been given so far, with
  // silence once the voice has run out. `sent` keeps the frames as they were encoded, before the
  // network touches them.
  struct Speaker {
    // Owned by `audio`, and used here to feed or lose the microphone from outside.
    voice::probe::FedCapture* capture;
    std::unique_ptr<VoiceAudio> audio;
    std::vector<float> voice;
    std::vector<float> said;
    // In thousandths of a frame since the call began.
    size_t fed = 0;
    // Samples fed per tick in thousandths of a frame, for a clock of its own.
    int pace = 1000;
    std::vector<EncodedFrame> sent;
  };

  struct InFlight {
    std::string speaker;
    EncodedFrame frame;
    // The number of the tick in which the listener gets it.
    int due;
  };

  Speaker& Speak(const std::string& name, std::vector<float> voice) {
    auto capture = std::make_unique<voice::probe::FedCapture>();
    Speaker& speaker = speakers_[name];
    // Kept before the capture is moved into the VoiceAudio. The reference to the speaker stays
    // good when others are added, as a map does not move its entries.
    speaker.capture = capture.get();
    speaker.audio = std::make_unique<VoiceAudio>(own_mixer_, std::move(capture));
    speaker.voice = std::move(voice);
    speaker.audio->onFrame = [this, name](const EncodedFrame& frame) {
      speakers_[name].sent.push_back(frame);
      // Looked up at each frame, so a test may replace the network in the middle of a call.
      network(name, frame);
    };
    EXPECT_TRUE(speaker.audio->SetSending(true));
    return speaker;
  }

  // Sends after `ticks`, or now.
  void Carry(const std::string& speaker, const EncodedFrame& frame, int ticks = 0) {
    // Without a delay the frame is due in the tick that sends it.
    in_flight_.push_back({speaker, frame, tick_ + ticks});
  }

  void Tick() {
    for (auto& [name, speaker] : speakers_) {
      speaker.fed += static_cast<size_t>(speaker.pace);
      // Worked out from the total and not per tick, so fractions do not get lost: at a pace of
      // 1005, 200 ticks feed 201 frames.
      const size_t wanted = speaker.fed * kFrameSamples / 1000 - speaker.said.size();
      for (size_t i = 0; i < wanted; ++i) {
        const size_t at = speaker.said.size();
        speaker.said.push_back(at < speaker.voice.size() ? speaker.voice[at] : 0);
      }
      speaker.capture->Feed(std::span(speaker.said).last(wanted));
    }
    // Hands over the frames just encoded, so it must come before the arrivals below; otherwise a
    // frame without delay would be a tick late.
    Engine::Step(0.02);
    // Delivers and removes in one pass, in the order in which the frames were given to Carry.
    std::erase_if(in_flight_, [this](const InFlight& flight) {
      if (flight.due > tick_) return false;
      listener.Receive(flight.speaker, flight.frame);
      return true;
    });
    // Time passes and frames arrive, but `heard` does not grow, so from then on it is shorter than
    // the call.
    if (!device_plays) return void(++tick_);
    const size_t start = heard.size();
    heard.resize(start + static_cast<size_t>(rate / 50));
    mixer.Render(std::span(heard).subspan(start), rate);
    ++tick_;
  }

  void TickFor(double seconds) {
    // Fifty ticks to the second; a part of a tick is dropped.
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) Tick();
  }

  std::vector<float> HeardSince(size_t start) const {
    return {heard.begin() + static_cast<std::ptrdiff_t>(start), heard.end()};
  }

  std::map<std::string, Speaker> speakers_;
  // Unless replaced, loses nothing and delays nothing.
  std::function<void(const std::string&, const EncodedFrame&)> network =
      [this](const std::string& speaker, const EncodedFrame& frame) { Carry(speaker, frame); };
  // Apart from the listener's, so that what is heard is the listener's alone.
  Mixer own_mixer_;
  Mixer mixer;
  // This microphone refuses to start: the listener only hears. Declared after the mixer that it
  // plays into.
  VoiceAudio listener{mixer, std::make_unique<voice::probe::FedCapture>(false)};
  std::vector<float> heard;
  int rate = kSampleRate;
  bool device_plays = true;

 private:
  std::vector<InFlight> in_flight_;
  int tick_ = 0;
};

// The call, within a running engine whose frames hand the sent frames over.
class VoiceCall : public EngineTest, public Call {};

using VoiceCallFaults = EngineTest;

TEST_F(VoiceCall, WhatASpeakerSaysIsHeardSoonAndAlike) {
  Speaker& anna = Speak("anna", voice::probe::SpokenVoice(3));
  TickFor(3.2);

  // 3.2 s are 160 ticks: 150 of voice and 10 of the silence after it, which is sent too.
  ASSERT_EQ(anna.sent.size(), 150u + 10);
  size_t bytes = 0;
  for (size_t i = 0; i < anna.sent.size(); ++i) {
    EXPECT_EQ(anna.sent[i].sequence, i);
    bytes += anna.sent[i].bytes.size();
  }
  // Thousands of bits per second, over all 3.2 s.
  const double kbits = double(bytes) * 8 / 3.2 / 1000;
  EXPECT_GT(kbits, 16);
  EXPECT_LT(kbits, 30);

  EXPECT_GT(voice::probe::Likeness(anna.voice, heard, kLongestDelay), 0.85);

  // Less than 50 ms from mouth to ear.
  EXPECT_LT(voice::probe::BestDelay(anna.voice, heard, kSampleRate, kLongestDelay),
            kSampleRate / 20)
      << "delay in samples, on a network without delay";
}

TEST_F(VoiceCallFaults, AnUnevenNetworkIsSmoothedOver) {
  struct Case {
    const char* fault;
    // What the network does with the frame of this sequence: drop it, send it twice, or hold it
    // back some ticks.
    std::function<void(Call&, const std::string&, const EncodedFrame&)> carry;
    double likeness;
  };
  // A fixed seed, so a failure comes back in the next run. Only the first case draws from it, and
  // its second call goes on where its first stopped.
  std::mt19937 random(7);
  const std::vector<Case> cases = {
      {"one in ten lost at random",
       [&random](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         if (std::uniform_int_distribution(0, 9)(random) != 0) call.Carry(speaker, frame);
       },
       0.84},
      {"five in a row lost",
       [](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         // Drops 60 to 64, a gap of 100 ms.
         if (frame.sequence < 60 || frame.sequence >= 65) call.Carry(speaker, frame);
       },
       0.84},
      {"each sent twice",
       [](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         call.Carry(speaker, frame);
         // The copy comes a tick later, when the frame itself has already been received.
         call.Carry(speaker, frame, 1);
       },
       0.86},
      {"pairs swapped",
       [](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         call.Carry(speaker, frame, frame.sequence % 7 == 0 ? 1 : 0);
       },
       0.85},
      {"one in ten held back 60 ms",
       [](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         // Three ticks are 60 ms, in which the two frames that follow overtake this one.
         call.Carry(speaker, frame, frame.sequence % 10 == 3 ? 3 : 0);
       },
       0.85},
      {"numbers that come round past the largest",
       [](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         // Numbering starts 128 below the point where 32 bits come round, so frame 128 is numbered
         // 0, about 2.6 s into the talk.
         call.Carry(speaker, {frame.sequence + 0xffff'ff80u, frame.bytes});
       },
       0.86},
      {"bursts after a stall",
       [](Call& call, const std::string& speaker, const EncodedFrame& frame) {
         // Frames 1 to 8 all become due in the tick of frame 8: number 1 waits seven ticks, 7
         // waits one and 8 none. So eight arrive together every 160 ms.
         call.Carry(speaker, frame, frame.sequence % 8 == 0 ? 0 : 8 - frame.sequence % 8);
       },
       0.85},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    // Alike with the consonants, which no guess foresees; without them, any click stands out.
    for (const bool consonants : {true, false}) {
      // A call of its own for each run, so no late frames or adapted delay carry over from the run
      // before.
      Call call;
      call.network = [&call, &test](const std::string& speaker, const EncodedFrame& frame) {
        test.carry(call, speaker, frame);
      };
      const auto& anna = call.Speak("anna", voice::probe::SpokenVoice(4, 150, consonants));
      // The voice lasts 4 s; the rest leaves time for what is delayed to be heard.
      call.TickFor(4.4);
      if (consonants) {
        EXPECT_GT(voice::probe::Likeness(anna.voice, call.heard, kLongestDelay), test.likeness);
      } else {
        // A gap or a bad join would make a steeper step than the voice has anywhere itself.
        EXPECT_LT(LargestStep(call.heard), 1.5 * LargestStep(anna.voice));
      }
    }
  }
}

TEST_F(VoiceCall, ALostFrameIsRebuiltFromTheNext) {
  network = [this](const std::string& speaker, const EncodedFrame& frame) {
    // Loses a single frame, with the one before and the one after it intact.
    if (frame.sequence != 45) Carry(speaker, frame);
  };
  const Speaker& anna = Speak("anna", voice::probe::SpokenVoice(2));
  TickFor(2.2);
  // Frame 45, 0.9 s in, falls in the loudest part of a syllable.
  const int delay = voice::probe::BestDelay(anna.voice, heard, 40 * kFrameSamples, kLongestDelay);
  // The same 20 ms in what was heard, moved by the delay of the call.
  const auto lost = std::span(heard).subspan(45 * kFrameSamples + size_t(delay), kFrameSamples);
  const auto said = std::span(anna.voice).subspan(45 * kFrameSamples, kFrameSamples);
  // Loudness first, as a gap left silent would give 0; the likeness below then tells whether it is
  // the right sound.
  EXPECT_GT(Rms(lost), 0.6 * Rms(said));
  // The 100 ms around it.
  const auto around = std::span(anna.voice).subspan(43 * kFrameSamples, 5 * kFrameSamples);
  // No further delay is allowed here, as the span has already been moved by it.
  EXPECT_GT(voice::probe::Likeness(around,
                                   std::span(heard).subspan(43 * kFrameSamples + size_t(delay)), 0),
            0.7);
}

TEST_F(VoiceCallFaults, ClocksThatDisagreeKeepTheDelayInBounds) {
  for (const int pace : {1005, 995}) {
    SCOPED_TRACE(pace);
    Call call;
    Call::Speaker& anna = call.Speak("anna", voice::probe::SpokenVoice(30, 150, false));
    // Set before the first tick, so the clock is off for the whole call.
    anna.pace = pace;
    call.TickFor(30);
    // At 0.5 % the speaker's clock gains or loses 150 ms over the half minute: where the last
    // second said would be heard with no wait, and whether it is heard within the longest wait.
    const size_t said_from = anna.said.size() - 2 * kSampleRate;
    // Turns a place in what was said into one in what was heard: at a pace of 1005, sample
    // 1,005,000 is said when 1,000,000 have been heard.
    const auto heard_from = static_cast<size_t>(double(said_from) * 1000 / pace);
    // One second is compared, and may be up to 100 ms late. A delay that grew with the drift to
    // 150 ms would fall outside.
    EXPECT_GT(voice::probe::Likeness(std::span(anna.said).subspan(said_from, kSampleRate),
                                     std::span(call.heard).subspan(heard_from), kSampleRate / 10),
              0.85);
    EXPECT_LT(LargestStep(call.heard), 1.5 * LargestStep(anna.voice));
  }
}

TEST_F(VoiceCall, WhatPiledUpWhileTheDeviceStoodIsLetGo) {
  const Speaker& anna = Speak("anna", voice::probe::SpokenVoice(6));
  TickFor(1);
  device_plays = false;
  // 25 ticks of frames arrive with nothing to play them.
  TickFor(0.5);
  device_plays = true;
  TickFor(3);
  const size_t said_from = anna.said.size() - 2 * kSampleRate;
  // `heard` lacks the half second in which the device stood, hence the shift. Speech that still
  // waited behind the pile would come 500 ms late, far beyond the 100 ms allowed.
  EXPECT_GT(voice::probe::Likeness(std::span(anna.said).subspan(said_from, kSampleRate),
                                   std::span(heard).subspan(said_from - kSampleRate / 2),
                                   kSampleRate / 10),
            0.85);
}

TEST_F(VoiceCall, AfterAPauseTheNextWordsStartAfresh) {
  std::vector<float> talk = voice::probe::SpokenVoice(2);
  // Filled up with silence to 4 s, so the second voice begins just when sending is switched on
  // again.
  talk.resize(4 * kSampleRate);
  const std::vector<float> again = voice::probe::SpokenVoice(2, 190);
  talk.insert(talk.end(), again.begin(), again.end());
  Speaker& anna = Speak("anna", talk);
  TickFor(2);
  // The microphone is off but `said` goes on, which keeps both sides on the same time.
  anna.audio->SetSending(false);
  TickFor(2);
  anna.audio->SetSending(true);
  TickFor(2.2);
  // At most 50 ms late: the pause must not count as delay, nor its missing frames be waited for.
  EXPECT_GT(
      voice::probe::Likeness(again, std::span(heard).subspan(4 * kSampleRate), kSampleRate / 20),
      0.85);
}

TEST_F(VoiceCall, AtTheDevicesRate) {
  rate = 44100;
  const Speaker& anna = Speak("anna", voice::probe::SpokenVoice(2));
  TickFor(2.2);
  std::vector<float> at_48k;
  // Brings what was heard back to the voice's rate by going through it in steps of 44100 /
  // kSampleRate and taking the value between the two nearest samples. The bound keeps i + 1
  // inside.
  for (double at = 0; at + 1 < double(heard.size()); at += 44100.0 / kSampleRate) {
    const auto i = static_cast<size_t>(at);
    at_48k.push_back(heard[i] + (heard[i + 1] - heard[i]) * float(at - double(i)));
  }
  EXPECT_GT(voice::probe::Likeness(anna.voice, at_48k, kLongestDelay), 0.8);
}

TEST_F(VoiceCall, SpeakersMixAtTheirOwnVolumes) {
  const Speaker& low = Speak("low", voice::probe::SpokenVoice(6, 120));
  const Speaker& high = Speak("high", voice::probe::SpokenVoice(6, 230));
  TickFor(1);
  std::vector<float> both(low.voice.size());
  // What the listener should hear at full volumes is the plain sum of both voices.
  for (size_t i = 0; i < both.size(); ++i) both[i] = low.voice[i] + high.voice[i];
  EXPECT_GT(voice::probe::Likeness(std::span(both).first(kSampleRate), heard, kLongestDelay), 0.8);

  const auto part = [&](double from) {
    return std::span(both).subspan(size_t(from * kSampleRate), kSampleRate);
  };
  const auto heard_from = [&](double from) {
    // Begins 1000 samples before the given second, so a little of what came before it is included
    // in the search.
    return std::span(heard).subspan(size_t(from * kSampleRate) - 1000);
  };
  listener.SetVolume("high", 0);
  TickFor(1);
  const auto low_only = std::span(low.voice).subspan(kSampleRate, kSampleRate);
  // Tested both ways: like the low voice alone, and no longer like the two together.
  EXPECT_GT(voice::probe::Likeness(low_only, heard_from(1), kLongestDelay), 0.8);
  EXPECT_LT(voice::probe::Likeness(part(1), heard_from(1), kLongestDelay), 0.8);

  listener.SetVolume("high", 0.5f);
  listener.SetMuted("low", true);
  TickFor(1);
  const auto high_only = std::span(high.voice).subspan(2 * kSampleRate, kSampleRate);
  // Starts 0.2 s after the change, so that what was still under way does not count. With the low
  // voice muted, half of the high one's loudness is left.
  EXPECT_NEAR(Rms(HeardSince(size_t(2.2 * kSampleRate))), 0.5 * Rms(high_only),
              0.1 * Rms(high_only));

  listener.SetMuted("low", false);
  listener.SetVolume("high", 1);
  TickFor(1);
  EXPECT_GT(voice::probe::Likeness(part(3), heard_from(3), kLongestDelay), 0.8);

  network = [this](const std::string& speaker, const EncodedFrame& frame) {
    // The high voice goes on sending, but its frames no longer reach the listener that is about to
    // forget it.
    if (speaker == "low") Carry(speaker, frame);
  };
  listener.Forget("high");
  TickFor(1);
  // Forgetting one speaker must not disturb the other.
  const auto low_again = std::span(low.voice).subspan(4 * kSampleRate, kSampleRate);
  EXPECT_GT(voice::probe::Likeness(low_again, heard_from(4), kLongestDelay), 0.8);
}

TEST_F(VoiceCall, OneMutedBeforeTheyFirstSpeakIsNeverHeard) {
  // Set for a name from which nothing has come yet, and kept until its first frame does.
  listener.SetMuted("mallory", true);
  Speak("mallory", voice::probe::SpokenVoice(3));
  TickFor(1.2);
  // Exactly 0: not even the first frame may slip through.
  EXPECT_EQ(Rms(heard), 0);
  EXPECT_FALSE(listener.Speaking("mallory")) << "nor seen speaking";
  listener.SetMuted("mallory", false);
  TickFor(0.3);
  EXPECT_TRUE(listener.Speaking("mallory"));
  // A volume of 0 counts like a mute for who is seen speaking.
  listener.SetVolume("mallory", 0);
  EXPECT_FALSE(listener.Speaking("mallory"));
}

TEST_F(VoiceCall, WhoSpeaksIsToldAsItChanges) {
  // Two seconds of talk, two of quiet, and talk again.
  std::vector<float> talk = voice::probe::SpokenVoice(2);
  talk.resize(4 * kSampleRate);
  const std::vector<float> again = voice::probe::SpokenVoice(2);
  talk.insert(talk.end(), again.begin(), again.end());
  Speaker& anna = Speak("anna", talk);
  using Told = std::vector<std::pair<std::string, bool>>;
  Told told;
  listener.onSpeaking = [&](const std::string& speaker, bool speaking) {
    told.emplace_back(speaker, speaking);
  };
  anna.audio->onSpeaking = [&](const std::string& speaker, bool speaking) {
    // One's own voice is told under an empty name, so its entry reads "own " with nothing after
    // it.
    told.emplace_back("own " + speaker, speaking);
  };
  TickFor(0.3);
  EXPECT_TRUE(anna.audio->Speaking(""));
  EXPECT_TRUE(listener.Speaking("anna"));
  TickFor(1.7);
  // One entry for each side after two seconds of talk.
  EXPECT_EQ(told, (Told{{"own ", true}, {"anna", true}})) << "through the pauses between words";
  TickFor(1);
  EXPECT_FALSE(anna.audio->Speaking(""));
  EXPECT_FALSE(listener.Speaking("anna"));
  EXPECT_EQ(told, (Told{{"own ", true}, {"anna", true}, {"own ", false}, {"anna", false}}));

  told.clear();
  // Half a second into the second talk, which begins at 4 s.
  TickFor(1.5);
  anna.audio->SetSending(false);
  // No tick has run since sending was switched off, so the speaker's own end is told within that
  // call. The listener has not heard of it yet and tells it in the second that follows.
  EXPECT_EQ(told, (Told{{"own ", true}, {"anna", true}, {"own ", false}}))
      << "a muted speaker stops speaking at once";
  TickFor(1);
  EXPECT_EQ(told.back(), (std::pair<std::string, bool>("anna", false)));
  EXPECT_FALSE(anna.audio->Speaking(""));
}

TEST_F(VoiceCall, MutedNothingIsCapturedAndWithoutAMicrophoneTheGameGoesOn) {
  Speaker& anna = Speak("anna", voice::probe::SpokenVoice(2));
  TickFor(0.5);
  anna.audio->SetSending(false);
  const size_t sent = anna.sent.size();
  EXPECT_FALSE(anna.capture->Running());
  TickFor(0.5);
  // The ticks went on feeding the capture, but while it is off no frame is made of it.
  EXPECT_EQ(anna.sent.size(), sent);
  EXPECT_TRUE(anna.audio->SetSending(true));
  TickFor(0.2);
  // 0.2 s are ten ticks and ten frames, and the numbers go on from the last one sent without a gap
  // for the pause.
  EXPECT_EQ(anna.sent.size(), sent + 10);
  EXPECT_EQ(anna.sent.back().sequence, sent + 9) << "numbered on across a mute";

  // Unplugged mid-call: nothing more goes out, and it is told once.
  int lost = 0;
  anna.audio->onCaptureLost = [&] { ++lost; };
  anna.capture->Lose();
  EXPECT_EQ(lost, 1);
  // Losing the microphone also switches sending off.
  EXPECT_FALSE(anna.audio->Sending());
  EXPECT_FALSE(anna.audio->Speaking(""));
  const size_t before = anna.sent.size();
  TickFor(0.2);
  EXPECT_EQ(anna.sent.size(), before);
  anna.capture->Lose();
  EXPECT_EQ(lost, 1) << "a capture that is off loses nothing";

  // The listener's capture cannot start, so the request is refused and the state stays off.
  EXPECT_FALSE(listener.SetSending(true));
  EXPECT_FALSE(listener.Sending());
  EXPECT_FALSE(listener.Speaking(""));
  // No capture at all is allowed, and answers like one that fails.
  VoiceAudio without(own_mixer_, nullptr);
  EXPECT_FALSE(without.SetSending(true));
  // Whatever this machine has, the device's microphone answers and lets go.
  VoiceAudio device(own_mixer_, voice::DeviceMicrophone());
  // The answer depends on the machine, so the test asks only that it agrees with the state.
  EXPECT_EQ(device.SetSending(true), device.Sending());
  device.SetSending(false);
  EXPECT_FALSE(device.Sending());
}

TEST_F(VoiceCall, DamagedFramesAreLetGo) {
  const Speaker& anna = Speak("anna", voice::probe::SpokenVoice(2));
  network = [this](const std::string& speaker, const EncodedFrame& frame) {
    // A worthless frame goes ahead of each one under the same number, and must not take its place.
    Carry(speaker, {.sequence = frame.sequence, .bytes = std::vector<uint8_t>(5000, 1)});
    EncodedFrame damaged = frame;
    // Every tenth frame is itself spoilt, length and number kept, so the likeness asked for below
    // is lower than in the other tests.
    if (frame.sequence % 10 == 5) std::ranges::fill(damaged.bytes, uint8_t{0xff});
    Carry(speaker, damaged);
  };
  TickFor(2.2);
  EXPECT_GT(voice::probe::Likeness(anna.voice, heard, kLongestDelay), 0.6);
  // Whatever the decoder made of the damage, the output stays within full scale.
  for (const float sample : heard) ASSERT_LE(std::abs(sample), 1);
}

TEST(DeviceSamples, AnyFormatOfADeviceBecomesTheVoicesOwn) {
  using Format = voice::DeviceSamples::Format;
  struct Case {
    Format format;
    int channels;
    int rate;
  };
  for (const Case test : {Case{Format::Int16, 2, 44100}, Case{Format::Float, 1, kSampleRate},
                          Case{Format::UInt8, 1, 16000}, Case{Format::Int32, 2, 96000}}) {
    SCOPED_TRACE(testing::Message() << test.channels << " channels at " << test.rate);
    // A second of 1 kHz at half of full scale, in each channel alike.
    std::vector<std::byte> bytes;
    for (int i = 0; i < test.rate; ++i) {
      const double value = 0.5 * std::sin(2 * std::numbers::pi * 1000 * i / test.rate);
      for (int channel = 0; channel < test.channels; ++channel) {
        const auto put = [&bytes](auto sample) {
          // Appends the sample as it lies in memory, in the machine's own byte order.
          const auto* raw = reinterpret_cast<const std::byte*>(&sample);
          bytes.insert(bytes.end(), raw, raw + sizeof sample);
        };
        switch (test.format) {
          case Format::UInt8:
            // Unsigned, so silence lies at 128 and not at 0.
            put(static_cast<uint8_t>(std::lround(128 + 127 * value)));
            break;
          case Format::Int16:
            put(static_cast<int16_t>(std::lround(32767 * value)));
            break;
          case Format::Int32:
            // Multiplied as a double, which holds this factor exactly where a float would round it
            // up past the largest value.
            put(static_cast<int32_t>(std::lround(2147483647.0 * value)));
            break;
          case Format::Float:
            put(static_cast<float>(value));
            break;
        }
      }
    }
    // One object for the whole second, as it must carry what a read leaves over into the next.
    voice::DeviceSamples samples(test.format, test.channels, test.rate);
    std::vector<float> out;
    // In reads that end inside a sample.
    for (size_t at = 0; at < bytes.size(); at += 1001) {
      // 1001 is odd, so in the wider formats a read ends within a sample, and the next begins with
      // its remaining bytes. The last read is shorter.
      const auto read =
          samples.Convert(std::span(bytes).subspan(at, std::min<size_t>(1001, bytes.size() - at)));
      out.insert(out.end(), read.begin(), read.end());
    }
    // One second in gives one second out at the voice's rate, with two samples of leeway for the
    // ends.
    EXPECT_NEAR(double(out.size()), kSampleRate, 2);
    // A sine at half of full scale has a root mean square of about 0.354, whichever the format and
    // however many the channels.
    EXPECT_NEAR(Rms(out), 0.5 / std::sqrt(2), 0.01);
    int crossings = 0;
    // A tone of 1000 cycles changes sign twice in each, so about 2000 times; a wrong rate or a
    // misread sample would change the count.
    for (size_t i = 1; i < out.size(); ++i) crossings += (out[i - 1] < 0) != (out[i] < 0);
    EXPECT_NEAR(crossings, 2000, 4);
  }
}

}  // namespace
