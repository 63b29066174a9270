#pragma once

#include <memory>

#include "engine/instance.h"
#include "kits/cloud/auth_kit.h"

// The one client of the sign-in service. Every operation calls exactly one of its two callbacks,
// never inside the call. No line that it logs holds a token or a credential.
class FirebaseAuthClient : public Component, public SingletonPersistant<FirebaseAuthClient> {
  Q_OBJECT

 public:
  // A sign-in kept from the last run is in force at once, and raises no event.
  void Init();
  // Initialises the client if need be; the other operations fail before `Init`.
  bool IsAuthenticated();

  void SignInAnonymously(VoidCallback onSuccess, StringCallback onFailed);
  void SignInWithEmailAndPassword(const QString& email, const QString& password,
                                  VoidCallback onSuccess, StringCallback onFailed);
  void CreateAccountWithEmailAndPassword(const QString& email, const QString& password,
                                         VoidCallback onSuccess, VoidCallback onFailed);
  // `playerName` replaces the account's display name.
  void SignInWithCredential(const Credential& credential, const QString& playerName,
                            VoidCallback onSuccess, StringCallback onFailed);
  // `onFailed` gets true if the credential belongs to another account.
  void LinkWithCredential(const Credential& credential, VoidCallback onSuccess,
                          BooleanCallback onFailed);
  void LinkEmailAndPassword(const QString& email, const QString& password, VoidCallback onSuccess,
                            BooleanCallback onFailed);
  void ResetEmailPassword(const QString& email, VoidCallback onSuccess, VoidCallback onFailed);
  void SignOut();

  // Without `forceRefresh`, a token that is still valid is used again.
  void GetPlayerToken(StringCallback onSuccess, VoidCallback onFailed, bool forceRefresh = false);
  void UpdateDisplayName(const QString& name, VoidCallback onSuccess, VoidCallback onFailed);

  // Empty while nobody is signed in. It changes before the events below are raised.
  std::shared_ptr<const BackendUser> CurrentUser;

  // The players' nodes in the database.
  static constexpr auto UsersDataPath = "Users-V2/";
  // The signed-in player's node, or "Users-V2/XXX" while nobody is signed in.
  static QString SignedInDataPath();

  // Raised twice for one sign-in: by the change of state and by the operation.
  static inline Event<> OnPlayerSignedIn;
  static inline Event<> OnPlayerSignedOut;

 private:
  bool IsReady(const char* operation, StringCallback onFailed) const;
  KitCallback<> Outcome(const char* operation, StringCallback onFailed,
                        std::function<void()> completed);
  void LogSignIn(const char* operation) const;
  void AnnounceSignIn(VoidCallback onSuccess);
  void OnAuthStateChanged();

  AuthKit* auth_ = nullptr;  // Null until `Init`.
};
