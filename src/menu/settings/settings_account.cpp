// Signing out and deleting the account.

#include "account/player/pelmora_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/device.h"
#include "engine/random.h"
#include "engine/text.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "menu/settings/settings_page.h"

namespace {

using SocialNetwork::PlayerState;

// Seconds between the sign-out and the end of the app.
constexpr double kQuitDelay = 2;

// Shared first step of both ways out. The loading cover stays up until the app quits, or until a
// failed deletion takes it down.
void GoOffline() {
  GenericPopUp::ShowLoading();
  PelmoraPlayer::UpdatePlayerState(PlayerState::Offline);
}

void ShowFailure(const char* key) {
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get(key));
}

}  // namespace

// Nothing changes until the player submits. The offline state is set before the sign-out, while
// the player is still signed in.
void SettingsPage::Logout() {
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Signout"))
      .SetMessage(Translation::GetRaw("Signout-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Submit"), Bind([this] {
                  GoOffline();
                  SignOutAndQuit();
                }))
      .Show();
}

void SettingsPage::DeleteAccount() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  // A guild leader is turned away before any question is asked. A leader has to stop leading the
  // guild before this method goes on to the deletion.
  if (!stats.GuildId.isEmpty() && stats.IsGuildLeader()) {
    GenericPopUp::Notice(Translation::Get("Warning"),
                         Translation::Get("Leader-Can-Not-Delete-Acoount"))
        .Show();
    return;
  }
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Delete-Account-Title"))
      .SetMessage(Translation::GetRaw("Delete-Account-Message"))
      .SetType(ButtonType::TwoButtonsRedAccept)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Delete"),
                Bind([this] { AskForCode(QString::number(Random::Shared().Range(1000, 9999))); }))
      .Show();
}

// Second confirmation: the player types the code shown in the message. The character limit follows
// the code's length, so "4821" allows four characters. A wrong entry shows the failure and opens
// the popup again with the same code, until it matches or the player cancels.
void SettingsPage::AskForCode(const QString& code) {
  GenericPopUp::SingleLinePopUp()
      .SetTitle(Translation::Get("Delete-Account-Title"))
      .SetMarkupMessage(Translation::GetRaw("Delete-Account-Confirmation") + "\n\n<size=45><b>" +
                        code + "</b></size>")
      .SetCharacterLimit(int(code.size()))
      .SetInputContentType(InputField::IntegerNumber)
      .SetPlaceholderText(code)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Confirm"), Bind([this, code](const QString& typed) {
                  if (typed == code) return DeleteProfile();
                  ShowFailure("Delete-Code-Wrong");
                  AskForCode(code);
                }))
      .Show();
}

// Signing out waits for the cloud to report success, so a failed deletion leaves the player signed
// in. The failure branch undoes both steps of GoOffline, the loading cover and the offline state,
// before it shows the error.
void SettingsPage::DeleteProfile() {
  GoOffline();
  PelmoraCloudMethods::DeleteProfile(Bind([this] { SignOutAndQuit(); }), Bind([] {
                                       GenericPopUp::HideLoading();
                                       PelmoraPlayer::UpdatePlayerState(PlayerState::Online);
                                       ShowFailure("General-Error-Occurred-Title");
                                     }));
}

void SettingsPage::SignOutAndQuit() {
  PelmoraPlayer::SignOut();
  After(kQuitDelay, [] { Device::Get().Quit(); });
}
