/*
 * Finds the picture for a player's or a guild's avatar, and the frame around a player's. Each
 * picture method chooses a `Source` and passes it to `Load`, which reads the avatar string and
 * settles on the default picture, a built-in one or an upload. For an upload the built-in picture
 * goes out first through `onPreSuccess`, and `Download` answers later with the real one. Built-in
 * pictures come from one shared cache.
 */
#include <QImage>

#include "backend/firebase_storage_client.h"
#include "base/social/avatar_string.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "engine/owner.h"
#include "engine/text.h"
#include "engine/view/given_back.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "kits/crash_reports.h"

namespace {

// Where one sort of avatar comes from.
struct Source {
  // Names the operation in log lines.
  const char* operation;
  // A pointer to a member function, so that one `Load` serves both avatars and guild emblems.
  QString (AvatarString::*builtIn)() const;
  // Turns the id of the user or guild into the upload's path in storage.
  QString (*uploaded)(const QString& ownerId);
};

QString GuildThumbnailPath(const QString& guildId) {
  return "GuildThumbs/thumbs/thumb@256_" + AvatarString::UploadName(guildId);
}

constexpr Source kThumbnail = {"GetUserAvatar", &AvatarString::BuiltInAvatar,
                               AvatarString::ThumbnailPath};
constexpr Source kFullPicture = {"GetFullUserAvatar", &AvatarString::BuiltInAvatar,
                                 AvatarString::PicturePath};
constexpr Source kGuild = {"GetGuildAvatar", &AvatarString::BuiltInEmblem, GuildThumbnailPath};

QString NameOf(FirebaseStorageClient::DownloadState state) {
  // The state's number is the index, so the names must stand in the order of the enum. `value`
  // gives an empty text for a number beyond the list.
  static const QStringList kNames = {"DownloadComplete", "DownloadFailed",       "InvalidUrl",
                                     "AccessDenied",     "NoInternetConnection", "NotInitialized"};
  return kNames.value(static_cast<int>(state));
}

using Show = std::function<void(const QImage&)>;

// Decoded once while shown: a list of players shows the same few again and again. Those that no
// screen shows go with the views that showed them.
QImage BuiltIn(const QString& name) {
  static QHash<QString, QImage> decoded;
  // The initialiser of a static runs once, so the first call subscribes and later calls do not add
  // further subscriptions.
  static const bool trimmed = [] {
    ViewsGivenBack.Subscribe(AppOwner(), [] {
      // `QImage` shares its pixels between copies. A detached picture has no other holder than
      // this cache, so it can go; one that a view still holds stays.
      decoded.removeIf([](const auto& picture) { return picture.value().isDetached(); });
    });
    return true;
  }();
  std::ignore = trimmed;
  // For a new name `[]` inserts a null picture, and the reference lets `load` fill the cached
  // entry in place. If loading fails the entry stays null, and the next call tries again.
  QImage& picture = decoded[name];
  if (picture.isNull()) picture.load(Content::Picture(name).toLocalFile());
  return picture;
}

// Always answers in a later frame, also from the storage's memory cache.
void Download(const Source& source, const QString& avatarName, const QString& ownerId,
              Show onSuccess, VoidCallback onFailed) {
  // The lambdas capture by copy, because they run after `Download` has returned and its reference
  // parameters may be gone.
  const auto onLoaded = [=](const QImage& sprite) {
    MainQueue::Post(AppOwner(), [=] { onSuccess(sprite); });
  };
  const auto onRefused = [=](FirebaseStorageClient::DownloadState state) {
    CloudCall::DebugLogger().Log(Format(
        "[PelmoraCloudMethods]::{0} : Failed to load user avatar, avatarName={1}, error:{2}.",
        source.operation, avatarName, NameOf(state)));
    MainQueue::Answer(onFailed);
  };
  FirebaseStorageClient::GetSpriteFromLocation(source.uploaded(ownerId),
                                               AvatarString(avatarName).Version(),
                                               {AppOwner(), onLoaded}, {AppOwner(), onRefused});
}

void Load(const Source& source, const QString& avatarName, const QString& ownerId, Show onSuccess,
          VoidCallback onFailed, Show onPreSuccess) {
  const AvatarString avatar(avatarName);
  // An avatar string without a picture gets the default at once through `onSuccess`, and
  // `onPreSuccess` is left out.
  if (!avatar.HasPicture()) return onSuccess(BuiltIn(FeedbackManager::DefaultProfileAvatar));
  // A string with a picture but no index is reported and fails before any picture is shown.
  if (!avatar.Index()) {
    CrashReports::Log(
        Format("[PelmoraCloudMethods]:: {0} : index parsing failed", source.operation));
    CrashReports::RecordException("The avatar string has no index: " + avatarName);
    return onFailed();
  }
  // The inner parentheses are needed: a call binds tighter than `.*`.
  const QImage builtIn = BuiltIn((avatar.*source.builtIn)());
  // Runs for built-in avatars too, so their picture arrives twice, here and through `onSuccess`.
  // For an upload it fills the wait, and it has already been shown if the download then fails.
  onPreSuccess(builtIn);
  if (!avatar.IsUploaded()) return onSuccess(builtIn);
  Download(source, avatarName, ownerId, onSuccess, onFailed);
}

// Adapts a callback with a second argument to the plain `Show` that `Load` takes. The extra value
// is copied into the lambda, so it is still there when a download answers in a later frame.
template <class Extra>
Show With(Callback<const QImage&, const Extra&> callback, Extra extra) {
  return [=](const QImage& sprite) { callback(sprite, extra); };
}

}  // namespace

