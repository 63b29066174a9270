/*
 * Runs the form that finishes a new account. `Show` fills it and keeps the caller's callback,
 * `Confirm` checks the name and asks the player to agree, and `Save` writes the answers to the
 * profile. The kept callback is handed to that chain of writes and is reached after the last of
 * them has succeeded.
 */
#include "account/screens/new_account_panel.h"

#include "account/player/pelmora_player.h"
#include "account/screens/account_notices.h"
#include "app/online_manager.h"
#include "base/social/avatar_string.h"
#include "engine/http.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/profanity/profanity_filter.h"
#include "framework/text/translation.h"
#include "framework/widgets/remote/picture_decoder.h"

namespace {
constexpr int kShortestName = 3;
}

void NewAccountPanel::Show(const QString& message, const QString& playerName,
                           VoidCallback nextCallback) {
  NextCallback = std::move(nextCallback);
  // An avatar text that holds no index leaves the picker's selection as it was.
  if (const auto index = AvatarString(PelmoraPlayer::MiniProfile().AvatarUrl).Index()) {
    GenericPopUpUi::Instance()->defaultAvatarPicker()->SelectedAvatar = *index;
  }
  Present(message, playerName);
  TakeProviderPicture();
  OnlineManager::LogScreenView("NewAccountPanel");
}

void NewAccountPanel::TakeProviderPicture() {
  for (const EmailInfo& identity : PelmoraPlayer::LocalPlayer().PlayerInfo.EmailAddresses) {
    // The return below ends the loop, so the first identity with a picture address is the one
    // used, even if its download then fails.
    if (identity.ProfileImgUrl.isEmpty()) continue;
    return Http::Send({.url = identity.ProfileImgUrl}, Bind([](const HttpReply& reply) {
                        const QImage photo = DecodePicture(reply.body);
                        // A failed request, or a body that does not decode, leaves the present
                        // picture in place.
                        if (reply.Succeeded() && !photo.isNull())
                          PelmoraPlayer::ChangePicture(photo);
                      }));
  }
}

void NewAccountPanel::Confirm() {
  // Spaces at the ends do not count: " Al " becomes "Al", two characters, and is refused, while
  // "Ann" passes.
  const QString name = nameInput()->text().trimmed();
  if (name.size() < kShortestName) return Refuse("Short-or-Empty");
  if (ProfanityFilter::ContainsProfanity(name)) return Refuse("Profanity-Found");
  if (AccountNotices::RefuseIfReserved(name)) return;

  // The name is fixed when the question opens, whereas the status line is read when the player
  // agrees.
  const auto save = [this, name] {
    OverScenesElement::Instance()->ShowLoading();
    Hide();
    Save(name, statusInput()->text(), NextCallback);
  };
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Confirm-Name-Entry-Title"))
      .SetMessage(Translation::Get("Confirm-Name-Entry-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Confirm"), Bind(save))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

void NewAccountPanel::Refuse(const QString& reasonKey) {
  FeedbackManager::Instance()->ShowFaliure(Feedback::Warning, Translation::Get(reasonKey));
  FeedbackManager::InputFieldWarning(nameInput());
}

void NewAccountPanel::Save(const QString& name, const QString& status, VoidCallback onSaved) {
  // `Save` is static and also runs without the panel being shown, so its steps belong to the owner
  // of `onSaved`.
  QObject* owner = onSaved.owner();
  const VoidCallback failed(owner, AccountNotices::ShowUpdateFailed);
  // The steps are built last first, as each needs its successor for a success callback. A failure
  // at one of them shows the notice and skips the rest.
  const VoidCallback finish(owner, [=] {
    PelmoraPlayer::UpdateNewlyCreatedProfile(onSaved, {owner, [=](const QString&) { failed(); }});
  });
  const VoidCallback saveStatus(
      owner, [=] { PelmoraPlayer::UpdatePlayerBioStatus(status, finish, failed); });
  PelmoraPlayer::UpdatePlayerName(name, saveStatus, failed);
}
