#pragma once

#include <QByteArray>
#include <optional>

#include "framework/library/vl_debug_logger.h"

// Downloaded files, under "cache" in the data folder. A file is trusted for as long as it exists;
// a new version needs a new name. Names come from other players and from the server, so one that
// could lead out of the folder never exists and is never written.
class StorageCache {
 public:
  static constexpr auto CacheFolderPath = "cache";
  static constexpr auto CacheFileExtension = ".ab";

  static bool IsSafeName(const QString& file);

  static bool Exists(const QString& file);
  static std::optional<QByteArray> GetBytesFromLocation(const QString& file);
  static void WriteBytesToFile(const QByteArray& bytes, const QString& file);
  static void Remove(const QString& file);
  static void ClearCache();

  static inline VlDebugLogger DebugLogger;
};
