#include "engine/view/art_textures.h"

#include <QCache>
#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>
#include <QSGTexture>
#include <atomic>

#include "engine/files.h"

namespace {

// What the pictures decoded last may hold, beyond what the graphics card has of them.
constexpr qsizetype kKeptBytes = 4 * 1024 * 1024;

std::atomic<int> decodes = 0;

// At `size` if that is smaller than the file.
QImage DecodeFile(const QString& path, QSize size) {
  ++decodes;
  QImageReader reader(path);
  const QSize full = reader.size();
  if (size.isValid() && size.width() < full.width() && size.height() < full.height()) {
    reader.setScaledSize(size);
  }
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Qt asks for a picture's pixels again each time an image takes it up, to learn its colour space,
// long after they went to the graphics card: a list that recycles its rows would otherwise decode
// a row's picture whenever the row shows another player. Large pictures load on a worker thread.
QImage Decode(const QString& path, QSize size) {
  static QMutex guard;
  static QCache<QString, QImage> kept(kKeptBytes);
  const QString key = QString("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
  {
    const QMutexLocker locked(&guard);
    if (const QImage* hit = kept.object(key)) return *hit;
  }
  QImage pixels = DecodeFile(path, size);
  if (pixels.isNull()) return pixels;
  const QMutexLocker locked(&guard);
  kept.insert(key, new QImage(pixels), pixels.sizeInBytes());
  return pixels;
}

class ArtTexture : public QQuickTextureFactory {
 public:
  ArtTexture(QString path, QSize requested, QImage pixels)
      : path_(std::move(path)),
        requested_(requested),
        size_(pixels.size()),
        pixels_(std::move(pixels)) {}

  QSGTexture* createTexture(QQuickWindow* window) const override {
    // The scene graph keeps the texture while this factory lives, and asks again only once the
    // window has let go of its graphics.
    const QImage pixels = std::exchange(pixels_, {});
    return window->createTextureFromImage(pixels.isNull() ? image() : pixels);
  }
  QSize textureSize() const override { return size_; }
  int textureByteCount() const override { return size_.width() * size_.height() * 4; }
  QImage image() const override { return pixels_.isNull() ? Decode(path_, requested_) : pixels_; }

 private:
  QString path_;
  QSize requested_;
  QSize size_;
  mutable QImage pixels_;
};

}  // namespace

QQuickTextureFactory* ArtTextures::requestTexture(const QString& name, QSize* size,
                                                  const QSize& requested) {
  if (!Content::HasPicture(name)) return nullptr;
  const QString path = Content::Picture(name).toLocalFile();
  QImage pixels = Decode(path, requested);
  if (pixels.isNull()) return nullptr;
  *size = Content::PictureSize(name);
  return new ArtTexture(path, requested, std::move(pixels));
}

int ArtTextures::Decodes() { return decodes; }
