#pragma once

#include <QtQml/qqml.h>

#include <QImage>

#include "engine/callback.h"
#include "engine/view_state.h"
#include "framework/remote/remote_assets.h"

// A picture from the web or from the file storage, for a `RemotePicture` to show. A web picture is
// downloaded once and then kept on disk. After a failure it stays `loading` and says `failed`, for
// the screen that owns the picture to log.
class UIRemoteImage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QImage, image)
  VIEW_STATE(bool, loading, true)

 public:
  using RemoteImageType = ::RemoteImageType;
  using PictureCallback = Callback<const QImage&>;

  // Fetches a picture of the file storage. The backend installs it.
  static inline std::function<void(const QString& path, PictureCallback, VoidCallback failed)>
      StorageLoader;

  using QObject::QObject;

  // Does nothing for an empty source, or for the one that was set last.
  void Set(RemoteImageType type, const QString& value);
  void Set(const QImage& sprite);
  // Forgets the picture and its source.
  Q_INVOKABLE void ResetImage();

  Q_INVOKABLE void SetUrl(const QString& url) { Set(RemoteImageType::URL, url); }
  Q_INVOKABLE void SetStoragePath(const QString& path) {
    Set(RemoteImageType::FIREBASE_STORAGE, path);
  }

 signals:
  void failed();

 private:
  void ShowLoading();

  QString value_;
  RemoteImageType type_ = RemoteImageType::URL;
  // Rises with everything that is set, so that a slow load cannot replace a later picture.
  int request_ = 0;
};
