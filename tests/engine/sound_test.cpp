/*
 * Checks the mixer sample by sample, then the reading of WAV files and the baked sounds
 * themselves. The mixer tests start short clips or a stream on channels of different groups,
 * render a few samples and compare them with sums worked out by hand. The low rate of most of
 * these tests makes loudness changes complete within a sample; fades are tested at 44100. The last
 * test plays a music file from disk beside a decoded copy and watches how much of it stays in
 * memory.
 */
#include "engine/sound.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>

#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/files.h"

namespace {

using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

// At this rate a change of loudness completes within one sample.
constexpr int kRate = 100;

// Turns values from -1 to 1 into 16-bit samples. The cast cuts off the fraction, so 0.5 becomes
// 16383, an error well inside the tolerance of Sounds.
AudioClip Clip(const std::vector<float>& values, int rate = kRate) {
  SoundData sound{.name = "test", .rate = rate, .samples = {}};
  for (const float value : values) sound.samples.push_back(static_cast<qint16>(value * 32767));
  return std::make_shared<const SoundData>(std::move(sound));
}

// Compares lengths as well as values.
auto Sounds(const std::vector<float>& values) { return Pointwise(FloatNear(0.002f), values); }

struct MixerTest : testing::Test {
  std::vector<float> Next(size_t count, int rate = kRate) {
    // Filled with 9, which no test expects, so a sample that Render leaves alone shows as a
    // failure.
    std::vector<float> out(count, 9);
    mixer.Render(out, rate);
    return out;
  }

