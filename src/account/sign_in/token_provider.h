#pragma once

#include "account/sign_in/authentication.h"
#include "kits/sign_in/browser_sign_in.h"

// A provider whose token the backend takes as a credential.
class TokenProvider : public IAuthProvider {
 public:
  void Init() override;
  void SignIn() override;
  void SignOut() override;
  void Disconnect() override;
  void SignInToFirebase(VoidCallback onSuccess, StringCallback onFailed) override;
  void LinkToFirebase(VoidCallback onSuccess, LinkFailed onFailed) override;

 protected:
  struct Traits {
    AuthProvider provider;
    const char* providerId;
    const char* tag;
    const char* emptyToken;
  };

  explicit TokenProvider(const Traits& traits) : traits_(traits) {}

 private:
  virtual void Authenticate(KitCallback<ProviderUser> done) = 0;
  virtual void FetchToken(KitCallback<QString> done) = 0;
  virtual void Revoke() = 0;

  void ProcessAuthentication(const KitResult<ProviderUser>& result);
  // `onFailed` gets an empty text when there is no token, which has been logged by then.
  void WithToken(const QString& operation, StringCallback onToken, StringCallback onFailed);
  QString Tagged(const QString& text) const { return traits_.tag + text; }
  void Inform(const QString& text) const;

  const Traits traits_;
  ProviderUser signedInUserInfo;
};

class GoogleAuth : public TokenProvider {
 public:
  GoogleAuth();

 private:
  void Authenticate(KitCallback<ProviderUser> done) override { GoogleAuthObject.SignIn(done); }
  void FetchToken(KitCallback<QString> done) override { GoogleAuthObject.FetchToken(done); }
  void Revoke() override { GoogleAuthObject.SignOut(); }

  const BrowserSignIn GoogleAuthObject{"google"};
};

// Goes through the network's own kit, as on any Android phone.
class FacebookAuth : public TokenProvider {
 public:
  FacebookAuth();

 private:
  void Authenticate(KitCallback<ProviderUser> done) override;
  void FetchToken(KitCallback<QString> done) override;
  void Revoke() override;
};
