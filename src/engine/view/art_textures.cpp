#include "engine/view/art_textures.h"

#include <QCache>
#include <QColorSpace>
#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>
#include <QSGTexture>
#include <atomic>

#include "engine/files.h"

namespace {

// What the pictures decoded last may hold, beyond what the graphics card has of them.
constexpr qsizetype kKeptBytes = 2 * 1024 * 1024;
// A larger picture is decoded on a worker thread, so decoding it again costs the main thread
// nothing, while keeping its pixels would double what it holds as long as it shows.
constexpr qint64 kLargestKept = 256 * 256;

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

QMutex guard;
QCache<QString, QImage> kept(kKeptBytes);

// A list that recycles its rows asks for the same few pictures again and again. Large pictures
// load on a worker thread.
QImage Decode(const QString& path, QSize size) {
  const QString key = QString("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
  {
    const QMutexLocker locked(&guard);
    if (const QImage* hit = kept.object(key)) return *hit;
  }
  QImage pixels = DecodeFile(path, size);
  if (pixels.isNull() || qint64(pixels.width()) * pixels.height() > kLargestKept) return pixels;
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
        colour_space_(pixels.colorSpace()),
        pixels_(std::move(pixels)) {}

  QSGTexture* createTexture(QQuickWindow* window) const override {
    // The scene graph keeps the texture while this factory lives, and asks again only once the
    // window has let go of its graphics.
    const QImage pixels = std::exchange(pixels_, {});
    return window->createTextureFromImage(pixels.isNull() ? Decode(path_, requested_) : pixels);
  }
  QSize textureSize() const override { return size_; }
  int textureByteCount() const override { return size_.width() * size_.height() * 4; }
  // Qt asks for the pixels each time an image takes the picture up, only to learn their colour
  // space, long after they went to the graphics card; nothing in the game reads them back. Decoded
  // again there, a large picture that a second screen shows would stall that frame for tens of
  // milliseconds, also one that loads on a worker thread. So one pixel that carries the colour
  // space stands in for them.
  QImage image() const override {
    if (!pixels_.isNull()) return pixels_;
    QImage stand_in(1, 1, QImage::Format_ARGB32_Premultiplied);
    stand_in.fill(Qt::transparent);
    stand_in.setColorSpace(colour_space_);
    return stand_in;
  }

 private:
  QString path_;
  QSize requested_;
  QSize size_;
  QColorSpace colour_space_;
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

void ArtTextures::ForgetDecoded() {
  const QMutexLocker locked(&guard);
  kept.clear();
}
