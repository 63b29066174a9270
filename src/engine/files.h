#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Everything that one installation stores, so that several can run side by side.
class DataFolder {
 public:
  // Makes the folder if need be. False when it cannot be written to.
  [[nodiscard]] static bool Open(const QString& path);
  // Without an open folder, as in self-play, settings live in memory only.
  static bool IsOpen();
  static QString Path(const QString& relative = {});
};

// What ships with the game, as the build baked it.
class Content {
 public:
  static QString Path(const QString& relative = {});
  // "icons/coin" is the picture baked from content/art/icons/coin.svg.
  static QUrl Picture(const QString& name);
  // Safe for names from outside: only a plain name under the art folder can exist.
  static bool HasPicture(const QString& name);
  // Of the baked file, in pixels; empty if there is none. Pictures are baked at kBakedDensity
  // pixels per unit. Views and the threads that load pictures both ask.
  static QSize PictureSize(const QString& name);
  static constexpr double kBakedDensity = 2;
  // The pixels worth decoding of a picture drawn `drawn` units large on a screen with
  // `pixels_per_unit`: no more than the screen shows, in steps so that a picture that grows a
  // little is not decoded again. Empty means the whole baked size.
  static QSize DecodedSize(QSize baked, QSizeF drawn, double pixels_per_unit);
};

std::optional<QByteArray> ReadFile(const QString& path);

// Renames a damaged file of the data folder, "name.json", to the first free
// "name.damaged-N.json", so that what it held can still be looked at; the new path, or empty when
// it could not be moved.
QString SetDamagedFileAside(const QString& path);
// The names, "name.json", of the files set aside since the last call, for telling the player.
QStringList TakeFilesSetAside();

enum class FileAccess { Default, OwnerOnly };
// Makes the folders on the way. A reader sees the old bytes or the new ones, never a mixture.
bool ReplaceFile(const QString& path, const QByteArray& bytes,
                 FileAccess access = FileAccess::Default);
