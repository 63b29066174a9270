/*
 * Carries out the player's edits of the public profile: each reaches the backend, and those that
 * show on screen also change the held copy and raise `MiniProfileChanged`. A new name or status
 * enters the held copy only after the backend has accepted it, whereas an avatar or a frame does
 * so at once. Picture and frame share the single `AvatarUrl` string, so an edit of one starts from
 * the current string to preserve the other.
 */
#include "account/player/player_store.h"
#include "account/reporter.h"
#include "backend/firebase_auth_client.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "backend/firebase_storage_client.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"

namespace {

void WriteField(const char* field, const DatabaseValue& value, VoidCallback onSuccess = {},
                VoidCallback onFailed = {}) {
  FirebaseDatabaseClient::SetValue(PelmoraPlayer::LocalPlayerMiniProfilePath() + field, value,
                                   onSuccess, onFailed);
}

AvatarString CurrentAvatar() { return AvatarString(PelmoraPlayer::MiniProfile().AvatarUrl); }

}  // namespace

void PelmoraPlayer::UpdateNewlyCreatedProfile(VoidCallback onComplete, StringCallback onFailed) {
  const auto onRead = [=](const std::optional<UserMiniProfile>& mini) {
    // Without a record the held profile stays untouched and `PlayerReady` is not raised.
    if (!mini) return onFailed("The mini profile is missing");
    MiniProfile() = *mini;
    FirebaseDatabaseClient::SetValue(LocalPlayerDataPath() + "ProfileStats/FinishedCreatingAccount",
                                     true, {}, {});
    // Raised only once the named mini profile is held, since the work of the whole session starts
    // from it. The write above is not waited for.
    PlayerReady.Raise();
    onComplete();
  };
  FirebaseDatabaseClient::GetDataFromLocation<UserMiniProfile>(
      {LocalPlayerDataPath() + "ProfileData/MiniProfile"}, {AppOwner(), onRead}, onFailed);
}

void PelmoraPlayer::UpdatePlayerName(const QString& newName, VoidCallback onSuccess,
                                     VoidCallback onFailed) {
  if (newName.isEmpty() || !FirebaseUser()) return MainQueue::Answer(onFailed);
  const auto onAnswer = [=](int status) {
    // Reaching the limit is reported and then falls through to the check below, so the caller sees
    // it as an ordinary failure.
    if (status == PelmoraCloudMethods::ReachedChangeLimit) {
      Reporter::ReportPlayer("Pelmora", GetUserId(), "Reached Changing Name Limit", "");
    }
    if (status != PelmoraCloudMethods::Success) return onFailed();
    // The sign-in account carries a name of its own, which is brought into line without waiting
    // for the outcome.
    FirebaseAuthClient::Instance()->UpdateDisplayName(newName, {}, {});
    MiniProfile().DisplayName = newName;
    MiniProfileChanged.Raise();
    onSuccess();
  };
  PelmoraCloudMethods::ChangePlayerName(newName, {AppOwner(), onAnswer});
}

void PelmoraPlayer::UpdatePlayerBioStatus(const QString& newStatus, VoidCallback onSuccess,
                                          VoidCallback onFailed) {
  // Trimmed once, so that the database and the held copy receive the same text: "  hi  " becomes
  // "hi" in both, and blanks alone become an empty status.
  const QString status = newStatus.trimmed();
  const auto onWritten = [=] {
    MiniProfile().BioStatus = status;
    MiniProfileChanged.Raise();
    onSuccess();
  };
  WriteField("BioStatus", status, {AppOwner(), onWritten}, onFailed);
}

void PelmoraPlayer::UpdatePlayerAvatar(const QString& path, const QImage& avatar,
                                       VoidCallback onSuccess) {
  MiniProfile().AvatarUrl = path;
  WriteField("AvatarUrl", path, onSuccess);
  // Replaced before the event below, so that listeners who ask for the avatar get the picture that
  // goes with the new string.
  if (!avatar.isNull()) PlayerStore::Get().avatar = avatar;
  MiniProfileChanged.Raise();
}

void PelmoraPlayer::ChangePicture(const QImage& picture, VoidCallback onChanged) {
  // Captured by value in the upload's callback, so another pick made while the upload runs does
  // not alter the result.
  const int chosen = GenericPopUpUi::Instance()->defaultAvatarPicker()->SelectedAvatar;
  if (picture.isNull()) {
    const QString avatar = CurrentAvatar().WithBuiltIn(chosen);
    const QUrl file = Content::Picture(AvatarString(avatar).BuiltInAvatar());
    UpdatePlayerAvatar(avatar, QImage(file.toLocalFile()));
    return onChanged();
  }

  const auto onUploaded = [=](const QString&) {
    GenericPopUp::HideLoading();
    // The current string is read here, after the upload, so that a frame put on in the meantime is
    // kept. The profile changes only now, because the new string refers to the uploaded picture.
    UpdatePlayerAvatar(CurrentAvatar().WithUpload(chosen), picture);
    onChanged();
  };
  const auto onFailed = [] {
    GenericPopUp::HideLoading();
    FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                             Translation::Get("General-Error-Occurred-Title"));
  };
  GenericPopUp::ShowLoading();
  FirebaseStorageClient::UploadImage(AvatarString::UploadName(GetUserId()), picture,
                                     {AppOwner(), onUploaded}, {AppOwner(), onFailed});
}

void PelmoraPlayer::UpdatePlayerAvatarFrame(const QString& FrameId, int frameLevel) {
  const QString operation = "[PelmoraPlayer]:: UpdatePlayerAvatarFrame: ";
  const AvatarString current = CurrentAvatar();
  // A trial with index 0, which only finds out whether the current string can carry a frame at
  // all; its result is thrown away.
  if (!current.WithFrame(0, frameLevel)) {
    return FirebaseManager::CrashlyticsLog(operation + "no valid AvatarUrl, skipping frame " +
                                           FrameId);
  }
  // The level counts as well as the frame: the same frame going from level 2 to level 3 is still
  // written.
  if (current.Wears(FrameId) && current.FrameLevel() == frameLevel) return;
  const auto* frame = Unlockables::Shipped().Find<Frame>(FrameId);
  if (!frame) {
    return FirebaseManager::CrashlyticsLog(operation + "frameStats = null for frameID " + FrameId);
  }
  // Dereferenced below without another check, which relies on the trial above having succeeded for
  // the same string and level.
  const auto framed = current.WithFrame(frame->index, frameLevel);

  GenericPopUp::ShowLoading();
  LocalPlayerAvatarFrame = frame->index;
  LocalPlayerAvatarFrameLevel = frameLevel;
  MiniProfile().AvatarUrl = *framed;
  // Used for both outcomes, so that a failed write does not leave the loading veil up.
  const VoidCallback liftVeil(AppOwner(), GenericPopUp::HideLoading);
  WriteField("AvatarUrl", *framed, liftVeil, liftVeil);
  MiniProfileChanged.Raise();
}

void PelmoraPlayer::UpdatePlayerLanguage() {
  // `PlayerSession` calls this on every language change, which may come before a profile is held;
  // nothing is written then.
  if (HasProfile()) WriteField("SelectedLanguage", Language::Current());
}
