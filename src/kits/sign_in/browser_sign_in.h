#pragma once

#include "kits/kit_result.h"
#include "kits/sign_in/local_identity.h"

// Signing in with a provider through the browser. An earlier sign-in is used again without asking,
// until `SignOut` revokes it.
class BrowserSignIn {
 public:
  explicit BrowserSignIn(const QString& provider) : identity_(provider) {}

  void SignIn(KitCallback<ProviderUser> done) const;
  // Completes with an empty token while nobody is signed in.
  void FetchToken(KitCallback<QString> done) const;
  void SignOut() const { identity_.Forget(); }

 private:
  LocalIdentity identity_;
};
