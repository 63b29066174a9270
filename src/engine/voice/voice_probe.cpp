/*
 * Makes a synthetic voice, scores how well a received copy matches what was sent, and offers a
 * capture source fed by hand. Likeness and BestDelay both cut a 100 ms window from the sent
 * samples and let BestAt slide it over the heard ones, with Correlation scoring each position. A
 * delay counts from the window's own index, so both spans must begin at the same moment and share
 * one sample rate.
 */
#include "engine/voice/voice_probe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace voice::probe {

namespace {

constexpr int kWindow = kSampleRate / 10;
constexpr int kCoarse = 8;

// Normalised by both energies, so loudness does not matter: a copy at half the volume still scores
// 1. `b` is read by the indices of `a` and must be at least as long. Silence on either side gives
// 0 instead of a division by zero.
double Correlation(std::span<const float> a, std::span<const float> b) {
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

struct Match {
  double correlation = 0;
  int delay = 0;
};

// The best correlation of `window`, which starts at `start` of the sent, within the heard.
Match BestAt(std::span<const float> window, size_t start, std::span<const float> heard,
             int longest_delay) {
  // Starting from 0 means that a negative correlation never wins. If no delay fits or none
  // correlates, the answer is 0 at delay 0.
  double best = 0;
  int best_delay = 0;
  const auto fits = [&](int delay) {
    return start + size_t(delay) + window.size() <= heard.size();
  };
  for (int delay = 0; delay <= longest_delay && fits(delay); delay += kCoarse) {
    const double here = Correlation(window, heard.subspan(start + size_t(delay), window.size()));
    if (here > best) best = here, best_delay = delay;
  }
  Match match{best, best_delay};
  // The coarse pass tried every eighth delay; this one goes by single samples around its best, so
  // a coarse 16 is refined over 8 to 24.
  for (int delay = std::max(0, best_delay - kCoarse); delay <= best_delay + kCoarse; ++delay) {
    if (!fits(delay)) break;
    const double here = Correlation(window, heard.subspan(start + size_t(delay), window.size()));
    if (here > match.correlation) match = {here, delay};
  }
  return match;
}

}  // namespace

std::vector<float> SpokenVoice(double seconds, double first_pitch, bool consonants) {
  const auto count = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> samples(count);
  // Seeded by the whole part of the pitch, so equal arguments give equal samples and a measure can
  // be repeated.
  std::mt19937 random(static_cast<unsigned>(first_pitch));
  std::normal_distribution<double> hiss(0, 1);
  double noise = 0;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    const double pitch = first_pitch + 50 * std::sin(2 * std::numbers::pi * 0.7 * t) +
                         10 * std::sin(2 * std::numbers::pi * 3.1 * t);
    // The phase is summed step by step because the pitch moves; pitch times `t` would bend the
    // frequency more and more as `t` grows.
    phase += 2 * std::numbers::pi * pitch / kSampleRate;
    double sound = 0;
    for (int harmonic = 1; harmonic <= 8; ++harmonic) {
      // A vowel's shape: the harmonics near 500 Hz and 1.5 kHz carry most.
      const double frequency = pitch * harmonic;
      const double formants = 1 / (1 + std::pow((frequency - 500) / 300, 2)) +
                              0.5 / (1 + std::pow((frequency - 1500) / 400, 2));
      sound += formants / harmonic * std::sin(harmonic * phase);
    }
    // Syllables of 0.2 s, every fifth a pause.
    const double syllable = std::fmod(t, 0.25) / 0.25;
    // At 1.1 s, 1.1 / 0.25 is 4.4, which truncates to 4: a pause, as is all from 1.0 to 1.25 s.
    const bool pause = static_cast<int>(t / 0.25) % 5 == 4;
    const double envelope = pause ? 0 : std::pow(std::sin(std::numbers::pi * syllable), 2);
    // Each syllable opens with a consonant's hiss, which no guess can foresee.
    noise = 0.7 * noise + hiss(random);
    const double consonant =
        pause || !consonants ? 0 : std::exp(-std::pow((syllable - 0.12) / 0.05, 2));
    samples[i] = static_cast<float>(0.12 * envelope * sound + 0.04 * consonant * noise);
  }
  return samples;
}

double Likeness(std::span<const float> sent, std::span<const float> heard, int longest_delay) {
  double weighted = 0, weights = 0;
  for (size_t start = 0; start + kWindow <= sent.size(); start += kWindow) {
    const std::span<const float> window = sent.subspan(start, kWindow);
    double energy = 0;
    for (const float sample : window) energy += double(sample) * sample;
    // Pauses say nothing of how a voice is heard.
    if (energy / kWindow < 1e-5) continue;
    // A window that `heard` is too short to hold scores 0 at its full weight, so a cut-off
    // recording lowers the result: energies 3 and 1 with correlations 1 and 0 give 0.75.
    weighted += energy * BestAt(window, start, heard, longest_delay).correlation;
    weights += energy;
  }
  return weights > 0 ? weighted / weights : 0;
}

int BestDelay(std::span<const float> sent, std::span<const float> heard, size_t start,
              int longest_delay) {
  return BestAt(sent.subspan(start, kWindow), start, heard, longest_delay).delay;
}

bool FedCapture::Start(std::function<void(std::span<const float>)> take) {
  // Without a device `take_` stays empty, which is what makes Feed refuse samples.
  if (present_) take_ = std::move(take);
  return present_;
}

bool FedCapture::Feed(std::span<const float> samples) {
  if (!take_) return false;
  take_(samples);
  return true;
}

}  // namespace voice::probe
