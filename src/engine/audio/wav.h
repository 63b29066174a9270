#pragma once

#include <QByteArray>
#include <optional>

#include "engine/sound.h"

// Where the samples of a WAV file lie, in bytes from its start.
struct WavSamples {
  int rate = 0;
  qsizetype offset = 0;
  size_t count = 0;
};

// Reads a WAV file of the kind that the build bakes: uncompressed, mono, 16 bits. Any other
// content, and a file cut short, gives nothing.
std::optional<SoundData> DecodeWav(const QByteArray& file);
// The same checks, without copying the samples.
std::optional<WavSamples> FindWavSamples(const QByteArray& file);
