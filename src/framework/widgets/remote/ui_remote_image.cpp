/*
 * Holds one picture and swaps it as sources are set, are reset or go unseen. Setting a source
 * empties the picture, then asks the disk cache and the web, or the installed StorageLoader, and
 * the answer comes back through Set(QImage). The counter request_ ties an answer to the source
 * that asked for it. Every instance is listed in All(), which LetGoOfUnwatched walks to free
 * pictures that have lost their watchers.
 */
#include "framework/widgets/remote/ui_remote_image.h"

#include <QCryptographicHash>
#include <QSet>
#include <algorithm>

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
  // A cached picture is handed over before this function returns. A cached file that no longer
  // decodes counts as absent and is downloaded again.
  if (const QImage cached = CachedPicture(key); !cached.isNull()) return onComplete(cached);

  // The download is worth keeping even if the screen that asked has closed meanwhile.
  Http::Send({.url = QUrl(url)}, {AppOwner(), [key, onComplete, onFailed](const HttpReply& reply) {
                                    const QImage picture =
                                        reply.Succeeded() ? DecodePicture(reply.body) : QImage();
                                    // A reply that is no picture fails like a lost connection, and
                                    // is not written to the cache.
                                    if (picture.isNull()) return onFailed();
                                    StorageCache::WriteBytesToFile(reply.body, key);
                                    onComplete(picture);
                                  }});
}

QSet<UIRemoteImage*>& All() {
  static QSet<UIRemoteImage*> all;
  return all;
}

}  // namespace

UIRemoteImage::UIRemoteImage(QObject* parent) : QObject(parent) { All().insert(this); }

UIRemoteImage::~UIRemoteImage() { All().remove(this); }

void UIRemoteImage::Watch(QObject* item) {
  if (!item) return;
  ever_watched_ = true;
  if (std::ranges::none_of(watchers_, [item](const QPointer<QObject>& it) { return it == item; })) {
    watchers_.emplace_back(item);
  }
  if (!std::exchange(let_go_, false)) return;
  // Set ignores a source equal to the current one, so value_ has to be emptied before the same
  // value is set again.
  const QString value = std::exchange(value_, {});
  Set(type_, value);
}

bool UIRemoteImage::Watched() {
  // A living item still stops counting once its `remote` property points elsewhere. Such items are
  // dropped here, and come back through Watch.
  std::erase_if(watchers_, [this](const QPointer<QObject>& item) {
    return !item || item->property("remote").value<QObject*>() != this;
  });
  return !watchers_.empty();
}

void UIRemoteImage::LetGoOfUnwatched() {
  // What an emptied picture's bindings do may free others.
  const std::vector<QPointer<UIRemoteImage>> all(All().begin(), All().end());
  for (const QPointer<UIRemoteImage>& remote : all) {
    // A source without a picture has nothing to free, and resetting it would raise request_ and so
    // discard a download that is still under way.
    if (!remote || !remote->ever_watched_ || remote->value_.isEmpty() || remote->image().isNull() ||
        remote->Watched()) {
      continue;
    }
    remote->let_go_ = true;
    // Unlike ResetImage, this leaves value_ in place, because Watch needs it to load the picture
    // again.
    remote->ShowLoading();
  }
}

void UIRemoteImage::Set(RemoteImageType type, const QString& value) {
  if (value.isEmpty() || (type == type_ && value == value_)) return;
  let_go_ = false;
  type_ = type;
  value_ = value;
  // This raises request_, so it must run before the callbacks below copy the number. From 0,
  // setting one address gives its callbacks 1 and setting a second gives 2; when the first answers
  // late, 1 differs from 2 and its picture is dropped.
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
  let_go_ = false;
  ShowLoading();
}

void UIRemoteImage::ShowLoading() {
  ++request_;
  set_image({});
  set_loading(true);
}
