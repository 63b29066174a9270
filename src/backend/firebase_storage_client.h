#pragma once

#include <QColor>
#include <QImage>
#include <map>
#include <optional>

#include "backend/generic_cache.h"
#include "engine/instance.h"
#include "kits/kit_result.h"

// The backend's file storage, behind a disk cache, a memory cache of pictures and one shared
// download per path. Only a new `versionNumber` fetches a cached picture again. No callback runs
// inside the call, except for a sprite that is in memory already.
class FirebaseStorageClient : public Component, public SingletonPersistant<FirebaseStorageClient> {
  Q_OBJECT

 public:
  static constexpr qint64 MaxAlloweddSize = 1 << 20;

  enum class DownloadState {
    DownloadComplete,
    DownloadFailed,
    InvalidUrl,
    AccessDenied,
    NoInternetConnection,
    NotInitialized,
  };

  using GetBytesCallback = Callback<const QByteArray&>;
  using GetImageResultCallback = Callback<const QImage&>;
  using GetSpriteResultCallback = Callback<const QImage&>;
  using GetSpriteResultCallbackWithColor = Callback<const QImage&, const QColor&>;
  using GetSpriteWithFrameIndexCallback = Callback<int /*frameIndex*/, int /*frameLevel*/>;
  using GetSpriteWithUserResultCallback = Callback<const QImage&, const QString& /*userId*/>;
  using StorageRequestFailedCallback = Callback<DownloadState>;
  using UploadResultCallback = Callback<const QString& /*stored path*/>;

  static void Init();

  static void GetBytesFromLocation(const QString& filePath, const QString& versionNumber,
                                   GetBytesCallback onSuccess,
                                   StorageRequestFailedCallback onFailed, bool useCache = true,
                                   bool mustBeAuthenticated = true);
  static void GetImageFromLocation(const QString& imagePath, const QString& versionNumber,
                                   GetImageResultCallback onSuccess,
                                   StorageRequestFailedCallback onFailed, bool useCache = true,
                                   bool mustBeAuthenticated = true);
  // The same picture, kept in memory until a new scene has opened without it: a picture that
  // nothing shows any more is read again from the disk cache.
  static void GetSpriteFromLocation(const QString& imagePath, const QString& versionNumber,
                                    GetSpriteResultCallback onSuccess,
                                    StorageRequestFailedCallback onFailed, bool useCache = true,
                                    bool mustBeAuthenticated = true);
  // Past both caches. `onSuccess` gets `destinationPath` once the file is there.
  static void GetFileFromLocation(const QString& filePath, const QString& destinationPath,
                                  StringCallback onSuccess, StorageRequestFailedCallback onFailed,
                                  bool mustBeAuthenticated = true);

  static void PutBytesAtLocation(const QString& location, const QByteArray& bytes,
                                 UploadResultCallback onSuccess, VoidCallback onFailed,
                                 bool mustBeAuthenticated = true);
  static void PutFileAtLocation(const QString& location, const QString& filePath,
                                UploadResultCallback onSuccess, VoidCallback onFailed,
                                bool mustBeAuthenticated = true);
  // As JPEG, under "Thumbs/" and "GuildThumbs/". The server makes the thumbnails.
  static void UploadImage(const QString& nameWithExtension, const QImage& image,
                          UploadResultCallback onSuccess, VoidCallback onFailed);
  static void UploadGuildImage(const QString& nameWithExtension, const QImage& image,
                               UploadResultCallback onSuccess, VoidCallback onFailed);

 protected:
  void OnCreate() override;

 private:
  struct Waiter {
    GetBytesCallback onSuccess;
    StorageRequestFailedCallback onFailed;
  };
  using WaitingLists = std::map<QString, std::vector<Waiter>>;
  struct Download {
    const char* operation;
    QString path;
    qint64 maxBytes;
    QString cacheKey;  // Empty for bytes that are not to be kept.
  };

  static std::optional<DownloadState> Obstacle(bool mustBeAuthenticated);
  static void Upload(const char* operation, const QString& location, const QByteArray& bytes,
                     UploadResultCallback onSuccess, VoidCallback onFailed,
                     bool mustBeAuthenticated);

  void Join(WaitingLists& lists, const Download& download, Waiter waiter);

  bool isInitialized_ = false;
  WaitingLists getBytesCallbacks_;
  WaitingLists getFileCallbacks_;
  GenericCache<QImage> spriteCache_;
  // The pictures' keys, the one used last at the back.
  QStringList spritesUsed_;
  void UsedSprite(const QString& key);
  // Lets go of the pictures that nothing shows, past the few used last.
  void TrimSprites();
};
