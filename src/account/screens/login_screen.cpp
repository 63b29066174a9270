/*
 * Drives the sign-in scene: four panels that take turns, the ways to sign in, the password reset
 * and the offline match. A sign-in closes the panels under the loading overlay and asks
 * `Authentication`. Success goes through the ban check to the profile load, with the overlay still
 * up; failure hides the overlay and brings the main panel back.
 */
#include "account/screens/login_screen.h"

#include "account/player/pelmora_player.h"
#include "account/screens/account_notices.h"
#include "account/screens/bans_handler.h"
#include "account/screens/profile_arrival.h"
#include "account/screens/sign_in_adverts.h"
#include "account/sign_in/authentication.h"
#include "account/sign_in/mail_address.h"
#include "app/game_statics.h"
#include "app/links.h"
#include "app/online_manager.h"
#include "backend/firebase_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/device.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/files_set_aside.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_setup.h"

namespace {

constexpr double kTransitionSeconds = 0.2;

OverScenesElement& Overlay() { return *OverScenesElement::Instance(); }

// Runs in sequence: overlay, advert, match. With no advert hook set, the match starts directly.
void StartOfflineMatch(bool complex) {
  const auto start = [complex] { StartMatch(MatchSetup::Training(complex, true)); };
  const auto afterAdvert = [start] {
    if (!SignInAdverts::ShowInterstitial) return start();
    SignInAdverts::ShowInterstitial({AppOwner(), start});
  };
  Overlay().ShowLoading({AppOwner(), afterAdvert}, Translation::Get("Preparing-Game"));
}

}  // namespace

LoginScreen::LoginScreen()
    : Screen(Layer::Scene),
      mainLoginScreen_(Add<FadingPanel>(kTransitionSeconds)),
      emailLoginScreen_(Add<FadingPanel>(kTransitionSeconds)),
      resetPasswordScreen_(Add<FadingPanel>(kTransitionSeconds)),
      emailRegistrationScreen_(Add<FadingPanel>(kTransitionSeconds)),
      emailInput_(new InputField(this)),
      passwordInput_(new InputField(this)),
      emailToReset_(new InputField(this)) {
  passwordInput_->set_contentType(InputField::Password);
  Add<ProfileArrival>();
}

void LoginScreen::OnCreate() {
  BackManager::BackInMenu.Subscribe(this, [this] { GoBack(); });
}

// Without a catalogue the button stays hidden, as does the Facebook one below. `BansHandler` calls
// both at the start of its checks, before the buttons are shown.
void LoginScreen::HideAppleRelatedItems() {
  set_offersApple(Catalogue::Current && Catalogue::Current->CanShowAppleReviewItems());
}

void LoginScreen::ToggleFacebookButtonVisibility() {
  set_offersFacebook(Catalogue::Current && Catalogue::Current->IsFacebookEnabled);
}

// Leaves just the given panel open; `nullptr` closes all four. Panels already in the wanted state
// ignore the call, so they do not fade again.
void LoginScreen::ShowHideLoginPanels(FadingPanel* show) {
  for (FadingPanel* panel :
       {mainLoginScreen_, emailLoginScreen_, resetPasswordScreen_, emailRegistrationScreen_}) {
    panel == show ? panel->Show() : panel->Hide();
  }
}

void LoginScreen::ShowMainPanel() {
  ShowHideLoginPanels(mainLoginScreen_);
  // A damaged sign-in is why the player meets this screen at all.
  TellOfFilesSetAside(this);
  OnlineManager::LogScreenView("LoginScreen");
}

void LoginScreen::ShowEmail() {
  ShowHideLoginPanels(emailLoginScreen_);
  OnlineManager::LogScreenView("EmailPasswordLoginScreen");
}

void LoginScreen::ShowReset() {
  ShowHideLoginPanels(resetPasswordScreen_);
  OnlineManager::LogScreenView("ResetPasswordScreen");
}

// Reset leads back to the e-mail form, and the e-mail and registration forms lead to the main
// panel. On the main panel, or while all are closed during a sign-in, nothing happens.
void LoginScreen::GoBack() {
  if (resetPasswordScreen_->open()) return ShowEmail();
  if (emailLoginScreen_->open() || emailRegistrationScreen_->open()) ShowMainPanel();
}

void LoginScreen::SignInWithGoogle() { SignInWithProvider(AuthProvider::GoogleAccount, "Google"); }
void LoginScreen::SignInWithFacebook() { SignInWithProvider(AuthProvider::Facebook, "Facebook"); }
void LoginScreen::SignInWithApple() { SignInWithProvider(AuthProvider::Apple, "Apple"); }

