#pragma once

#include <QtQml/qqml.h>

#include <QImage>
#include <QPointer>
#include <vector>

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

  explicit UIRemoteImage(QObject* parent = nullptr);
  ~UIRemoteImage() override;

  // Does nothing for an empty source, or for the one that was set last.
  void Set(RemoteImageType type, const QString& value);
  void Set(const QImage& sprite);
  // Forgets the picture and its source.
  Q_INVOKABLE void ResetImage();

  Q_INVOKABLE void SetUrl(const QString& url) { Set(RemoteImageType::URL, url); }
  Q_INVOKABLE void SetStoragePath(const QString& path) {
    Set(RemoteImageType::FIREBASE_STORAGE, path);
  }

  // An item that shows the picture while its `remote` is this one. A picture let go of because
  // nothing showed it loads again.
  Q_INVOKABLE void Watch(QObject* item);
  // The pictures of a source that no item shows any more go, to be loaded again when one does:
  // those of rows that are off and of screens that have given their views back. One that no item
  // has watched, which another part of a view may read, stays.
  static void LetGoOfUnwatched();

 signals:
  void failed();

 private:
  void ShowLoading();

  bool Watched();

  QString value_;
  std::vector<QPointer<QObject>> watchers_;
  bool ever_watched_ = false;
  // The picture went while nothing showed it, and comes again when something does.
  bool let_go_ = false;
  RemoteImageType type_ = RemoteImageType::URL;
  // Rises with everything that is set, so that a slow load cannot replace a later picture.
  int request_ = 0;
};
