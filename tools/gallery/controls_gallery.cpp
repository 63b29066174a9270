/*
 * Poses the shared controls: inputs, buttons, a button mask, a layout with live effects, and the
 * photo picker. The control pictures load a named sheet and then tap, type or drag on it, while
 * the picker ones go through ShowPhotoPicker, which opens the dialog and points it at a folder.
 */
#include <QThreadPool>

#include "account/screens/new_account_panel.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/particles.h"
#include "framework/library/main_timer.h"
#include "framework/text/translation.h"
#include "framework/widgets/buttons/button_mask.h"
#include "framework/widgets/effects/particle_tail_wave.h"
#include "framework/widgets/effects/swing_effect.h"
#include "framework/widgets/phone/android_photo_picker_manager.h"
#include "framework/widgets/phone/photo_dialog.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_player.h"

GALLERY(ControlsInput) {
  Gallery::ShowSheet(pilot, "ControlsInputSheet");
  pilot.WaitAndTap("RoomCode");
  pilot.Type("4821907");
}

// Mixed scripts and digits, a name longer than its limit, and a box that grows to its last line.
GALLERY(ControlsInputTyped) {
  Gallery::ShowSheet(pilot, "ControlsInputSheet");
  pilot.WaitAndTap("NameInput");
  pilot.Type("Sami سامي 2024 Abdulrahman Al-Hashimi عبدالرحمن الهاشمي 9876543210");
  pilot.WaitAndTap("NoteInput");
  pilot.Type(" Abdulrahman عبدالرحمن 12 Al-Hashimi الهاشمي 345 and friends");
}

GALLERY(ControlsButtons) {
  Gallery::ShowSheet(pilot, "ControlsButtonsSheet");
  pilot.WaitAndTap("Arrow");
}

GALLERY(ControlsButtonMask) {
  QQuickItem* sheet = Gallery::ShowSheet(pilot, "ControlsButtonsSheet");
  // Qt Quick stacks a negative z under siblings left at the default 0, so the mask added next can
  // cover the sheet.
  sheet->setZ(-1);
  World::Scene()->Add<ButtonMask>()->Show(sheet->property("guided").value<QQuickItem*>(), {}, 0.65);
}

GALLERY(ControlsLayout) {
  Device::Get().set_safeArea({0, 44, 0, 28});

  auto* logo = new UIRemoteImage(World::Scene());
  logo->Set(QImage(Content::Path("art/avatars/3.png")));

  auto* timer = World::Scene()->Add<MainTimer>();
  // 754,000 ms from now is 12 minutes 34 seconds, so the label has both minutes and seconds to
  // show.
  timer->StartCountDown(JDateTime(Clock::UnixMs() + 754'000), {}, "ينتهي خلال: ", "Ends in: ");

  auto* sparks = World::Scene()->Add<ParticleEmitter>("particles/card_sparkle");
  sparks->Play();
  sparks->Add<ParticleTailWave>(sparks)->baseAmplitude = 2;
  sparks->Add<SwingEffect>(sparks, 20, 0.4);

  // The logo, timer and sparks are made first because the sheet receives them as properties when
  // it is created.
  Gallery::ShowSheet(pilot, "ControlsLayoutSheet",
                     {{"logo", QVariant::fromValue(logo)},
                      {"timer", QVariant::fromValue(timer)},
                      {"sparks", QVariant::fromValue(sparks)}});
  pilot.Advance(0.2);
  pilot.Drag("PullList", {0, 230});
}

namespace {

// The photo picker as the new-account panel opens it, to change the player's picture.
PhotoDialog& ShowPhotoPicker(const QString& folder) {
  UseSamplePlayer();
  World::Scene()->Add<NewAccountPanel>()->Show(Translation::Get("Welcome-To-Pelmora"), {}, {});
  AndroidPhotoPickerManager* picker = AndroidPhotoPickerManager::Instance();
  // The dialog is opened as a player would open it, and only then sent to the folder that the
  // picture wants.
  picker->PickImage({}, {});
  picker->dialog().ShowFolder(folder);
  return picker->dialog();
}

}  // namespace

GALLERY(PhotoDialog) {
  ShowPhotoPicker(Content::Path("art/avatars"));
  pilot.Advance(0.5);
  // Advancing the pilot does not promise that worker threads have finished; this blocks until the
  // global pool is idle, so work queued there is done before the function returns.
  QThreadPool::globalInstance()->waitForDone();
}

// With more than one to choose, each chosen photo carries its number.
GALLERY(PhotoDialogSeveral) {
  ShowPhotoPicker(Content::Path("art/avatars")).set_maxImages(3);
  pilot.WaitAndTap("Photo4");
  pilot.WaitAndTap("Photo1");
  QThreadPool::globalInstance()->waitForDone();
}

// Nothing here creates this folder, so there are no photos to list.
GALLERY(PhotoDialogEmpty) { ShowPhotoPicker(DataFolder::Path("no photos yet")); }

// The path is that of a picture, not of a folder, which brings up the failed state.
GALLERY(PhotoDialogFailed) { ShowPhotoPicker(Content::Path("art/avatars/0.png")); }
