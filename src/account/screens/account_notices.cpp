/*
 * Shows notices shared by the account screens, and takes a player whose new account could not be
 * saved back to the sign-in scene.
 */
#include "account/screens/account_notices.h"

#include "backend/firebase_auth_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"

namespace {
constexpr auto kGeneralFailure = "General-Error-Occurred-Title";
}

void AccountNotices::ShowGeneralFailure() {
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get(kGeneralFailure));
}

// True means that the popup is up and the caller should not go on with the name. Without a
// catalogue no name is refused.
bool AccountNotices::RefuseIfReserved(const QString& name) {
  if (!Catalogue::Current || !Catalogue::Current->IsNameReserved(name)) return false;
  GenericPopUp::KeyedNotice("Reserved-Name").Show();
  return true;
}

void AccountNotices::ShowUpdateFailed() {
  // Signs out first, because the launch checks in the sign-in scene would otherwise find the user
  // and go on to load the profile.
  const auto startAgain = [] {
    FirebaseAuthClient::Instance()->SignOut();
    OverScenesElement::LoadScene(SceneId::SignIn);
  };
  // The overlay lies above every popup.
  OverScenesElement::Instance()->HideLoading();
  ShowGeneralFailure();
  GenericPopUp::Notice({}, Translation::Get(kGeneralFailure))
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Submit"), {AppOwner(), startAgain})
      .Show();
}