  Mixer mixer;
  int effects = mixer.AddChannel(SoundGroup::SFX);
  int music = mixer.AddChannel(SoundGroup::Music);
};

TEST_F(MixerTest, OneShotsOverlapOverALoopAndEnd) {
  mixer.Start(music, {.clip = Clip({0.1f, -0.1f}), .loop = true, .exclusive = true});
  mixer.Start(effects, {.clip = Clip({0.2f, 0.2f, 0.2f})});
  EXPECT_THAT(Next(1), Sounds({0.3f}));
  mixer.Start(effects, {.clip = Clip({0.4f}), .volume = 0.5f});
  // The first shot has two samples left and the new one adds 0.4 * 0.5 for one sample: -0.1 + 0.2
  // + 0.2, then 0.1 + 0.2, then the loop alone.
  EXPECT_THAT(Next(4), Sounds({0.3f, 0.3f, -0.1f, 0.1f}));

  // An exclusive start replaces what its channel plays, so the loop is gone and silence follows
  // the single sample.
  mixer.Start(music, {.clip = Clip({0.5f}), .exclusive = true});
  EXPECT_THAT(Next(2), Sounds({0.5f, 0}));
  EXPECT_FALSE(mixer.IsAudible());
}

TEST_F(MixerTest, PitchAndSampleRateResample) {
  mixer.Start(effects, {.clip = Clip({0, 0.1f, 0.2f, 0.3f, 0.4f}), .pitch = 2});
  // Pitch 2 takes every second sample and is through the clip after three.
  EXPECT_THAT(Next(4), Sounds({0, 0.2f, 0.4f, 0}));
  mixer.Start(effects, {.clip = Clip({0.2f, 0.4f}, kRate / 2)});
  // At half the output rate each sample lasts for two, with the value between neighbours in the
  // gap; the last one falls to silence by way of 0.2.
  EXPECT_THAT(Next(5), Sounds({0.2f, 0.3f, 0.4f, 0.2f, 0}));
}

TEST_F(MixerTest, LevelsMultiplyAndAMutedGroupLetsTheDeviceSleep) {
  mixer.Start(music, {.clip = Clip({0.8f}), .loop = true});
  mixer.SetLevel(SoundGroup::Master, -6.02f);
  mixer.SetLevel(SoundGroup::Music, -20);
  mixer.SetLevel(SoundGroup::SFX, Sound::kSilenceDb);
  mixer.SetChannel(music, 0.5f, 1);
  mixer.Start(effects, {.clip = Clip({0.8f, 0.8f, 0.8f})});
  // -6.02 dB is about a half and -20 dB a tenth: 0.8 * 0.5 * 0.1 * 0.5 for the channel gives 0.02.
  // The shot adds nothing, as its group is silent.
  EXPECT_THAT(Next(1), Sounds({0.02f}));

  mixer.SetLevel(SoundGroup::Music, Sound::kSilenceDb);
  mixer.SetLevel(SoundGroup::SFX, 0);
  EXPECT_FALSE(mixer.IsAudible()) << "a shot fired while muted must not sound late";
  // The loop must outlast this and the muting, and comes back at 0.8 * 0.5 * 0.5.
  mixer.KeepOnlyLoops();
  mixer.SetLevel(SoundGroup::Music, 0);
  EXPECT_THAT(Next(1), Sounds({0.2f}));
}

TEST_F(MixerTest, AFloodOfShotsNeitherClipsNorEvictsTheMusic) {
  mixer.Start(music, {.clip = Clip({0.1f}), .loop = true});
  for (int i = 0; i < 200; ++i) mixer.Start(effects, {.clip = Clip({0.9f, -0.9f})});
  // The shots add up to far more than full scale and are held to 1 and -1. The third sample is the
  // loop alone, which shows that it kept its voice through 200 starts.
  EXPECT_THAT(Next(3), Sounds({1, -1, 0.1f}));
}

TEST_F(MixerTest, ARemovedChannelFadesOutWithoutAClick) {
  constexpr int kRealRate = 44100;
  mixer.Start(music, {.clip = Clip({0.5f}), .loop = true});
  Next(10, kRealRate);
  mixer.RemoveChannel(music);
  // A fiftieth of a second is 882 samples here: the first is still near full loudness, and after
  // them nothing is left.
  EXPECT_GT(Next(kRealRate / 50, kRealRate).front(), 0.49f);
  EXPECT_THAT(Next(10, kRealRate), Each(0.0f));
}

// Counts its samples up from 0, at whatever rate it is asked for.
struct Counting : Mixer::Stream {
  // The count runs on across calls, so a skipped or repeated piece would show as a jump in the
  // values.
  void Pull(std::span<float> out, int rate) override {
    rates.push_back(rate);
    for (float& sample : out) sample = static_cast<float>(pulled++) / 1000;
  }
  int pulled = 0;
  std::vector<int> rates;
};

TEST_F(MixerTest, AStreamPlaysAsItIsMadeAndFadesInAndOut) {
  const int voice = mixer.AddChannel(SoundGroup::Voice);
  // Silences the music to show that the voice group does not hang on it.
  mixer.SetLevel(SoundGroup::Music, Sound::kSilenceDb);
  auto stream = std::make_shared<Counting>();
  mixer.Start(voice, {.stream = stream, .exclusive = true});
  EXPECT_TRUE(mixer.IsAudible()) << "in a group of its own, under the game's";
  EXPECT_THAT(Next(3), Sounds({0, 0.001f, 0.002f}))
      << "rises from silence, in a sample at this rate";
  mixer.SetChannel(voice, 0.5f, 1);
  // Samples 3 and 4 of the stream, at half volume.
  EXPECT_THAT(Next(2), Sounds({0.0015f, 0.002f}));

  constexpr int kRealRate = 44100;
  const std::vector<float> long_piece = Next(1000, kRealRate);
  EXPECT_EQ(stream->pulled, 1005) << "in pieces, with nothing skipped";
  // Three, two and a thousand samples have been pulled, so the last is number 1004, worth 1.004
  // before the volume.
  EXPECT_NEAR(long_piece.back(), 0.5f * 1.004f, 0.002f);
  mixer.Stop(voice);
  EXPECT_GT(Next(10, kRealRate).front(), 0.4f) << "fades out";
  Next(kRealRate / 50, kRealRate);
  // After the fade the stream must not be pulled again, and the mixer must drop its share of it:
  // the one left is the test's own.
  const int pulled = stream->pulled;
  EXPECT_THAT(Next(10), Each(0.0f));
  EXPECT_EQ(stream->pulled, pulled);
  EXPECT_EQ(stream.use_count(), 1) << "let go of";
  EXPECT_FALSE(mixer.IsAudible());
}

TEST(Wav, DamagedFilesAreRefused) {
  const QByteArray good = ReadFile(Content::Path("sound/sfx/click.wav")).value();
  // The refusals below mean something only if the untouched file decodes.
  ASSERT_TRUE(DecodeWav(good));
  const auto patched = [&](int at, const QByteArray& bytes) {
    // Replaces bytes in place in a copy, so the length stays right and the refusal must come from
    // the contents.
    return QByteArray(good).replace(at, bytes.size(), bytes);
  };
  for (const QByteArray& bad :
       {QByteArray(), good.left(10), good.left(30), good.chopped(1), patched(22, "\2"),
        patched(24, QByteArray(4, 0)), patched(16, QByteArray(4, '\xff'))}) {
    EXPECT_FALSE(DecodeWav(bad)) << bad.left(44).toHex().constData();
  }
}

TEST(BakedSounds, AllLoadAudibleAndUnclipped) {
  const QDir folder(Content::Path("sound"));
  int count = 0;
  for (QDirIterator it(folder.path(), {"*.wav"}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext(); ++count) {
    // Names are relative to the sound folder and leave out ".wav".
    const QString name = folder.relativeFilePath(it.next()).chopped(4);
    SCOPED_TRACE(name.toStdString());
    const AudioClip clip = Sound::Load(name);
    ASSERT_TRUE(clip);
    const auto [low, high] = std::ranges::minmax(clip->Samples());
    // Negated as an int, so even the lowest 16-bit value has a positive counterpart.
    const int peak = std::max<int>(-low, high);
    EXPECT_GT(peak, 1000);
    EXPECT_LT(peak, 32000);
    // In a loop the last sample is followed by the first, so a wide step between them would be
    // heard in every round.
    EXPECT_LT(std::abs(clip->Samples().back() - clip->Samples().front()), 1500) << "would click";
  }
  EXPECT_GT(count, 0);
}

// How much of the mapping that holds `inside` is in this process's memory, in kilobytes.
int ResidentKilobytesAround(const void* inside) {
  // Linux lists each mapping in smaps as a line that begins with "start-end" in hexadecimal,
  // followed by lines of fields, among them "Rss:" in kilobytes. The end lies just outside the
  // mapping. The result is -1 if no mapping holds the address.
  const auto address = reinterpret_cast<uintptr_t>(inside);
  const QStringList lines = QString(*ReadFile("/proc/self/smaps")).split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringList range = lines[i].section(' ', 0, 0).split('-');
    if (range.size() != 2 || range[0].toULongLong(nullptr, 16) > address ||
        address >= range[1].toULongLong(nullptr, 16)) {
      continue;
    }
    for (qsizetype j = i + 1; j < lines.size(); ++j) {
      if (lines[j].startsWith("Rss:")) return lines[j].simplified().section(' ', 1, 1).toInt();
    }
  }
  return -1;
}

TEST(BakedSounds, MusicPlaysFromItsFileAsItWouldDecodedAndGivesBackWhatItPassed) {
  const AudioClip streamed = Sound::Load("music/majlis");
  const auto decoded = DecodeWav(*ReadFile(Content::Path("sound/music/majlis.wav")));
  ASSERT_TRUE(streamed && decoded);
  EXPECT_TRUE(streamed->samples.empty()) << "held whole";

  Mixer from_file, from_memory;
  const int rate = decoded->rate;
  for (auto [mixer, clip] : {std::pair{&from_file, streamed},
                             {&from_memory, std::make_shared<const SoundData>(*decoded)}}) {
    mixer->Start(mixer->AddChannel(SoundGroup::Music), {.clip = clip, .loop = true});
  }
  const size_t length = decoded->samples.size();
  std::vector<float> heard(4096), expected(4096);
  // A round and a quarter, so the comparison covers the seam of the loop and the start of the file
  // a second time, after it may have been given back.
  for (size_t played = 0; played < length * 5 / 4; played += heard.size()) {
    from_file.Render(heard, rate);
    from_memory.Render(expected, rate);
    ASSERT_EQ(heard, expected) << "after " << played << " samples";
    // The system maps ahead of the player what it has read ahead, at times a whole large page
    // (2 MB) of a freshly written file at once; but by the end of the first round a clip held whole
    // would hold all of it, where one that gives back holds at most the last such page.
    if (played < length && played + heard.size() >= length) {
      // Asked once, in the piece that reaches the end of the first round. A clip of 4,000,000
      // samples takes 7812 kB, so fewer than 6788 may be resident.
      ASSERT_LT(ResidentKilobytesAround(streamed->Samples().data() + played),
                int(length * sizeof(std::int16_t) / 1024) - 1024);
    }
  }
  // What was given back must still read the same when asked for again.
  EXPECT_TRUE(std::ranges::equal(streamed->Samples(), decoded->samples));
}

}  // namespace
