#pragma once

#include "engine/instance.h"
#include "kits/kit_result.h"
#include "kits/sign_in/local_identity.h"
#include "kits/sign_in/social_login_kit.h"

// Logs in through the social network's kit, and does that kit's chores at every start and resume.
class FacebookManager : public Component, public InstancerPersistant<FacebookManager> {
  Q_OBJECT

 public:
  using LoginCallbackDelegate = KitCallback<ProviderUser>;

  explicit FacebookManager(std::unique_ptr<SocialLoginKit> kit = SocialLoginKit::ForDesktop())
      : kit_(std::move(kit)) {}

  // A second login replaces the callback of one that is pending.
  void Login(LoginCallbackDelegate callback);
  void Logout() { kit_->LogOut(); }
  QString GetAccessToken() const { return kit_->AccessToken(); }
  bool LoginStatus() const { return kit_->IsLoggedIn(); }

  static void SetTracking(int status);
  static void LogAppEvent(const QString& name, double value);
  static void LogPurchase(double amount, const QString& currency, const QString& productId);

 private:
  using Result = std::optional<SocialLoginKit::Result>;

  void OnCreate() override;
  void InitKit();
  void OnKitReady();
  void RefreshAccessToken();
  void HandleRefreshAccessToken(const Result& result);
  void HandleLoginResult(const Result& result);
  void FetchInfo();
  void HandleFetchInfo(const Result& result);
  void Fail(const QString& error);

  std::unique_ptr<SocialLoginKit> kit_;
  LoginCallbackDelegate loginCallback;
  int numberOfTimesRefreshed = 0;
};
