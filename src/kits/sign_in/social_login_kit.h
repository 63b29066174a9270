#pragma once

#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "engine/callback.h"

// The social network's login kit. It keeps its own login from one run to the next.
class SocialLoginKit {
 public:
  struct Result {
    // Present, even if empty, when the request failed.
    std::optional<QString> error;
    bool cancelled = false;
    // After a login this holds the access token: never log it.
    QString raw;
    std::optional<QVariantMap> dictionary;
    QString accessToken;
  };
  // Absent when the kit had no answer at all.
  using Answer = Callback<const std::optional<Result>&>;

  // Logs in through the provider dialog, and writes app events to "social_events.jsonl".
  static std::unique_ptr<SocialLoginKit> ForDesktop();
  virtual ~SocialLoginKit() = default;

  virtual bool IsInitialized() const = 0;
  // `onVisibility` is told whenever a dialog of the kit covers the game (false) or leaves it.
  virtual void Init(VoidCallback onReady, BooleanCallback onVisibility) = 0;

  virtual void ActivateApp() = 0;
  virtual void FetchDeferredAppLink(StringCallback done) = 0;
  virtual void SetAutoLogAppEvents(bool enabled) = 0;
  virtual void SetAdvertiserTracking(bool enabled) = 0;
  virtual void LogAppEvent(const QString& name, double value) = 0;
  // A purchase of the product named `productId`.
  virtual void LogPurchase(double amount, const QString& currency, const QString& productId) {}

  virtual bool IsLoggedIn() const = 0;
  // Empty when the kit holds none.
  virtual QString AccessToken() const = 0;
  virtual void LogIn(const QStringList& readPermissions, Answer done) = 0;
  virtual void RefreshAccessToken(Answer done) = 0;
  virtual void GraphGet(const QString& path, const QVariantMap& form, Answer done) = 0;
  virtual void LogOut() = 0;
};