void PelmoraCloudMethods::GetUserAvatar(const QString& avatarName, const QString& userId,
                                        SpriteCallback onSuccess, VoidCallback onFailed,
                                        SpriteCallback onPreSuccess) {
  Load(kThumbnail, avatarName, userId, onSuccess, onFailed, onPreSuccess);
}

void PelmoraCloudMethods::GetUserAvatarWithUser(const QString& avatarName, const QString& userId,
                                                SpriteWithUserCallback onSuccess,
                                                VoidCallback onFailed,
                                                SpriteWithUserCallback onPreSuccess) {
  Load(kThumbnail, avatarName, userId, With(onSuccess, userId), onFailed,
       With(onPreSuccess, userId));
}

void PelmoraCloudMethods::GetFullUserAvatar(const QString& avatarName, const QString& userId,
                                            SpriteCallback onSuccess, VoidCallback onFailed,
                                            SpriteCallback onPreSuccess) {
  // Differs from `GetUserAvatar` in the source alone: an upload is taken from `PicturePath`
  // instead of `ThumbnailPath`.
  Load(kFullPicture, avatarName, userId, onSuccess, onFailed, onPreSuccess);
}

void PelmoraCloudMethods::GetGuildAvatar(const QString& avatarName, const QString& guildId,
                                         SpriteWithColorCallback onSuccess, VoidCallback onFailed,
                                         SpriteWithColorCallback onPreSuccess) {
  // The emblems are drawn in their colours, so nothing is tinted.
  const QColor tint = Qt::white;
  Load(kGuild, avatarName, guildId, With(onSuccess, tint), onFailed, With(onPreSuccess, tint));
}

// Reads the frame from the avatar string itself, with no request, so the callbacks are called
// before this returns. An empty string reports frame 0 at level 0 through `onSuccess` and then
// runs `onFailed` as well. Otherwise `onPreSuccess` gets 0 and 0 first, followed by the real frame
// and level.
void PelmoraCloudMethods::GetUserAvatarFrame(const QString& avatarName, FrameCallback onSuccess,
                                             VoidCallback onFailed, FrameCallback onPreSuccess) {
  const AvatarString avatar(avatarName);
  if (avatar.IsEmpty()) {
    onSuccess(0, 0);
    return onFailed();
  }
  onPreSuccess(0, 0);
  onSuccess(avatar.FrameIndex(), avatar.FrameLevel());
}
