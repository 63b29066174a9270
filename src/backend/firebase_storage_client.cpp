/*
 * Downloads and uploads files, images and sprites in the cloud storage, and answers through
 * callbacks. A download passes a check of its name and of the client's state; requests for bytes
 * then try the disk cache, and `Join` lets callers of one path share a transfer. Plain images are
 * decoded in the download's callback, while sprites are decoded on a pool thread and kept in
 * memory, where those that no view shares are trimmed to a budget. Uploads check their input and
 * go to the storage without touching the caches.
 */
#include "backend/firebase_storage_client.h"

#include <QBuffer>
#include <QThreadPool>

#include "backend/firebase_manager.h"
#include "backend/online_manager_settings.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "engine/view/given_back.h"
#include "framework/library/storage_cache.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/storage_kit.h"

namespace {

using Client = FirebaseStorageClient;
using DownloadState = Client::DownloadState;

constexpr int kJpegQuality = 75;

VlDebugLogger DebugLogger("[FirebaseStorageClient]:");

// "Badges/B.jpg" in version 003 is "Badges/B#003.jpg". Only the caches know this name.
QString VersionedPath(QString path, const QString& version) {
  // A path without `.jpg` comes back unchanged, whatever the version.
  return version.isEmpty() ? path : path.replace(".jpg", '#' + version + ".jpg");
}

// Both come from other players' avatar strings and from server data.
bool IsUsable(const char* operation, const QString& path, const QString& version = {}) {
  // The version becomes part of a file name, so it may hold neither a folder separator nor `..`.
  // The combined name then has to pass the cache's own check as well.
  const bool plainVersion = !version.contains('/') && !version.contains("..");
  if (plainVersion && StorageCache::IsSafeName(VersionedPath(path, version))) return true;
  DebugLogger.LogError(Format(path.isEmpty()
                                  ? ":{0} : File path can not be null or empty."
                                  : ":{0} : The file path or its version is not allowed.",
                              operation));
  return false;
}

template <class T>
void LogFailure(const char* operation, const QString& path, const KitResult<T>& result) {
  DebugLogger.LogError(Format(result.Canceled()
                                  ? ":{2} : Request was canceled, filePath: {0}."
                                  : ":{2} : Request is faulted, filePath: {0}, error:{1}",
                              path, result.error, operation));
}

void RefuseUpload(const QString& line, VoidCallback onFailed) {
  DebugLogger.LogError(line);
  MainQueue::Answer(onFailed);
}

// Bytes that are no picture leave the disk cache, so that the next request downloads them again.
void ForgetUnreadable(const QString& key) {
  DebugLogger.LogError(":GetImageFromLocation : Not a picture, filePath: " + key + ".");
  StorageCache::Remove(key);
}

QImage Decode(const QByteArray& bytes, const QString& key) {
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) ForgetUnreadable(key);
  return image;
}

// Written with "/" whatever the name was written with.
QString InFolder(const char* folder, QString name) {
  // The parentheses matter: `folder + '/'` on its own would add a number to a pointer. The name
  // `a\b.jpg` in `Thumbs` gives `Thumbs/a/b.jpg`.
  return folder + ('/' + name.replace('\\', '/'));
}

QByteArray AsJpeg(const QImage& image) {
  QBuffer buffer;
  // An image that can't be written, such as a null one, gives empty bytes, which
  // `PutBytesAtLocation` then refuses through `onFailed`.
  return image.save(&buffer, "JPEG", kJpegQuality) ? buffer.data() : QByteArray();
}

}  // namespace

void Client::OnCreate() {
  // The old scene's screens and their views are freed at the end of the frame that loads the new
  // one, and what is posted from a posted action waits for the next frame.
  Scenes::Loaded.Subscribe(this, [this](SceneId) {
    MainQueue::Post(this, [this] {
      MainQueue::Post(this, [this] {
        // A detached image has no holder but the cache, so removing it takes nothing from a view.
        // The list of used keys is then cut down to those still cached, to keep the two in step.
        spriteCache_.RemoveIf([](const QImage& sprite) { return sprite.isDetached(); });
        spritesUsed_.removeIf([this](const QString& key) { return !spriteCache_.Exists(key); });
      });
    });
  });
  // A closed screen's pictures go with it, but for the last few, which a screen opened again at
  // once shows without waiting.
  ViewsGivenBack.Subscribe(this, [this] {
    // Goes first, so that the pictures it releases already count as unshared when `TrimSprites`
    // looks at them.
    UIRemoteImage::LetGoOfUnwatched();
    TrimSprites();
  });
}

