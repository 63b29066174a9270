#pragma once

#include <QByteArray>
#include <optional>

#include "engine/sound.h"

// Reads a WAV file of the kind that the build bakes: uncompressed, mono, 16 bits. Any other
// content, and a file cut short, gives nothing.
std::optional<SoundData> DecodeWav(const QByteArray& file);
