/*
 * Turns a name into a path in the cache folder and reads, writes or deletes the file there.
 * Reading, writing and removing all go through FullPath, whose empty answer means that the name is
 * refused or the data folder is not open. Exists is then false, and a write returns without
 * logging.
 */
#include "framework/library/storage_cache.h"

#include <QDir>
#include <QFileInfo>

#include "engine/files.h"
#include "engine/text.h"

namespace {

// Empty for a name that may not be cached.
QString FullPath(QString file) {
  if (!DataFolder::IsOpen() || !StorageCache::IsSafeName(file)) return {};
  const qsizetype dot = file.lastIndexOf('.');
  // Only a dot in the last part starts an extension: "a.b/face.png" becomes "a.b/face.ab", and
  // "a.b/face" just gets ".ab" added.
  if (dot > file.lastIndexOf('/')) file.truncate(dot);
  return DataFolder::Path(StorageCache::CacheFolderPath) + '/' + file +
         StorageCache::CacheFileExtension;
}

}  // namespace

bool StorageCache::IsSafeName(const QString& file) {
  const bool hasOddCharacter =
      std::ranges::any_of(file, [](QChar letter) { return letter < ' ' || letter == '\\'; });
  // Whole parts are compared, so "a..b" passes and "a/../b" does not.
  return !file.isEmpty() && !hasOddCharacter && !QDir::isAbsolutePath(file) &&
         !file.split('/').contains("..");
}

bool StorageCache::Exists(const QString& file) { return QFileInfo(FullPath(file)).isFile(); }

std::optional<QByteArray> StorageCache::GetBytesFromLocation(const QString& file) {
  QFile cached(FullPath(file));
  if (!Exists(file)) {
    DebugLogger.Log(
        "[StorageCache]::GetBytesFromLocation : Requested file dose not exist. FullPath=" +
        cached.fileName());
    return std::nullopt;
  }
  if (cached.open(QIODevice::ReadOnly)) return cached.readAll();
  DebugLogger.LogError(
      Format("[StorageCache]::GetBytesFromLocation : Encountered an error while reading bytes from "
             "{0}. Exception : {1}",
             cached.fileName(), cached.errorString()));
  return std::nullopt;
}

void StorageCache::WriteBytesToFile(const QByteArray& bytes, const QString& file) {
  const QString path = FullPath(file);
  if (path.isEmpty()) return;
  DebugLogger.Log("[StorageCache]::WriteBytesToFile : Full cache path=" + path);
  if (ReplaceFile(path, bytes)) return;
  // qt_error_string() reads the system's last error, so nothing that could change it should run
  // between the write and this line.
  DebugLogger.LogError(
      Format("[StorageCache]::WriteBytesToFile : Encountered an error while writing bytes to {0}. "
             "Exception : {1}",
             path, qt_error_string()));
}

void StorageCache::Remove(const QString& file) {
  if (Exists(file)) QFile::remove(FullPath(file));
}

void StorageCache::ClearCache() {
  if (DataFolder::IsOpen()) QDir(DataFolder::Path(CacheFolderPath)).removeRecursively();
}
