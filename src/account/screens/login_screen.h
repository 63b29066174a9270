#pragma once

#include "account/screens/fading_panel.h"
#include "engine/instance.h"
#include "engine/screen.h"
#include "framework/widgets/input_field.h"

class ProfileArrival;
enum class AuthProvider;

// The sign-in scene's screen: the ways to sign in, the e-mail and password-reset forms, and the
// offline match. What follows a sign-in is the business of `ProfileArrival`.
class LoginScreen : public Screen, public Instancer<LoginScreen> {
  Q_OBJECT
  QML_ELEMENT
  VIEW_PART(FadingPanel, mainLoginScreen)
  VIEW_PART(FadingPanel, emailLoginScreen)
  VIEW_PART(FadingPanel, resetPasswordScreen)
  // Accounts are not made from a form yet: nothing opens this one.
  VIEW_PART(FadingPanel, emailRegistrationScreen)
  VIEW_PART(InputField, emailInput)
  VIEW_PART(InputField, passwordInput)
  VIEW_PART(InputField, emailToReset)
  VIEW_STATE(bool, offersApple, true)
  VIEW_STATE(bool, offersFacebook, true)

 public:
  LoginScreen();

  void HideAppleRelatedItems();
  void ToggleFacebookButtonVisibility();
  void ShowMainPanel();

  Q_INVOKABLE void SignInWithGoogle();
  Q_INVOKABLE void SignInWithFacebook();
  Q_INVOKABLE void SignInWithApple();
  Q_INVOKABLE void SignInAsGuest();
  Q_INVOKABLE void ShowEmail();
  Q_INVOKABLE void SubmitEmailForm();
  Q_INVOKABLE void ShowReset();
  Q_INVOKABLE void ResetPassword();
  Q_INVOKABLE void GoBack();
  Q_INVOKABLE void OpenTerms();
  Q_INVOKABLE void ContactUs();
  Q_INVOKABLE void PlayOffline();

 private:
  void OnCreate() override;
  // Shows this panel, or none, in place of whichever is up.
  void ShowHideLoginPanels(FadingPanel* show);
  void SignInWithProvider(AuthProvider provider, const QString& word);
  void BeginSignIn(const QString& method);
  void OnAuthenticationSuccess();
  void ReturnToMainPanel();
  StringCallback FailureWithNotice();
};
