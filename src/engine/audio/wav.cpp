/*
 * Walks the chunks of a RIFF file to find its samples. `FindWavSamples` makes all the checks and
 * gives a place and a count, from which `DecodeWav` copies.
 */
#include "engine/audio/wav.h"

#include <QtEndian>

namespace {

constexpr qsizetype kFileHeader = 12;
constexpr qsizetype kChunkHeader = 8;
constexpr int kHighestRate = 192000;

// The sample rate that a format chunk states, or 0 for a format that we do not play.
int RateOf(QByteArrayView format) {
  if (format.size() < 16) return 0;
  const auto word = [&](int at) { return qFromLittleEndian<quint16>(format.data() + at); };
  const bool is_mono_pcm16 = word(0) == 1 && word(2) == 1 && word(14) == 16;
  const auto rate = qFromLittleEndian<quint32>(format.data() + 4);
  return is_mono_pcm16 && rate <= kHighestRate ? static_cast<int>(rate) : 0;
}

}  // namespace

std::optional<WavSamples> FindWavSamples(const QByteArray& file) {
  if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  int rate = 0;
  // The condition guarantees a whole chunk header, so the reads of kind and size stay inside the
  // file.
  for (qsizetype at = kFileHeader; at + kChunkHeader <= file.size();) {
    const QByteArray kind = file.mid(at, 4);
    const qsizetype size = qFromLittleEndian<quint32>(file.constData() + at + 4);
    at += kChunkHeader;
    // Compares with the bytes that remain, so a chunk that claims more than the file holds ends
    // the search.
    if (size > file.size() - at) break;
    if (kind == "fmt ") rate = RateOf(QByteArrayView(file.constData() + at, size));
    // Needs a playable format chunk first. A size of 5 gives 2 samples; the odd byte is ignored.
    if (kind == "data" && rate > 0 && size >= 2) {
      return WavSamples{.rate = rate, .offset = at, .count = size_t(size / 2)};
    }
    // Chunks are padded to even lengths: one of 5 bytes takes up 6.
    at += size + size % 2;
  }
  return std::nullopt;
}

std::optional<SoundData> DecodeWav(const QByteArray& file) {
  const auto at = FindWavSamples(file);
  if (!at) return std::nullopt;
  SoundData sound;
  sound.rate = at->rate;
  sound.samples.resize(at->count);
  qFromLittleEndian<qint16>(file.constData() + at->offset, qsizetype(at->count),
                            sound.samples.data());
  return sound;
}
