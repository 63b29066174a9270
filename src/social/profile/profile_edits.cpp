// The own profile's edits: the name, with its free and paid changes, the bio and the picture.
#include "account/player/pelmora_player.h"
#include "backend/firebase_storage_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/avatar_string.h"
#include "economy/purchases/purchaser.h"
#include "engine/files.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "social/profile/profile_panel.h"
#include "social/profile/profile_texts.h"

namespace {

constexpr double kVeilAlpha = 0.85;
constexpr double kNamePopupAfterLimit = 0.3;

const VlDebugLogger DebugLogger("[ProfilePanel]:");

// The title, message and button are translation keys, not finished text; onClosed may be left out
// when nothing has to follow.
void ShowMessage(const QString& title, const QString& message, const QString& button,
                 VoidCallback onClosed = {}) {
  GenericPopUp::Notice(Translation::Get(title), Translation::Get(message))
      .OnSubmit(Translation::Get(button))
      .OnClosed(onClosed)
      .Show();
}

void ShowOperationFailed() {
  GenericPopUp::Notice({}, Translation::Get("Operation-Failed"))
      .OnSubmit(Translation::Get("Okay"))
      .Show();
}

// The common part of each name popup. HideOnSubmit(false) leaves it open after a submit, so that a
// refused name can be corrected in place; whoever handles the submit has to hide it once the name
// is accepted.
SingleLinePopUp NamePopup() {
  return GenericPopUp::SingleLinePopUp()
      .SetTitle(Translation::Get("Update-Player-Name"))
      .SetPlaceholderText(Translation::Get("Name-Placeholder"))
      .SetCharacterLimit(ProfileTexts::kLongestName)
      .SetType(ButtonType::TwoButtons)
      .HideOnSubmit(false)
      .OnCancel(Translation::Get("Cancel"));
}

// Without a catalogue no name counts as reserved, and the check lets the name through.
bool IsReserved(const QString& name) {
  return Catalogue::Current && Catalogue::Current->IsNameReserved(name);
}

}  // namespace

void ProfilePanel::ChangePlayerName() {
  WhenOnline([this] {
    // With a free change left the name popup opens at once. Otherwise a notice comes first and the
    // same popup follows its button; no purchase starts until a name has been submitted.
    if (PelmoraPlayer::Stats().DisplayNameChanges > 0) return ShowChangePlayerNamePopup();
    GenericPopUp::KeyedNotice("Change-Name-Limit-Reached")
        .OnSubmit(Translation::Get("Okay"), Bind([this] {
                    // The short delay puts the name popup after the notice instead of opening it
                    // from within the button's own callback.
                    After(kNamePopupAfterLimit, [this] { ShowChangePlayerNamePopup(); });
                  }))
        .Show();
  });
}

void ProfilePanel::ShowChangePlayerNamePopup() { AskForName({}); }

void ProfilePanel::AskForName(const QString& typed) {
  // The submit callback holds its own copy of the popup handle, because it runs after this
  // function has returned and SubmitName needs the handle to hide the popup.
  SingleLinePopUp popup = NamePopup().SetInputDefaultValue(typed);
  popup
      .OnSubmit(Translation::Get("Submit"),
                Bind([this, popup](const QString& name) { SubmitName(name, popup); }))
      .Show();
}

// The checks run from cheapest to costliest: length and profanity, then the reserved list, then
// the number of changes left. A two-letter name stops at the first check with a toast and a marked
// field, the popup still open, and neither a purchase nor a write is started.
void ProfilePanel::SubmitName(const QString& name, const SingleLinePopUp& popup) {
  if (const auto refusal = ProfileTexts::NameRefusal(name)) {
    FeedbackManager::Instance()->ShowFaliure(Feedback::Warning, Translation::Get(*refusal));
    return FeedbackManager::InputFieldWarning(GenericPopUpUi::Instance()->singleLineInput());
  }
  if (IsReserved(name)) {
    // The message takes the popup's place; the player goes back to the name as typed.
    return ShowMessage("Reserved-Name-Title", "Reserved-Name-Message", "Close",
                       Bind([this, name] { AskForName(name); }));
  }
  // The count is read again here because both paths of ChangePlayerName lead to this point. With 1
  // change left the name is written directly; with 0 it goes through the purchase.
  if (PelmoraPlayer::Stats().DisplayNameChanges <= 0) return BuyNameChange(name, popup);

  GenericPopUp::ShowLoading(kVeilAlpha);
  // Both outcomes take the veil away before the popup. On failure the message is handed to Hide as
  // its callback, so it follows the popup instead of opening over it.
  const auto done = [popup](bool succeeded) {
    GenericPopUp::HideLoading();
    popup.Hide(succeeded ? VoidCallback() : VoidCallback(AppOwner(), ShowOperationFailed));
  };
  PelmoraPlayer::UpdatePlayerName(name, Bind([this, done] {
                                    // The labels are refreshed before the popup goes, so the new
                                    // name is already in place behind it.
                                    UpdateBio();
                                    done(true);
                                  }),
                                  Bind([done] { done(false); }));
}