// Keeps one entry for each key, ordered from the longest unused to the latest used, which is the
// order `TrimSprites` relies on.
void Client::UsedSprite(const QString& key) {
  spritesUsed_.removeOne(key);
  spritesUsed_.append(key);
}

void Client::TrimSprites() {
  constexpr qsizetype kUnusedBytes = 1024 * 1024;
  qsizetype unused = 0;
  // Goes from the latest use backwards, so that the budget is spent on the newest unshared
  // sprites. Removing an entry on the way also leaves the indices still to come valid.
  for (qsizetype i = spritesUsed_.size() - 1; i >= 0; --i) {
    const QString key = spritesUsed_[i];
    // Held by pointer, because a copy would itself share the pixels and `isDetached` would then be
    // false for every sprite.
    const QImage* sprite = spriteCache_.Find(key);
    // Shared, the picture shows somewhere.
    if (sprite && !sprite->isDetached()) continue;
    // The size is added before the test, even for a sprite that is then dropped. With unshared
    // sprites of 600, 500 and 100 KB, newest first, the first stays, the second brings the sum to
    // 1100 and goes, and the third goes at 1200. A key that is no longer cached also falls
    // through, and leaves the list.
    if (sprite && (unused += sprite->sizeInBytes()) <= kUnusedBytes) continue;
    spriteCache_.Remove(key);
    spritesUsed_.removeAt(i);
  }
}

void Client::Init() {
  DebugLogger.Log(":Init().");
  if (Instance()->isInitialized_) return;
  const auto& settings = OnlineManagerSettings::Instance();
  DebugLogger.LoggingLevel = settings.LevelFor(settings.EnableStorageDebugLogging);
  StorageCache::DebugLogger.LoggingLevel =
      settings.LevelFor(settings.EnableStorageCacheDebugLogging);
  // Takes over the manager's flag instead of setting true, so that a call made too early leaves
  // the client uninitialized and a later one can try again.
  Instance()->isInitialized_ = FirebaseManager::Instance()->IsInitialized();
}

// Gives the reason why a transfer can't start, or nothing. A call that finds the client
// uninitialized is still turned down, but runs `Init` so that the next one may pass.
std::optional<DownloadState> Client::Obstacle(bool mustBeAuthenticated) {
  if (!Instance()->isInitialized_) {
    Init();
    return DownloadState::NotInitialized;
  }
  if (mustBeAuthenticated && !FirebaseManager::IsAuthenticated())
    return DownloadState::AccessDenied;
  return std::nullopt;
}

void Client::GetBytesFromLocation(const QString& filePath, const QString& versionNumber,
                                  GetBytesCallback onSuccess, StorageRequestFailedCallback onFailed,
                                  bool useCache, bool mustBeAuthenticated) {
  constexpr auto kOperation = "GetBytesFromLocation";
  const auto obstacle = IsUsable(kOperation, filePath, versionNumber)
                            ? Obstacle(mustBeAuthenticated)
                            : DownloadState::InvalidUrl;
  if (obstacle) return MainQueue::Answer(onFailed, *obstacle);

  const QString key = useCache ? VersionedPath(filePath, versionNumber) : QString();
  if (StorageCache::Exists(key)) {
    const auto cached = StorageCache::GetBytesFromLocation(key);
    // An empty or unreadable cached file counts as missing, and the bytes are downloaded again.
    if (cached && !cached->isEmpty()) return MainQueue::Answer(onSuccess, *cached);
  }
  Instance()->Join(Instance()->getBytesCallbacks_, {kOperation, filePath, MaxAlloweddSize, key},
                   {onSuccess, onFailed});
}

