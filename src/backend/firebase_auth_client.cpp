#include "backend/firebase_auth_client.h"

#include "backend/online_manager_settings.h"
#include "engine/main_queue.h"
#include "engine/text.h"
#include "kits/cloud/cloud_app.h"

namespace {

VlDebugLogger DebugLogger("[FirebaseAuthClient]:");

StringCallback WithoutText(VoidCallback onFailed) {
  return {onFailed.owner(), [onFailed](const QString&) { onFailed(); }};
}

// Logs why an operation did not complete, and returns that line.
template <class T>
QString LogFailure(const char* operation, const KitResult<T>& result) {
  const QString line = Format(
      result.Canceled() ? ":{1} : Request was canceled." : ":{1} : Encountered an error: {0}.",
      result.error, operation);
  DebugLogger.Log(line);
  return line;
}

}  // namespace

QString FirebaseAuthClient::SignedInDataPath() {
  const FirebaseAuthClient* client = InstanceIfAny();
  return UsersDataPath + (client && client->CurrentUser ? client->CurrentUser->uid + '/' : "XXX");
}

void FirebaseAuthClient::Init() {
  if (auth_) return;
  DebugLogger.LoggingLevel =
      OnlineManagerSettings::LevelFor(OnlineManagerSettings::Instance().EnableAuthDebugLogging);
  auth_ = CloudApp::Instance()->auth;
  auth_->StateChanged.Subscribe(this, [this] { OnAuthStateChanged(); });
  CurrentUser = auth_->CurrentUser();
}

bool FirebaseAuthClient::IsAuthenticated() {
  if (!auth_) {
    DebugLogger.Log(":IsAuthenticated : AuthClient is not initialized... Calling Init().");
    Init();
  }
  return auth_->CurrentUser() != nullptr;
}

void FirebaseAuthClient::SignInAnonymously(VoidCallback onSuccess, StringCallback onFailed) {
  constexpr auto kName = "SignInAnonymously";
  if (!IsReady(kName, {})) {
    return MainQueue::Answer(onFailed, QString("AuthClient is not initialized"));
  }
  auth_->SignInAnonymously(Bind([=, this](const KitResult<>& result) {
    if (!result.Completed()) {
      LogFailure(kName, result);
      return onFailed(result.Canceled() ? "Request was canceled"
                                        : "Encountered an error: " + result.error + ".");
    }
    DebugLogger.Log(":SignInAnonymously : User signed in successfully, userId=" + CurrentUser->uid +
                    ".");
    MainQueue::Answer(onSuccess);
    AnnounceSignIn({});
  }));
}

void FirebaseAuthClient::SignInWithEmailAndPassword(const QString& email, const QString& password,
                                                    VoidCallback onSuccess,
                                                    StringCallback onFailed) {
  constexpr auto kName = "SignInWithEmailAndPassword";
  if (!IsReady(kName, onFailed)) return;
  auth_->SignIn(Credential::FromEmail(email, password), Outcome(kName, onFailed, [=, this] {
                  LogSignIn(kName);
                  AnnounceSignIn(onSuccess);
                }));
}

void FirebaseAuthClient::CreateAccountWithEmailAndPassword(const QString& email,
                                                           const QString& password,
                                                           VoidCallback onSuccess,
                                                           VoidCallback onFailed) {
  constexpr auto kName = "CreateAccountWithEmailAndPassword";
  if (!IsReady(kName, WithoutText(onFailed))) return;
  auth_->CreateAccount(email, password, Outcome(kName, WithoutText(onFailed), [=, this] {
                         LogSignIn(kName);
                         AnnounceSignIn(onSuccess);
                       }));
}

void FirebaseAuthClient::SignInWithCredential(const Credential& credential,
                                              const QString& playerName, VoidCallback onSuccess,
                                              StringCallback onFailed) {
  constexpr auto kName = "SignInWithCredential";
  if (!IsReady(kName, onFailed)) return;
  auth_->SignIn(credential, Outcome(kName, onFailed, [=, this] {
                  LogSignIn(kName);
                  // The player is signed in, whether or not the name could be set.
                  const VoidCallback finish = Bind([=, this] { AnnounceSignIn(onSuccess); });
                  UpdateDisplayName(playerName, finish, finish);
                }));
}

