#pragma once

#include <memory>
#include <vector>

#include "engine/record.h"
#include "kits/kit_result.h"

// One way of signing in that is linked to an account.
struct ProviderEntry {
  static constexpr auto kGoogle = "google.com";
  static constexpr auto kFacebook = "facebook.com";
  static constexpr auto kApple = "apple.com";
  static constexpr auto kPassword = "password";

  QString providerId;
  QString userId;
  QString email;
  QString displayName;
  QString photoUrl;
  RECORD(ProviderEntry, providerId, userId, email, displayName, photoUrl)
};

// The signed-in account. The kit keeps one object per sign-in, and updates it in place.
struct BackendUser {
  QString uid;
  QString displayName;
  bool isAnonymous = false;
  qint64 createdAt = 0;  // Unix milliseconds.
  std::vector<ProviderEntry> providers;
  RECORD(BackendUser, uid, displayName, isAnonymous, createdAt, providers)
};

// A proof of identity. Never log one.
struct Credential {
  static Credential FromProvider(const QString& provider_id, const QString& token) {
    return {.providerId = provider_id, .token = token};
  }
  static Credential FromEmail(const QString& email, const QString& password) {
    return {.providerId = ProviderEntry::kPassword, .email = email, .password = password};
  }

  QString providerId;
  QString token;
  QString email;
  QString password;
  RECORD(Credential, providerId, token, email, password)
};

// The sign-in service. A sign-in is kept from one run to the next.
class AuthKit : public QObject {
 public:
  virtual std::shared_ptr<const BackendUser> CurrentUser() const = 0;

  virtual void SignInAnonymously(KitCallback<> done) = 0;
  virtual void SignIn(const Credential& credential, KitCallback<> done) = 0;
  virtual void CreateAccount(const QString& email, const QString& password, KitCallback<> done) = 0;
  virtual void SendPasswordReset(const QString& email, KitCallback<> done) = 0;
  virtual void SignOut() = 0;

  // These act on the current user. They fault without one, and are canceled if it changes.
  virtual void FetchToken(bool force_refresh, KitCallback<QString> done) = 0;
  virtual void Link(const Credential& credential, KitCallback<> done) = 0;
  virtual void UpdateDisplayName(const QString& name, KitCallback<> done) = 0;

  // The current user has just become another one, or nobody.
  Event<> StateChanged;
};