void ProfilePanel::BuyNameChange(const QString& name, const SingleLinePopUp& popup) {
  Purchaser* purchaser = Purchaser::Instance();
  // Hidden before the purchaser is looked up, so the failure message below does not have to share
  // the screen with the name popup.
  popup.Hide();
  if (!purchaser) return ShowOperationFailed();
  PurchasePayload payload;
  payload.product_id = kNameProduct;
  payload.category = PurchaseCategory::Product;
  // One veil spans both the purchase and the name update that follows it, and comes off when the
  // update has succeeded or failed.
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The server credits one change for the purchase, which this name then spends.
  purchaser->PurchaseProduct(kNameProduct, payload, Bind([this, name](const IAPurchaseResponse&) {
                               // The name is sent from the purchase's callback and not beside the
                               // purchase, since the change has to be credited before it can be
                               // spent.
                               PelmoraPlayer::UpdatePlayerName(name, Bind([this] {
                                                                 UpdateBio();
                                                                 GenericPopUp::HideLoading();
                                                               }),
                                                               Bind([] {
                                                                 GenericPopUp::HideLoading();
                                                                 ShowOperationFailed();
                                                               }));
                             }));
}

void ProfilePanel::ChangePlayerBioStatus() {
  WhenOnline([this] {
    MultiLinePopUp popup = GenericPopUp::MultiLinePopUp();
    // The callbacks below capture the popup handle by value; they run when the server answers,
    // long after the local variable is gone.
    const auto written = [this, popup] {
      UpdateBio();
      GenericPopUp::HideLoading();
      popup.Hide();
    };
    const auto failed = [popup] {
      GenericPopUp::HideLoading();
      // As with the name, the message waits for the popup to close. The popup goes away on failure
      // too, so another try starts from the profile.
      popup.Hide({AppOwner(), ShowOperationFailed});
    };
    const auto submit = [this, written, failed](const QString& text) {
      GenericPopUp::ShowLoading(kVeilAlpha);
      // An empty bio is not refused here. It is written like any other text, and UpdateBio then
      // treats a blank bio as having none.
      PelmoraPlayer::UpdatePlayerBioStatus(text, Bind(written), Bind(failed));
    };
    popup.SetTitle(Translation::Get("Update-Player-BioStatus"))
        .SetPlaceholderText(Translation::Get("BioStatus-Placeholder"))
        .SetCharacterLimit(ProfileTexts::kLongestBio)
        .SetType(ButtonType::TwoButtons)
        .HideOnSubmit(false)
        .OnCancel(Translation::Get("Cancel"))
        .OnSubmit(Translation::Get("Submit"), Bind(submit))
        .Show();
  });
}

void ProfilePanel::PickImage() {
  WhenOnline([this] {
    SelectImagePopUp popup = GenericPopUp::SelectImagePopUp();
    popup.SetTitle(".")
        .HideOnSubmit(false)
        .OnCancel(Translation::Get("Cancel"))
        .OnSubmit(Translation::Get("Upload"),
                  Bind([this, popup](const QImage& picture, const QString& path) {
                    // The picture may be null, which SubmitAvatar takes to mean that the player
                    // chose a built-in avatar and not an image of their own.
                    SubmitAvatar(picture, path, popup);
                  }))
        .Show(/*isGuild=*/false);
  });
}

void ProfilePanel::SubmitAvatar(const QImage& picture, const QString& path,
                                const SelectImagePopUp& popup) {
  DebugLogger.Log("Submit, path= " + path);
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The picker's selection matters on both paths: it is the avatar itself when there is no image,
  // and is still passed into the avatar string when there is one.
  const int chosen = GenericPopUpUi::Instance()->defaultAvatarPicker()->SelectedAvatar;
  // Both new strings are derived from the stored one, so the current value has to be read before
  // either update.
  const AvatarString current(PelmoraPlayer::MiniProfile().AvatarUrl);
  if (picture.isNull()) {
    const QString avatar = current.WithBuiltIn(chosen);
    // The built-in avatar's image is loaded from its local file, because the player's update takes
    // the picture together with the string.
    const QImage sprite(Content::Picture(AvatarString(avatar).BuiltInAvatar()).toLocalFile());
    PelmoraPlayer::UpdatePlayerAvatar(avatar, sprite);
    GenericPopUp::HideLoading();
    UpdateBio();
    // Nothing has to be uploaded for a built-in avatar, so the popup closes without waiting for
    // storage.
    return popup.Hide();
  }
  const QString avatar = current.WithUpload(chosen);
  // The avatar string is written only after the upload has succeeded, so a failed upload leaves
  // the stored avatar as it was. The picture is captured by value to survive until then.
  const auto uploaded = [this, picture, avatar, popup](const QString& url) {
    GenericPopUp::HideLoading();
    popup.Hide();
    // The picked image goes to the view directly, so the new avatar shows without first being
    // fetched back.
    set_localAvatar(picture);
    PelmoraPlayer::UpdatePlayerAvatar(avatar, picture);
    DebugLogger.Log("PickImage:upload success url =" + url);
  };
  // The popup stays up, so that the player can try again or cancel; nothing is written.
  const auto failed = [] {
    GenericPopUp::HideLoading();
    DebugLogger.Log("PickImage: Failed upload");
    FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get("Operation-Failed"));
  };
  FirebaseStorageClient::UploadImage(AvatarString::UploadName(PelmoraPlayer::GetUserId()), picture,
                                     Bind(uploaded), Bind(failed));
}
