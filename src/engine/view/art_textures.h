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
  // Lets go of the pixels kept of the pictures decoded last, once the screens that showed them have
  // closed: the next to show one decodes it again.
  static void ForgetDecoded();

  QQuickTextureFactory* requestTexture(const QString& name, QSize* size,
                                       const QSize& requested) override;
};
