/*
 * Drives FacebookManager against a scripted login kit, so that a test decides what the kit
 * answers. The fixture hands the kit to the manager in Start() and keeps a reference to it,
 * through which a test scripts the next login and afterwards reads what the manager did. Answers
 * go through the main queue, so a test must let the engine run before it looks at an outcome.
 */
#include "account/sign_in/facebook_manager.h"

#include "engine/main_queue.h"
#include "tests/support/engine_test.h"

namespace {

// Answers every login with `login`, and has no token to refresh.
struct ScriptedKit : SocialLoginKit {
  bool IsInitialized() const override { return true; }
  void Init(VoidCallback, BooleanCallback) override {}
  void ActivateApp() override {}
  void FetchDeferredAppLink(StringCallback) override {}
  void SetAutoLogAppEvents(bool) override {}
  void SetAdvertiserTracking(bool) override {}
  void LogAppEvent(const QString&, double) override {}
  bool IsLoggedIn() const override { return logged_in; }
  QString AccessToken() const override { return {}; }
  // Counts as logged in even when the scripted answer is an error or null, so a later false in
  // `logged_in` can only come from LogOut().
  void LogIn(const QStringList&, Answer done) override {
    logged_in = true;
    MainQueue::Answer(done, login);
  }
  void RefreshAccessToken(Answer done) override {
    ++refreshes;
    MainQueue::Answer(done, Result());
  }
  void GraphGet(const QString&, const QVariantMap&, Answer done) override {
    MainQueue::Answer(done, Result{.dictionary = QVariantMap{{"name", "Lina"}, {"id", 7}}});
  }
  void LogOut() override { logged_in = false; }

  // Empty stands for a null response from the kit, which is not the same as a Result that carries
  // an error.
  std::optional<Result> login;
  bool logged_in = false;
  int refreshes = 0;
};

class FacebookManagerTest : public EngineTest {
 protected:
  FacebookManager* Start() { return scene().Add<FacebookManager>(std::move(owned_)); }

  std::unique_ptr<ScriptedKit> owned_ = std::make_unique<ScriptedKit>();
  // Bound before Start() moves the pointer away. The move leaves the kit at its address, so the
  // reference holds for as long as the new owner keeps the kit. It must be declared after
  // `owned_`, which it dereferences.
  ScriptedKit& kit = *owned_;
};

TEST_F(FacebookManagerTest, ALoginNeedsBothPermissionsInAnyOfTheKitsForms) {
  using Result = SocialLoginKit::Result;
  const auto granting = [](const char* key, const QVariant& permissions) {
    return Result{.dictionary = QVariantMap{{key, permissions}}};
  };
  // A login passes only if both names are found, whether the answer is comma-separated text or a
  // list, where the 3 is passed over. An error with empty text is still an error, and a bare 5
  // holds neither name, so both indices are -1.
  const std::pair<std::optional<Result>, const char*> cases[] = {
      {granting("grantedScopes", "email,public_profile"), "Lina"},
      {granting("permissions", QVariantList{"email", 3, "public_profile"}), "Lina"},
      {std::nullopt, "HandleError: Null Response"},
      {Result{.error = ""}, "HandleError: "},
      {granting("permissions", 5), "indexOfEmail = -1, indexOfPublicProfile = -1"},
      {granting("granted_permissions", QStringList{"public_profile"}),
       "indexOfEmail = -1, indexOfPublicProfile = 0"},
  };
  FacebookManager* manager = Start();
  for (const auto& [login, expected] : cases) {
    QString outcome;
    kit.login = login;
    manager->Login(manager->Bind(
        [&](const KitResult<ProviderUser>& got) { outcome = got.value.name + got.error; }));
    RunFor(0.1);
    EXPECT_EQ(outcome, expected);
  }
  // The last case lacks the email permission, so the manager has to log out of the kit again.
  EXPECT_FALSE(kit.logged_in);
}

TEST_F(FacebookManagerTest, ALoginWithoutATokenIsDroppedAfterFourRefreshes) {
  // Set before Start(), so the manager finds a session already open, but one whose token is empty.
  kit.logged_in = true;
  Start();
  RunFor(1);
  EXPECT_EQ(kit.refreshes, 4);
  EXPECT_FALSE(kit.logged_in);
}

}  // namespace
