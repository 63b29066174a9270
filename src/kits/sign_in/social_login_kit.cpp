#include "kits/sign_in/social_login_kit.h"

#include "engine/json.h"
#include "engine/main_queue.h"
#include "kits/journal.h"
#include "kits/sign_in/local_identity.h"

namespace {

class DesktopSocialLogin : public SocialLoginKit {
 public:
  bool IsInitialized() const override { return initialized_; }

  void Init(VoidCallback onReady, BooleanCallback onVisibility) override {
    initialized_ = true;
    on_visibility_ = onVisibility;
    MainQueue::Answer(onReady);
  }

  void ActivateApp() override { Note("activate_app", 1); }
  void FetchDeferredAppLink(StringCallback done) override { MainQueue::Answer(done, QString()); }
  void SetAutoLogAppEvents(bool enabled) override { Note("auto_log_app_events", enabled); }
  void SetAdvertiserTracking(bool enabled) override { Note("advertiser_tracking", enabled); }
  void LogAppEvent(const QString& name, double value) override { Note(name, value); }
  void LogPurchase(double amount, const QString& currency, const QString& productId) override {
    AppendToJournal("social_events.jsonl",
                    {{"event", "purchase"},
                     {"value", amount},
                     {"currency", currency.toStdString()},
                     {"parameters", {{"pelmora_packagename", productId.toStdString()}}}});
  }

  bool IsLoggedIn() const override { return identity_.Kept().has_value(); }
  QString AccessToken() const override { return identity_.Token(); }
  void LogOut() override { identity_.Forget(); }

  void LogIn(const QStringList& readPermissions, Answer done) override {
    on_visibility_(false);
    identity_.Ask({AppOwner(), [=, identity = identity_, onVisibility = on_visibility_](
                                   const std::optional<ProviderUser>& user) {
                     onVisibility(true);
                     if (!user) return done(Result{.cancelled = true, .raw = "cancelled"});
                     identity.Keep(*user);
                     done(Result{.dictionary = QVariantMap{{"permissions", readPermissions}},
                                 .accessToken = identity.Token()});
                   }});
  }

  void RefreshAccessToken(Answer done) override {
    MainQueue::Answer(done, Result{.accessToken = AccessToken()});
  }

  // The only node that it knows is the player's own.
  void GraphGet(const QString&, const QVariantMap&, Answer done) override {
    const auto user = identity_.Kept();
    if (!user) return MainQueue::Answer(done, Result{.error = "Not logged in"});
    const QVariantMap profile = {{"id", user->id}, {"name", user->name}, {"email", user->email}};
    MainQueue::Answer(done, Result{.dictionary = profile});
  }

 private:
  static void Note(const QString& name, double value) {
    AppendToJournal("social_events.jsonl", {{"event", name.toStdString()}, {"value", value}});
  }

  const LocalIdentity identity_{"facebook"};
  BooleanCallback on_visibility_;
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<SocialLoginKit> SocialLoginKit::ForDesktop() {
  return std::make_unique<DesktopSocialLogin>();
}
