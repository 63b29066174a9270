#pragma once

#include <QQuickImageProvider>

// Serves "image://art/<name>", the baked pictures, as textures that keep no copy of their pixels
// once they are on the graphics card: a plain Image would hold each picture twice.
class ArtTextures : public QQuickImageProvider {
 public:
  ArtTextures() : QQuickImageProvider(QQuickImageProvider::Texture) {}

  static QString Scheme() { return "art"; }
  // How many times a picture's file has been decoded.
  static int Decodes();

  QQuickTextureFactory* requestTexture(const QString& name, QSize* size,
                                       const QSize& requested) override;
};