void LoginScreen::SignInWithProvider(AuthProvider provider, const QString& word) {
  const auto onSignedIn = [this, word] {
    // Logs the event only for the first success with each provider, remembered in the stored
    // settings: `Google` sets `Login_Google`, and later sign-ins find that key.
    if (!StoredSettings::HasKey("Login_" + word)) {
      StoredSettings::SetInt("Login_" + word, 1);
      OnlineManager::LogEvent("Login", "Type", word);
    }
    OnAuthenticationSuccess();
  };
  BeginSignIn(word);
  Authentication::ProviderAuthentication(provider, true, Bind(onSignedIn), FailureWithNotice());
}

// Unlike the providers, a guest sign-in is logged each time, and a failure returns to the main
// panel without a notice.
void LoginScreen::SignInAsGuest() {
  const auto onSignedIn = [this] {
    OnlineManager::LogEvent("Login", "Type", QString("Guest"));
    OnAuthenticationSuccess();
  };
  BeginSignIn("Anon");
  Authentication::AnonymousAuthentication(Bind(onSignedIn),
                                          Bind([this](const QString&) { ReturnToMainPanel(); }));
}

// The checks run before `BeginSignIn`, while the form is still open to show the warning. Empty
// fields come first: a malformed address with no password draws the warning to the password. The
// password is not trimmed, since spaces may belong to it.
void LoginScreen::SubmitEmailForm() {
  const QString email = emailInput_->text().trimmed();
  if (email.isEmpty()) return FeedbackManager::InputFieldWarning(emailInput_);
  if (passwordInput_->text().isEmpty()) return FeedbackManager::InputFieldWarning(passwordInput_);
  if (!IsMailAddress(email)) return FeedbackManager::InputFieldWarning(emailInput_);
  BeginSignIn("Email");
  Authentication::EmailPasswordAuthentication(email, passwordInput_->text(),
                                              Bind([this] { OnAuthenticationSuccess(); }),
                                              FailureWithNotice());
}

// The crash key is set before the attempt, so a crash during the sign-in is reported with its
// method. Closing the panels also keeps the player from starting a second attempt.
void LoginScreen::BeginSignIn(const QString& method) {
  FirebaseManager::CrashlyticsSetCustomKey("LoginMethod", method);
  Overlay().ShowLoading();
  ShowHideLoginPanels(nullptr);
}

// Being signed in is not enough: the profile is loaded only if the ban check finds the player
// clean.
void LoginScreen::OnAuthenticationSuccess() {
  BansHandler::Instance()->CheckPlayerBans("[LoginScreen]::OnAuthenticationSuccess",
                                           {this, PelmoraPlayer::LoadUserProfile});
}

// Opens the panel from the overlay's callback, so it does not fade in unseen beneath it.
void LoginScreen::ReturnToMainPanel() {
  Overlay().HideLoading(Bind([this] { ShowMainPanel(); }));
}

// The error text is dropped; the player gets the general message whatever went wrong.
StringCallback LoginScreen::FailureWithNotice() {
  return Bind([this](const QString&) {
    ReturnToMainPanel();
    AccountNotices::ShowGeneralFailure();
  });
}

void LoginScreen::ResetPassword() {
  const QString email = emailToReset_->text().trimmed();
  if (!IsMailAddress(email)) return FeedbackManager::InputFieldWarning(emailToReset_);
  const auto onSent = [this] {
    ReturnToMainPanel();
    FeedbackManager::Instance()->ShowSuccess(Feedback::Success,
                                             Translation::Get("Reset-Password-Success"));
  };
  // Goes back to the reset form, not the main panel, so the address can be corrected. The field's
  // warning waits until the overlay is gone.
  const auto onFailed = [this] {
    ShowReset();
    Overlay().HideLoading(Bind([this] { FeedbackManager::InputFieldWarning(emailToReset_); }));
    AccountNotices::ShowGeneralFailure();
  };
  ShowHideLoginPanels(nullptr);
  Overlay().ShowLoading();
  Authentication::ResetPassword(email, Bind(onSent), Bind(onFailed));
}

void LoginScreen::OpenTerms() { Device::Get().OpenUrl(Links::Get().TermsOfUse); }

void LoginScreen::ContactUs() { Device::Get().OpenUrl(Links::Get().HelpPage()); }

// Both buttons start a training match: the cancel slot carries the complex mode and is not a
// refusal. The values are reset before the popup, whichever is chosen.
void LoginScreen::PlayOffline() {
  GameStatics::ResetValues();
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Game-Mode-Title"))
      .SetMessage(Translation::Get("Game-Mode-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Basic"), Bind([] { StartOfflineMatch(false); }))
      .OnCancel(Translation::Get("Complex"), Bind([] { StartOfflineMatch(true); }))
      .Show();
}
