#pragma once

#include <memory>

#include "account/sign_in/auth_provider.h"

struct BackendUser;

enum class AuthProvider { GoogleAccount = 0, PlayGames = 1, Facebook = 2, Apple = 3 };

// The screens' one way to sign in and to link further identities. Each operation ends in one of
// its two callbacks, in a later frame.
class Authentication {
 public:
  Authentication() = delete;

  // Replaces an attempt with the same provider that is still in the provider's own sign-in.
  static void ProviderAuthentication(AuthProvider provider, bool autoSignInToFirebase,
                                     VoidCallback onSuccess, StringCallback onFailed);
  static void EmailPasswordAuthentication(const QString& email, const QString& password,
                                          VoidCallback onSuccess, StringCallback onFailed);
  static void AnonymousAuthentication(VoidCallback onSuccess, StringCallback onFailed);
  static void CreateAccountWithEmailAndPassword(const QString& email, const QString& password,
                                                VoidCallback onSuccess, VoidCallback onFailed);
  static void ResetPassword(const QString& email, VoidCallback onSuccess, VoidCallback onFailed);
  // A guest keeps the account, which becomes a permanent one.
  static void LinkProvider(AuthProvider provider, VoidCallback onSuccess, LinkFailed onFailed);
  // Of both providers: either may hold a sign-in from an earlier run.
  static void SignOut();

  static bool IsAuthenticated();
  // True for a guest; false while nobody is signed in.
  static bool IsAnonymous();
  static std::shared_ptr<const BackendUser> ActiveFirebaseUser();

  // Throws std::out_of_range for a provider that has no client.
  static IAuthProvider& GetAuthClient(AuthProvider provider);
  static bool UseDebugLogging();

  // The one whose sign-in was started last in this run.
  static inline AuthProvider LastProvider = AuthProvider::GoogleAccount;
  // After the `onSuccess` of every link.
  static inline Event<> OnProviderLinked;
};
