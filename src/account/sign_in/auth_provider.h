#pragma once

#include "engine/component.h"

// `alreadyLinked`: the identity belongs to another account. The text is the provider's e-mail
// address, or why its own sign-in failed.
using LinkFailed = Callback<bool /*alreadyLinked*/, const QString& /*email*/>;

// An identity provider. Signing in has two stages: with the provider itself, and then with the
// backend by the provider's token. Nothing answers inside the call.
class IAuthProvider : public Component {
 public:
  Event<> UserSignInSucceeded;
  Event<const QString&> UserSignInFailed;
  Event<> OnUserSignedOut;

  bool IsAvailable() const { return true; }
  bool IsAuthenticated() const { return isLoggedIn; }
  bool IsInitialized() const { return initialized_; }

  virtual void Init() = 0;
  // Ends in one of the two sign-in events.
  virtual void SignIn() = 0;
  virtual void SignOut() = 0;
  virtual void Disconnect() = 0;
  virtual void SignInToFirebase(VoidCallback onSuccess, StringCallback onFailed) = 0;
  virtual void LinkToFirebase(VoidCallback onSuccess, LinkFailed onFailed) = 0;
  virtual void EnableDebugLogging(bool) {}

  void ClearEvents() {
    UserSignInSucceeded.Clear();
    UserSignInFailed.Clear();
    OnUserSignedOut.Clear();
  }

 protected:
  bool isLoggedIn = false;
  bool initialized_ = false;
};
