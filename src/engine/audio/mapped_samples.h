#pragma once

#include <QFile>
#include <cstdint>
#include <memory>
#include <span>

// The samples of a long WAV file, read from the file as they are played rather than held: the
// system pages them in ahead of the player, and the player gives back what it has passed.
class MappedSamples {
 public:
  // Nothing if the file cannot be mapped or is not a WAV file that `DecodeWav` would read.
  static std::unique_ptr<MappedSamples> Open(const QString& path, int* rate);

  std::span<const std::int16_t> All() const { return samples_; }
  // Lets the system take back the pages that hold these samples, but for the one that `end` lies
  // on. Reading them again is slower but gives the same values.
  void LetGo(size_t begin, size_t end) const;

 private:
  QFile file_;
  std::span<const std::int16_t> samples_;
};