void Client::GetImageFromLocation(const QString& imagePath, const QString& versionNumber,
                                  GetImageResultCallback onSuccess,
                                  StorageRequestFailedCallback onFailed, bool useCache,
                                  bool mustBeAuthenticated) {
  const auto decode = [=](const QByteArray& bytes) {
    const QImage image = Decode(bytes, VersionedPath(imagePath, versionNumber));
    // Bytes that have arrived may still be no picture, so a completed download can end in
    // `onFailed` too.
    image.isNull() ? onFailed(DownloadState::DownloadFailed) : onSuccess(image);
  };
  GetBytesFromLocation(imagePath, versionNumber, {Instance(), decode}, onFailed, useCache,
                       mustBeAuthenticated);
}

void Client::GetSpriteFromLocation(const QString& imagePath, const QString& versionNumber,
                                   GetSpriteResultCallback onSuccess,
                                   StorageRequestFailedCallback onFailed, bool useCache,
                                   bool mustBeAuthenticated) {
  const QString key = VersionedPath(imagePath, versionNumber);
  GenericCache<QImage>& sprites = Instance()->spriteCache_;
  // A hit in memory calls `onSuccess` before this function returns, so the caller must have its
  // state ready by then.
  if (useCache && sprites.Exists(key)) {
    Instance()->UsedSprite(key);
    return onSuccess(sprites.GetItem(key));
  }
  const auto keep = [=, &sprites](const QByteArray& bytes) {
    // Of the callers who shared a download, only the first has to decode it.
    if (useCache && sprites.Exists(key)) return onSuccess(sprites.GetItem(key));
    // A photo takes some 10 ms to decode, which would otherwise fall in a frame.
    QThreadPool::globalInstance()->start([=, &sprites, flight = InFlight::Begin()]() mutable {
      // The pool thread only decodes. The sprite cache, the list of used keys and the callbacks
      // are left to the action posted to the main queue.
      const QImage decoded = QImage::fromData(bytes);
      MainQueue::Post(Instance(), [=, &sprites] {
        if (decoded.isNull()) {
          ForgetUnreadable(key);
          return onFailed(DownloadState::DownloadFailed);
        }
        // Another request may have decoded the same picture in the meantime. Its image is then
        // taken, so that the views share one copy of the pixels.
        const QImage image = useCache && sprites.Exists(key) ? sprites.GetItem(key) : decoded;
        // Turning `useCache` off only stops the reading: the fresh image is still handed to the
        // sprite cache.
        sprites.AddItem(key, image);
        Instance()->UsedSprite(key);
        onSuccess(image);
      });
      flight.End();
    });
  };
  GetBytesFromLocation(imagePath, versionNumber, {Instance(), keep}, onFailed, useCache,
                       mustBeAuthenticated);
}

void Client::GetFileFromLocation(const QString& filePath, const QString& destinationPath,
                                 StringCallback onSuccess, StorageRequestFailedCallback onFailed,
                                 bool mustBeAuthenticated) {
  constexpr auto kOperation = "GetFileFromLocation";
  const auto obstacle =
      IsUsable(kOperation, filePath) ? Obstacle(mustBeAuthenticated) : DownloadState::InvalidUrl;
  if (obstacle) return MainQueue::Answer(onFailed, *obstacle);

  const auto save = [=](const QByteArray& bytes) {
    // Waiters that share a download each write the bytes to their own `destinationPath`, and a
    // failed write fails only that waiter.
    ReplaceFile(destinationPath, bytes) ? onSuccess(destinationPath)
                                        : onFailed(DownloadState::DownloadFailed);
  };
  // Files wait in lists of their own, since one that joined a request for bytes would come under
  // its `MaxAlloweddSize`. The largest `qint64` as the limit means that size doesn't stop a file
  // here.
  Instance()->Join(Instance()->getFileCallbacks_,
                   {kOperation, filePath, std::numeric_limits<qint64>::max()},
                   {{Instance(), save}, onFailed});
}

