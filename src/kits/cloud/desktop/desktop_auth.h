#pragma once

#include "engine/http.h"
#include "engine/json.h"
#include "kits/cloud/auth_kit.h"

// Sign-in against the local server. The kept sign-in is "sign_in.json" in the data folder, which
// only its owner can read.
class DesktopAuth : public AuthKit {
 public:
  DesktopAuth();

  std::shared_ptr<const BackendUser> CurrentUser() const override { return user_; }

  void SignInAnonymously(KitCallback<> done) override;
  void SignIn(const Credential& credential, KitCallback<> done) override;
  void CreateAccount(const QString& email, const QString& password, KitCallback<> done) override;
  void SendPasswordReset(const QString& email, KitCallback<> done) override;
  void SignOut() override;

  void FetchToken(bool force_refresh, KitCallback<QString> done) override;
  void Link(const Credential& credential, KitCallback<> done) override;
  void UpdateDisplayName(const QString& name, KitCallback<> done) override;

 private:
  struct Session;

  void OpenSession(const QString& path, const Json& body, KitCallback<> done);
  void ChangeUser(const QString& path, Json body, KitCallback<> done);
  KitResult<QString> TakeRefresh(const HttpReply& reply);
  void HoldToken(const Session& session);
  bool HoldsValidToken() const;
  void Keep() const;

  std::shared_ptr<BackendUser> user_;
  QString refresh_token_;
  QString id_token_;
  // On both clocks: real time stands still while the machine sleeps, and the date can be set back.
  double expires_at_real_time_ = 0;
  qint64 expires_at_unix_ms_ = 0;
};
