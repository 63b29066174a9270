/*
 * Puts sign-in and account screens up as gallery entries, working on the Pilot that they are
 * handed. Entries for sign-in panels add the screen straight to the scene without launching the
 * app. Those for linked accounts go the long way, through launch, guest sign-in and menu taps, and
 * then overwrite the open popup's properties.
 */
#include "account/screens/guest_limit_panel.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/screens/login_screen.h"
#include "account/screens/new_account_panel.h"
#include "account/screens/player_details_screen.h"
#include "framework/panels/level_parents.h"
#include "framework/text/translation.h"
#include "kits/sign_in/local_identity.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_player.h"
#include "tools/pilot/signed_in.h"

namespace {

LoginScreen* AddLoginScreen() {
  auto* screen = World::Scene()->Add<LoginScreen>();
  screen->HideAppleRelatedItems();
  return screen;
}

LinkedAccountsPopup& OpenLinkedAccounts(Pilot& pilot) {
  // Written before Launch, so that the app starts with this setting already in place.
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  for (const char* name : {"MenuButton", "LinkedAccountsButton"}) pilot.WaitAndTap(name);
  pilot.Advance(1);
  // The result is dereferenced, so the taps above must have opened the popup by now.
  return *LevelThreeParent::Get<LinkedAccountsPopup>();
}

}  // namespace

GALLERY(Avatars) { Gallery::ShowSheet(pilot, "AvatarsSheet"); }

GALLERY(Login) { AddLoginScreen()->ShowMainPanel(); }
GALLERY(LoginEmail) { AddLoginScreen()->ShowEmail(); }
GALLERY(LoginReset) { AddLoginScreen()->ShowReset(); }
GALLERY(LoginRegistration) { AddLoginScreen()->emailRegistrationScreen()->Show(); }

GALLERY(AccountProviderDialog) {
  AddLoginScreen();
  LocalIdentity("google").Ask({});
}

GALLERY(AccountNew) {
  // Set before the panel is added, so that the sample player is there when the panel is built.
  UseSamplePlayer();
  World::Scene()->Add<NewAccountPanel>()->Show(Translation::Get("Welcome-To-Pelmora"), {}, {});
}

GALLERY(AccountDetails) {
  UseSamplePlayer();
  World::Scene()->Add<PlayerDetailsScreen>()->Init({}, {});
}

// Over the home screen, whose side menu leads to them.
GALLERY(AccountLinkAsGuest) {
  LinkedAccountsPopup& popup = OpenLinkedAccounts(pilot);
  popup.set_isAnonymous(true);
  popup.set_facebookEnabled(true);
}

GALLERY(AccountLinked) {
  LinkedAccountsPopup& popup = OpenLinkedAccounts(pilot);
  // The session is still the guest's from OpenLinkedAccounts. Only the popup is told otherwise, so
  // these setters must come after it has opened.
  popup.set_isAnonymous(false);
  popup.set_linked({{"google.com", "sami@example.com"}, {"password", "sami.work@example.com"}});
}

// Over the sign-in screen, whose guest button leads to them.
GALLERY(AccountGuestLimit) {
  AddLoginScreen()->ShowMainPanel();
  World::Scene()->Add<GuestLimitPanel>()->ShowGuestLimit({});
}
GALLERY(AccountGuestConflict) {
  AddLoginScreen()->ShowMainPanel();
  World::Scene()->Add<GuestLimitPanel>()->ShowLinkConflict({});
}
