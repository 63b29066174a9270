/*
 * Mixes everything that plays into one mono stream of floats. The public methods each take the one
 * mutex, and the private helpers count on it being held. The game's calls change only channels,
 * levels and the list of voices. `Render` then moves each voice's gain towards the target that
 * those imply, adds the voice to the sum, drops what has finished and limits the result. A stop is
 * thus usually a request to fade, which later renders carry out.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mapped_samples.h"

namespace {

constexpr float kFullScale = 32768;
constexpr float kGlideSeconds = 0.01f;
constexpr float kKnee = 0.8f;
// How many samples a clip that plays from its file passes before it gives them back.
constexpr size_t kGiveBackEvery = 1 << 15;
// A stream is pulled in pieces of at most this many samples, into room on the device thread's
// stack.
constexpr size_t kStreamPiece = 256;

float GainOf(float decibels) {
  // -20 dB gives 0.1 and 0 dB gives 1. The floor gives an exact 0, which the tests for silence
  // compare against.
  return decibels <= Sound::kSilenceDb ? 0 : std::pow(10.0f, decibels / 20);
}

// Leaves all below the knee untouched and bends a pile-up of sounds under full scale.
float Limit(float sample) {
  // A sample of 1 has an excess of 0.2, so it becomes 0.8 + 0.2 * tanh(1), about 0.95. The curve
  // leaves the knee with a slope of 1, so there is no corner to hear.
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

int Mixer::AddChannel(SoundGroup group) {
  std::lock_guard lock(mutex_);
  channels_.emplace(next_channel_, Channel{group});
  return next_channel_++;
}

void Mixer::RemoveChannel(int channel) {
  std::lock_guard lock(mutex_);
  // Voices that still fade outlive their channel. That works because `TargetGain` answers for a
  // stopped voice before it looks the channel up.
  StopVoices(channel, false);
  channels_.erase(channel);
}

void Mixer::SetChannel(int channel, float volume, float pitch) {
  std::lock_guard lock(mutex_);
  channels_.at(channel).volume = volume;
  channels_.at(channel).pitch = pitch;
  for (Voice& voice : voices_) {
    // Speed is stored in each voice, so it has to be refreshed here; volume is read from the
    // channel at every render.
    if (voice.channel == channel) voice.speed = voice.pitch * pitch;
  }
}

void Mixer::Start(int channel, Request request) {
  std::lock_guard lock(mutex_);
  // Comes before the check for an empty clip, so an exclusive request without samples still ends
  // the previous voice.
  if (request.exclusive) StopVoices(channel, true);
  if (!request.stream && (!request.clip || request.clip->Samples().empty())) return;
  Voice voice{std::move(request), channel};
  voice.speed = voice.pitch * channels_.at(channel).pitch;
  // A stream rises from silence and never runs out.
  voice.loop |= voice.stream != nullptr;
  // A clip starts at its full target, which keeps its attack. A silent one-shot is dropped, but a
  // silent loop stays, since its volume may rise later.
  voice.gain = voice.stream ? 0 : TargetGain(voice);
  if (voice.gain == 0 && !voice.loop) return;
  if (voices_.size() >= kMaxVoices) {
    // Voices are appended, so the first match is the oldest. Loops that still play are not pushed
    // out; if they fill the list, the new sound is dropped.
    const auto oldest = std::ranges::find_if(
        voices_, [](const Voice& other) { return !other.loop || other.stopped; });
    if (oldest == voices_.end()) return;
    voices_.erase(oldest);
  }
  voices_.push_back(std::move(voice));
}

void Mixer::Stop(int channel) {
  std::lock_guard lock(mutex_);
  StopVoices(channel, false);
}

void Mixer::StopVoices(int channel, bool exclusive_only) {
  for (Voice& voice : voices_) {
    if (voice.channel == channel && (voice.exclusive || !exclusive_only)) voice.stopped = true;
  }
  // Only a voice that is being heard needs to fade out.
  std::erase_if(voices_, [](const Voice& voice) {
    return voice.stopped && (voice.gain == 0 || (!voice.stream && voice.position == 0));
  });
}

void Mixer::SetLevel(SoundGroup group, float decibels) {
  std::lock_guard lock(mutex_);
  levels_[static_cast<size_t>(group)] = decibels;
}

float Mixer::Level(SoundGroup group) const {
  std::lock_guard lock(mutex_);
  return levels_[static_cast<size_t>(group)];
}

bool Mixer::IsAudible() const {
  std::lock_guard lock(mutex_);
  // Asks for targets, not present gains, so a voice that is only fading out does not count.
  return std::ranges::any_of(voices_, [this](const Voice& voice) { return TargetGain(voice) > 0; });
}

void Mixer::KeepOnlyLoops() {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loop || voice.stopped; });
}

float Mixer::TargetGain(const Voice& voice) const {
  if (voice.stopped) return 0;
  const Channel& channel = channels_.at(voice.channel);
  const auto gain = [this](SoundGroup of) { return GainOf(levels_[static_cast<size_t>(of)]); };
  // A channel in the master group takes 1 here, or the master level would be applied twice.
  const float group = channel.group == SoundGroup::Master ? 1 : gain(channel.group);
  return voice.volume * channel.volume * group * gain(SoundGroup::Master);
}

void Mixer::Render(std::span<float> out, int rate) {
  std::ranges::fill(out, 0.0f);
  {
    // The lock ends before the limiter, which touches only the caller's buffer.
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) AddVoice(voice, out, rate);
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
  }
  for (float& sample : out) sample = Limit(sample);
}

void Mixer::AddVoice(Voice& voice, std::span<float> out, int rate) const {
  if (voice.stream) return AddStream(voice, out, rate);
  const std::span<const std::int16_t> samples = voice.clip->Samples();
  const auto length = static_cast<double>(samples.size());
  // Clip samples per output sample: a 22050 Hz clip at speed 1 moves by 0.5 on a 44100 Hz device.
  const double step = voice.speed * voice.clip->rate / rate;
  const float target = TargetGain(voice);
  // At 44100 Hz a full swing from 0 to 1 takes 441 samples.
  const float glide = 1 / (kGlideSeconds * static_cast<float>(rate));
  // The neighbour of the last sample: a loop blends into its own start, a one-shot into silence.
  const float after_end = voice.loop ? samples.front() : 0;
  for (float& sum : out) {
    const auto index = static_cast<size_t>(voice.position);
    const float here = samples[index];
    const float next = index + 1 < samples.size() ? samples[index + 1] : after_end;
    const auto between = static_cast<float>(voice.position - static_cast<double>(index));
    // Moves by at most one glide step and lands exactly on the target, so the comparison with 0
    // below can succeed.
    voice.gain = std::clamp(target, voice.gain - glide, voice.gain + glide);
    sum += (here + (next - here) * between) * voice.gain / kFullScale;
    voice.position += step;
    const bool ran_out = voice.position >= length;
    // A step may be longer than a very short clip, so a single subtraction might not bring the
    // index back in range.
    if (ran_out) voice.position = std::fmod(voice.position, length);
    voice.wrapped |= ran_out;
    voice.finished = (ran_out && !voice.loop) || (voice.stopped && voice.gain == 0);
    if (voice.finished) break;
  }
  if (voice.clip->mapped) GiveBackPlayed(voice);
}

void Mixer::AddStream(Voice& voice, std::span<float> out, int rate) const {
  const float target = TargetGain(voice);
  const float glide = 1 / (kGlideSeconds * static_cast<float>(rate));
  std::array<float, kStreamPiece> piece;
  // 600 samples are pulled as 256, 256 and 88.
  for (size_t start = 0; start < out.size(); start += piece.size()) {
    const std::span<float> made(piece.data(), std::min(piece.size(), out.size() - start));
    voice.stream->Pull(made, rate);
    for (size_t i = 0; i < made.size(); ++i) {
      voice.gain = std::clamp(target, voice.gain - glide, voice.gain + glide);
      // Stream samples are within -1 to 1 already, so they are not divided by the full scale as
      // clip samples are.
      out[start + i] += made[i] * voice.gain;
    }
    voice.finished = voice.stopped && voice.gain == 0;
    if (voice.finished) return;
  }
}

void Mixer::GiveBackPlayed(Voice& voice) {
  const MappedSamples& file = *voice.clip->mapped;
  // Once the end was passed, the tail is given back first and counting restarts at the clip's
  // start.
  if (std::exchange(voice.wrapped, false)) {
    file.LetGo(voice.given_back, file.All().size());
    voice.given_back = 0;
  }
  // The sample at the position is read again, for the step to the next.
  const auto reading = static_cast<size_t>(voice.position);
  // Waits for a run of 32768 samples, so that most renders make no call to the system.
  if (reading >= voice.given_back + kGiveBackEvery) {
    file.LetGo(voice.given_back, reading);
    voice.given_back = reading;
  }
}
