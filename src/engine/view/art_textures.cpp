#include "engine/view/art_textures.h"

#include <QImageReader>
#include <QQuickWindow>
#include <QSGTexture>

#include "engine/files.h"

namespace {

// At `size` if that is smaller than the file.
QImage Decode(const QString& path, QSize size) {
  QImageReader reader(path);
  const QSize full = reader.size();
  if (size.isValid() && size.width() < full.width() && size.height() < full.height()) {
    reader.setScaledSize(size);
  }
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class ArtTexture : public QQuickTextureFactory {
 public:
  ArtTexture(QString path, QImage pixels)
      : path_(std::move(path)), size_(pixels.size()), pixels_(std::move(pixels)) {}

  QSGTexture* createTexture(QQuickWindow* window) const override {
    // The scene graph keeps the texture while this factory lives, and asks again only once the
    // window has let go of its graphics.
    const QImage pixels = std::exchange(pixels_, {});
    return window->createTextureFromImage(pixels.isNull() ? image() : pixels);
  }
  QSize textureSize() const override { return size_; }
  int textureByteCount() const override { return size_.width() * size_.height() * 4; }
  QImage image() const override { return pixels_.isNull() ? Decode(path_, size_) : pixels_; }

 private:
  QString path_;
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
  return new ArtTexture(path, std::move(pixels));
}
