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

std::optional<SoundData> DecodeWav(const QByteArray& file) {
  if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  SoundData sound;
  sound.rate = 0;
  for (qsizetype at = kFileHeader; at + kChunkHeader <= file.size();) {
    const QByteArray kind = file.mid(at, 4);
    const qsizetype size = qFromLittleEndian<quint32>(file.constData() + at + 4);
    at += kChunkHeader;
    if (size > file.size() - at) break;
    const QByteArrayView body(file.constData() + at, size);
    if (kind == "fmt ") sound.rate = RateOf(body);
    if (kind == "data" && sound.rate > 0 && size >= 2) {
      sound.samples.resize(size / 2);
      qFromLittleEndian<qint16>(body.data(), size / 2, sound.samples.data());
      return sound;
    }
    at += size + size % 2;
  }
  return std::nullopt;
}
