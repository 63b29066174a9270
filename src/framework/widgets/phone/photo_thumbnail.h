#pragma once

#include <QFutureWatcher>

#include "framework/widgets/remote/texture_view.h"

// A small picture of a photo file, which is decoded off the main thread. A file that is no
// picture shows nothing.
class PhotoThumbnail : public TextureView {
  Q_OBJECT
  QML_ELEMENT
  VIEW_INPUT(QString, path)

 public:
  explicit PhotoThumbnail(QQuickItem* parent = nullptr);

 private:
  void Load();

  QFutureWatcher<QImage> decoding_;
};