void FirebaseAuthClient::LinkWithCredential(const Credential& credential, VoidCallback onSuccess,
                                            BooleanCallback onFailed) {
  if (!CurrentUser) {
    DebugLogger.LogError(
        ":LinkWithCredential : Called without the user being authenticated or the client is not "
        "initialized.");
    return MainQueue::Answer(onFailed, false);
  }
  const StringCallback failed = Bind([onFailed](const QString& error) {
    onFailed(error.contains("associated with a different user"));
  });
  auth_->Link(credential, Outcome("LinkWithCredential", failed, [onSuccess] {
                DebugLogger.Log(":LinkWithCredential : Completed successfully.");
                onSuccess();
              }));
}

void FirebaseAuthClient::LinkEmailAndPassword(const QString& email, const QString& password,
                                              VoidCallback onSuccess, BooleanCallback onFailed) {
  if (!IsReady("LinkEmailAndPassword", {})) return MainQueue::Answer(onFailed, false);
  LinkWithCredential(Credential::FromEmail(email, password), onSuccess, onFailed);
}

void FirebaseAuthClient::ResetEmailPassword(const QString& email, VoidCallback onSuccess,
                                            VoidCallback onFailed) {
  constexpr auto kName = "ResetEmailPassword";
  if (!IsReady(kName, WithoutText(onFailed))) return;
  auth_->SendPasswordReset(
      email, Outcome(kName, WithoutText(onFailed), [onSuccess] {
        DebugLogger.Log(":ResetEmailPassword : Reset password email was sent successfully.");
        onSuccess();
      }));
}

void FirebaseAuthClient::SignOut() {
  if (IsReady("SignOut", {})) auth_->SignOut();
}

void FirebaseAuthClient::GetPlayerToken(StringCallback onSuccess, VoidCallback onFailed,
                                        bool forceRefresh) {
  if (!CurrentUser) return MainQueue::Answer(onFailed);
  auth_->FetchToken(forceRefresh, Bind([=](const KitResult<QString>& token) {
                      if (!token.Completed()) {
                        LogFailure("GetPlayerToken", token);
                        return onFailed();
                      }
                      DebugLogger.Log(":GetPlayerToken : Completed successfully.");
                      onSuccess(token.value);
                    }));
}

void FirebaseAuthClient::UpdateDisplayName(const QString& name, VoidCallback onSuccess,
                                           VoidCallback onFailed) {
  if (!CurrentUser) return MainQueue::Answer(onFailed);
  auth_->UpdateDisplayName(name, Outcome("UpdateDisplayName", WithoutText(onFailed), onSuccess));
}

bool FirebaseAuthClient::IsReady(const char* operation, StringCallback onFailed) const {
  if (auth_) return true;
  const QString line = Format(":{0} : AuthClient is not initialized.", operation);
  DebugLogger.LogError(line);
  MainQueue::Answer(onFailed, line);
  return false;
}

KitCallback<> FirebaseAuthClient::Outcome(const char* operation, StringCallback onFailed,
                                          std::function<void()> completed) {
  return Bind([=](const KitResult<>& result) {
    result.Completed() ? completed() : onFailed(LogFailure(operation, result));
  });
}

void FirebaseAuthClient::LogSignIn(const char* operation) const {
  DebugLogger.Log(Format(":{0} : User signed in successfully, userId={1}, Display Name={2}.",
                         operation, CurrentUser->uid, CurrentUser->displayName));
}

void FirebaseAuthClient::AnnounceSignIn(VoidCallback onSuccess) {
  MainQueue::Post(this, [onSuccess] {
    OnPlayerSignedIn.Raise();
    onSuccess();
  });
}

void FirebaseAuthClient::OnAuthStateChanged() {
  const auto previous = std::exchange(CurrentUser, auth_->CurrentUser());
  if (previous == CurrentUser) return;
  if (CurrentUser) {
    DebugLogger.Log(" User signed In, userId=" + CurrentUser->uid + ".");
    AnnounceSignIn({});
  } else {
    DebugLogger.Log(" User signed out, userId=" + previous->uid + ".");
    MainQueue::Post(this, [] { OnPlayerSignedOut.Raise(); });
  }
}
