#include "framework/widgets/remote/ui_remote_image.h"

#include <QCryptographicHash>

#include "engine/http.h"
#include "framework/library/storage_cache.h"
#include "framework/widgets/remote/picture_decoder.h"

namespace {

QString GetHashName(const QString& url) {
  return QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QImage CachedPicture(const QString& key) {
  if (!StorageCache::Exists(key)) return {};
  return DecodePicture(StorageCache::GetBytesFromLocation(key).value_or(QByteArray()));
}

void DownloadImageFromUrl(const QString& url, const UIRemoteImage::PictureCallback& onComplete,
                          const VoidCallback& onFailed) {
  const QString key = "urls/" + GetHashName(url);
  if (const QImage cached = CachedPicture(key); !cached.isNull()) return onComplete(cached);

  // The download is worth keeping even if the screen that asked has closed meanwhile.
  Http::Send({.url = QUrl(url)}, {AppOwner(), [key, onComplete, onFailed](const HttpReply& reply) {
                                    const QImage picture =
                                        reply.Succeeded() ? DecodePicture(reply.body) : QImage();
                                    if (picture.isNull()) return onFailed();
                                    StorageCache::WriteBytesToFile(reply.body, key);
                                    onComplete(picture);
                                  }});
}

}  // namespace

void UIRemoteImage::Set(RemoteImageType type, const QString& value) {
  if (value.isEmpty() || (type == type_ && value == value_)) return;
  type_ = type;
  value_ = value;
  ShowLoading();

  const PictureCallback show(this, [this, request = request_](const QImage& picture) {
    if (request == request_) Set(picture);
  });
  const VoidCallback failed(this, [this, request = request_] {
    if (request == request_) emit this->failed();
  });
  if (type == RemoteImageType::URL) {
    DownloadImageFromUrl(value, show, failed);
  } else if (type == RemoteImageType::FIREBASE_STORAGE && StorageLoader) {
    StorageLoader(value, show, failed);
  }
}

void UIRemoteImage::Set(const QImage& sprite) {
  ++request_;
  set_image(sprite);
  set_loading(false);
}

void UIRemoteImage::ResetImage() {
  value_.clear();
  ShowLoading();
}

void UIRemoteImage::ShowLoading() {
  ++request_;
  set_image({});
  set_loading(true);
}