// The first waiter for a path starts the download, and later ones only add themselves to its list:
// three requests for `Thumbs/a.jpg` make one transfer and three answers. The operation name, the
// size limit and the cache key are those of the first.
void Client::Join(WaitingLists& lists, const Download& download, Waiter waiter) {
  std::vector<Waiter>& waiting = lists[download.path];
  waiting.push_back(std::move(waiter));
  if (waiting.size() > 1) return;

  // `download` is copied, because the callers pass a temporary that is gone by the time the answer
  // comes.
  const auto answerAll = [&lists, download](const KitResult<QByteArray>& result) {
    // An empty body doesn't count as arrived: it isn't cached, and the waiters get `InvalidUrl`,
    // while a transfer that didn't complete gives them `DownloadFailed`.
    const bool arrived = result.Completed() && !result.value.isEmpty();
    if (!result.Completed()) LogFailure(download.operation, download.path, result);
    if (arrived) StorageCache::WriteBytesToFile(result.value, download.cacheKey);
    const auto state =
        result.Completed() ? DownloadState::InvalidUrl : DownloadState::DownloadFailed;
    // Taken out first: a caller that asks again from its callback starts a new download.
    const auto answered = lists.extract(download.path);
    for (const Waiter& next : answered.mapped()) {
      arrived ? next.onSuccess(result.value) : next.onFailed(state);
    }
  };
  CloudApp::Instance()->storage->Download(download.path, download.maxBytes, {this, answerAll});
}

void Client::PutBytesAtLocation(const QString& location, const QByteArray& bytes,
                                UploadResultCallback onSuccess, VoidCallback onFailed,
                                bool mustBeAuthenticated) {
  if (location.isEmpty()) {
    RefuseUpload(":PutBytesAtLocation : Target filePath can not be null or empty.", onFailed);
  } else if (bytes.isEmpty()) {
    RefuseUpload(":PutBytesAtLocation : Data bytes is null or empty.", onFailed);
  } else {
    Upload("PutBytesAtLocation", location, bytes, onSuccess, onFailed, mustBeAuthenticated);
  }
}

void Client::PutFileAtLocation(const QString& location, const QString& filePath,
                               UploadResultCallback onSuccess, VoidCallback onFailed,
                               bool mustBeAuthenticated) {
  if (location.isEmpty()) {
    RefuseUpload(":PutFileAtLocation : Target location can not be null or empty.", onFailed);
  } else if (filePath.isEmpty()) {
    RefuseUpload(":PutFileAtLocation : filePath null or empty.", onFailed);
  } else if (const auto bytes = ReadFile(filePath)) {
    // The whole file has been read into memory by now, and takes the same way as plain bytes.
    Upload("PutFileAtLocation", location, *bytes, onSuccess, onFailed, mustBeAuthenticated);
  } else {
    RefuseUpload(":PutFileAtLocation : Can not read " + filePath + ".", onFailed);
  }
}

void Client::UploadImage(const QString& nameWithExtension, const QImage& image,
                         UploadResultCallback onSuccess, VoidCallback onFailed) {
  PutBytesAtLocation(InFolder("Thumbs", nameWithExtension), AsJpeg(image), onSuccess, onFailed);
}

void Client::UploadGuildImage(const QString& nameWithExtension, const QImage& image,
                              UploadResultCallback onSuccess, VoidCallback onFailed) {
  PutBytesAtLocation(InFolder("GuildThumbs", nameWithExtension), AsJpeg(image), onSuccess,
                     onFailed);
}

void Client::Upload(const char* operation, const QString& location, const QByteArray& bytes,
                    UploadResultCallback onSuccess, VoidCallback onFailed,
                    bool mustBeAuthenticated) {
  // The reason is dropped, as `onFailed` takes no argument.
  if (Obstacle(mustBeAuthenticated)) return MainQueue::Answer(onFailed);
  const auto answer = [=](const KitResult<QString>& stored) {
    if (stored.Completed()) return onSuccess(stored.value);
    LogFailure(operation, location, stored);
    onFailed();
  };
  CloudApp::Instance()->storage->Upload(location, bytes, {Instance(), answer});
}
