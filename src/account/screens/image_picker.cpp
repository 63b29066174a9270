/*
 * Connects the image popup to the phone's gallery and to the player's profile. The popup's two
 * events are served from `OnCreate` on: one marks the current picture, the other opens the gallery
 * and hands back the choice.
 */
#include "account/screens/image_picker.h"

#include "account/player/pelmora_player.h"
#include "base/social/avatar_string.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "framework/widgets/phone/android_photo_picker_manager.h"

namespace {

const VlDebugLogger DebugLogger("[ImagePicker]:");

QString OrUnknown(const QString& error) { return error.isEmpty() ? "Unknown error." : error; }

}  // namespace

void ImagePicker::OnCreate() {
  DefaultAvatarPicker::Preselecting.Subscribe(this, [](bool guild) {
    if (!guild) Preselect(PelmoraPlayer::MiniProfile().AvatarUrl);
  });
  GenericPopUpUi::GalleryWanted.Subscribe(this, [this](LoadTextureCallback answer) {
    // The gallery gives the path first and the popup wants the image first, so the two are swapped
    // here.
    BrowseImage(Bind([answer](const QString& path, const QImage& image) { answer(image, path); }),
                Bind([](const QString& error) { DebugLogger.Log(error); }));
  });
}

void ImagePicker::BrowseImage(ImageLodedCallback onSuccess, FailedCallback onFailed) {
  DebugLogger.Log("Picking an image");
  AndroidPhotoPickerManager::Instance()->PickImage(
      onSuccess, {AppOwner(), [onFailed](const QString& error) { onFailed(OrUnknown(error)); }});
}

void ImagePicker::AskForPlayerPicture() {
  const auto change = [](const QImage& picture, const QString&) {
    PelmoraPlayer::ChangePicture(picture);
  };
  GenericPopUp::SelectImagePopUp()
      .SetTitle(Translation::Get("Choose-Picture-Title"))
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Upload"), {AppOwner(), change})
      .Show(/*isGuild=*/false);
}

void ImagePicker::Preselect(const QString& avatarUrl) {
  const AvatarString inUse(avatarUrl);
  // An empty address counts as picture 0. The test below asks whether there is an index, not
  // whether it is above zero, so picture 0 is marked too, while an address without an index marks
  // nothing.
  const auto index = inUse.IsEmpty() ? 0 : inUse.Index();
  if (index) GenericPopUpUi::Instance()->defaultAvatarPicker()->Select(*index);
}
