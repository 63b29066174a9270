/*
 * Holds what the profile forms share: two text fields with length limits, and a preview that
 * follows the player's saved picture. A derived form calls `Present` to fill and show it.
 */
#include "account/screens/profile_form.h"

#include "account/player/pelmora_player.h"
#include "account/screens/image_picker.h"

namespace {

constexpr int kLongestName = 60;
constexpr int kLongestStatus = 120;

}  // namespace

ProfileForm::ProfileForm()
    : Screen(Layer::Section, false),
      nameInput_(new InputField(this)),
      statusInput_(new InputField(this)) {
  nameInput_->set_characterLimit(kLongestName);
  statusInput_->set_characterLimit(kLongestStatus);
}

void ProfileForm::OnCreate() {
  PelmoraPlayer::MiniProfileChanged.Subscribe(this, [this] {
    // A hidden form can skip the change, because `Present` reads the picture afresh before showing
    // it.
    if (shown()) set_previewImage(PelmoraPlayer::LocalPlayerAvatar());
  });
}

void ProfileForm::Present(const QString& heading, const QString& name) {
  set_title(heading);
  Propose(nameInput_, name);
  set_previewImage(PelmoraPlayer::LocalPlayerAvatar());
  set_shown(true);
}

void ProfileForm::Propose(InputField* field, const QString& text) {
  // Emptied first, so that the proposed text replaces what an earlier showing left behind. A name
  // of 70 characters ends up as its first 60.
  field->set_text({});
  field->Edit(text);
}

void ProfileForm::ChangePicture() { ImagePicker::AskForPlayerPicture(); }
