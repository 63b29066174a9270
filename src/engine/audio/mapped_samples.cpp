#include "engine/audio/mapped_samples.h"

#include <QtEndian>

#include "engine/audio/wav.h"

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

std::unique_ptr<MappedSamples> MappedSamples::Open(const QString& path, int* rate) {
  if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) return nullptr;
  auto mapped = std::unique_ptr<MappedSamples>(new MappedSamples);
  mapped->file_.setFileName(path);
  if (!mapped->file_.open(QIODevice::ReadOnly)) return nullptr;
  const qint64 size = mapped->file_.size();
  const uchar* bytes = mapped->file_.map(0, size);
  if (!bytes) return nullptr;
  const auto at = FindWavSamples(
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size)));
  // Samples that do not start at an even byte cannot be read in place.
  if (!at || at->offset % alignof(std::int16_t) != 0) return nullptr;
  mapped->samples_ = {reinterpret_cast<const std::int16_t*>(bytes + at->offset), at->count};
  *rate = at->rate;
  return mapped;
}

void MappedSamples::LetGo(size_t begin, size_t end) const {
#ifdef Q_OS_UNIX
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<uintptr_t>(samples_.data() + begin);
  const auto to = reinterpret_cast<uintptr_t>(samples_.data() + std::min(end, samples_.size()));
  // The page that `begin` lies on goes too: the file's header before it is never read again, and
  // the samples before it were let go earlier.
  const uintptr_t first = from / page * page, last = to / page * page;
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
  Q_UNUSED(begin);
  Q_UNUSED(end);
#endif
}
