/*
 * Decodes the picture at `path` on a pool thread and shows a small copy of it, with a future
 * carrying the result back to the item.
 */
#include "framework/widgets/phone/photo_thumbnail.h"

#include <QPromise>
#include <QThreadPool>

#include "engine/files.h"
#include "framework/widgets/remote/picture_decoder.h"

namespace {

constexpr QSize kThumbnailSize(256, 256);

}  // namespace

PhotoThumbnail::PhotoThumbnail(QQuickItem* parent) : TextureView(parent) {
  connect(this, &PhotoThumbnail::pathChanged, this, &PhotoThumbnail::Load);
  connect(&decoding_, &QFutureWatcherBase::resultReadyAt, this,
          [this] { set_image(decoding_.result()); });
}

void PhotoThumbnail::Load() {
  set_image({});
  if (path().isEmpty()) return decoding_.setFuture({});
  const auto promise = std::make_shared<QPromise<QImage>>();
  promise->start();
  // Watching the new future drops the old one, so a late result for an earlier path cannot replace
  // this picture.
  decoding_.setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, file = path()] {
    const QImage photo = DecodePicture(ReadFile(file).value_or(QByteArray()));
    if (!photo.isNull()) {
      // The shorter side becomes 256: a 4000 by 3000 photo shrinks to 341 by 256.
      promise->addResult(
          photo.scaled(kThumbnailSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    }
    promise->finish();
  });
}
