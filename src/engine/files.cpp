/*
 * Turns names relative to two roots, the writable data folder and the shipped content folder, into
 * paths, and reads, replaces or sets aside whole files. DataFolder::Open must succeed before
 * DataFolder::Path, which asserts it, while the content root is worked out from the running
 * program on first use and then kept. Picture lookups share one path rule, and their sizes are
 * remembered behind a mutex. SetDamagedFileAside adds to a list of names that TakeFilesSetAside
 * hands over and empties.
 */
#include "engine/files.h"

#include <unistd.h>

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <array>
#include <cassert>
#include <cmath>

namespace {

QString data_folder;

QMutex set_aside_mutex;
QStringList set_aside;

QString Inside(const QString& folder, const QString& relative) {
  return relative.isEmpty() ? folder : folder + '/' + relative;
}

QString PicturePath(const QString& name) { return Content::Path("art/" + name + ".png"); }

// Where the running program was started from, even once a new build has replaced its file: the
// link then names the old file as deleted, and resolving it as a path would find nothing.
QString ProgramPath() {
  std::array<char, 4096> link{};
  // readlink writes no terminator, so the returned length alone says where the text ends.
  const ssize_t length = readlink("/proc/self/exe", link.data(), link.size() - 1);
  if (length <= 0) return QFileInfo("/proc/self/exe").canonicalFilePath();
  QString path = QString::fromLocal8Bit(link.data(), length);
  static const QString deleted = " (deleted)";
  // Only a path that does not exist loses the suffix, so a program whose name really ends that way
  // keeps it.
  if (path.endsWith(deleted) && !QFileInfo::exists(path)) path.chop(deleted.size());
  return path;
}

}  // namespace

bool DataFolder::Open(const QString& path) {
  const QString folder = QDir(path).absolutePath();
  // Creating a temporary file proves that the folder can be written to, and it is removed again at
  // the end of the statement. data_folder changes only afterwards, so a failed call leaves an
  // earlier folder open.
  if (!QDir().mkpath(folder) || !QTemporaryFile(folder + "/probe").open()) return false;
  data_folder = folder;
  return true;
}

bool DataFolder::IsOpen() { return !data_folder.isEmpty(); }

QString DataFolder::Path(const QString& relative) {
  assert(IsOpen());
  return Inside(data_folder, relative);
}

QString Content::Path(const QString& relative) {
  // Resolved as text: "/opt/game/bin/run" gives "/opt/game/content", as the first ".." drops the
  // program's name and the second its folder.
  static const QString folder = QDir::cleanPath(ProgramPath() + "/../../content");
  return Inside(folder, relative);
}

QUrl Content::Picture(const QString& name) {
  return name.isEmpty() ? QUrl() : QUrl::fromLocalFile(PicturePath(name));
}

bool Content::HasPicture(const QString& name) {
  // Dots and a leading slash do not match, so "../x" is refused before the disk is asked.
  static const QRegularExpression plain(R"(\A[A-Za-z0-9_-]+(/[A-Za-z0-9_-]+)*\z)");
  return plain.match(name).hasMatch() && QFile::exists(PicturePath(name));
}

QSize Content::PictureSize(const QString& name) {
  // Views ask on the main thread, and the threads that load pictures ask as well.
  static QMutex guard;
  static QHash<QString, QSize> sizes;
  if (name.isEmpty()) return {};
  {
    const QMutexLocker locked(&guard);
    const auto known = sizes.constFind(name);
    if (known != sizes.constEnd()) return *known;
  }
  // Read without the lock, so two threads may both read a new picture and store the same answer.
  // An unreadable file's invalid size becomes 0 by 0 and is remembered too.
  const QSize size = QImageReader(PicturePath(name)).size().expandedTo({0, 0});
  const QMutexLocker locked(&guard);
  sizes.insert(name, size);
  return size;
}

QSize Content::DecodedSize(QSize baked, QSizeF drawn, double pixels_per_unit) {
  constexpr double kSteps = 8;
  if (baked.isEmpty()) return {};
  const QSizeF natural = QSizeF(baked) / kBakedDensity;
  const double enlarged =
      std::max({1.0, drawn.width() / natural.width(), drawn.height() / natural.height()});
  // Rounds up to eighths. A 128-pixel square is 64 units wide; drawn 80 units wide at 1 pixel per
  // unit it is enlarged 1.25 times, so the share is 5/8 and 80 pixels are decoded.
  const double share = std::ceil(enlarged * pixels_per_unit / kBakedDensity * kSteps) / kSteps;
  if (!(share < 1)) return {};
  return QSize(int(std::ceil(baked.width() * share)), int(std::ceil(baked.height() * share)))
      .expandedTo({1, 1});
}

std::optional<QByteArray> ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QString SetDamagedFileAside(const QString& path) {
  const QFileInfo info(path);
  QString aside;
  // With "save.damaged-1.json" taken, "save.json" becomes "save.damaged-2.json".
  for (int n = 1; aside.isEmpty() || QFile::exists(aside); ++n) {
    aside = info.dir().filePath(
        QString("%1.damaged-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
  }
  if (!QFile::rename(path, aside)) return {};
  const QMutexLocker locked(&set_aside_mutex);
  set_aside << info.fileName();
  return aside;
}

QStringList TakeFilesSetAside() {
  const QMutexLocker locked(&set_aside_mutex);
  return std::exchange(set_aside, {});
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, FileAccess access) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Set before the bytes are written, so the contents never lie in a file with wider access. An
  // early return discards the temporary file and leaves the old one.
  if (access == FileAccess::OwnerOnly &&
      !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    return false;
  }
  return file.write(bytes) == bytes.size() && file.commit();
}
