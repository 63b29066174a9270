/*
 * Routes each way of signing in to the object that performs it. Google, Facebook and Apple go
 * through provider clients that are created on first use and then shared, while e-mail, guest and
 * reset requests go straight to the backend client. A provider sign-in first waits for the
 * client's own events and can then carry on to the backend. Questions about the current user are
 * answered from the backend client's state.
 */
#include "account/sign_in/authentication.h"

#include "account/sign_in/apple_auth.h"
#include "account/sign_in/token_provider.h"
#include "backend/firebase_auth_client.h"
#include "backend/online_manager_settings.h"
#include "engine/main_queue.h"
#include "engine/text.h"
#include "kits/cloud/auth_kit.h"

namespace {

template <class Provider>
IAuthProvider& Client() {
  // One per provider type, as each instantiation has its own static. The persistent world owns the
  // client and this only observes it, so a client that has been destroyed is created and
  // initialised anew.
  static Weak<Provider> client;
  if (!client) {
    client = World::Persistent()->Add<Provider>();
    client->Init();
  }
  return *client;
}

}  // namespace

IAuthProvider& Authentication::GetAuthClient(AuthProvider provider) {
  if (provider == AuthProvider::GoogleAccount) return Client<GoogleAuth>();
  if (provider == AuthProvider::Facebook) return Client<FacebookAuth>();
  if (provider == AuthProvider::Apple) return Client<AppleAuth>();
  // `PlayGames` ends here. The throw comes before a callback is stored, so the caller hears of it
  // through the exception alone.
  throw std::out_of_range(
      Format("No client found for the auth provider provider {0}", provider).toStdString());
}

void Authentication::ProviderAuthentication(AuthProvider provider, bool autoSignInToFirebase,
                                            VoidCallback onSuccess, StringCallback onFailed) {
  IAuthProvider* client = &GetAuthClient(provider);
  // The clients are shared, so handlers of an earlier attempt would still be subscribed and would
  // answer its caller with this attempt's result. The clearing covers the sign-out event as well.
  client->ClearEvents();
  client->UserSignInSucceeded.Subscribe(client, [=] {
    // With the flag set, success means that the backend has accepted the player too. Without it,
    // `onSuccess` follows the provider's own sign-in and the backend is not asked.
    autoSignInToFirebase ? client->SignInToFirebase(onSuccess, onFailed)
                         : MainQueue::Answer(onSuccess);
  });
  client->UserSignInFailed.Subscribe(
      client, [=](const QString& error) { MainQueue::Answer(onFailed, error); });
  client->SignIn();
}

void Authentication::LinkProvider(AuthProvider provider, VoidCallback onSuccess,
                                  LinkFailed onFailed) {
  IAuthProvider& client = GetAuthClient(provider);
  client.LinkToFirebase(client.Bind([=] {
    MainQueue::Answer(onSuccess);
    // Posted after the caller's answer to keep that order, and owned by the app, so the event does
    // not depend on the screen that asked for the link.
    MainQueue::Post(AppOwner(), [] { OnProviderLinked.Raise(); });
  }),
                        client.Bind([=](bool alreadyLinked, const QString& email) {
                          MainQueue::Answer(onFailed, alreadyLinked, email);
                        }));
}

void Authentication::SignOut() {
  // Asking for the client creates it if this run has not used it yet, which is how a sign-in left
  // by an earlier run gets ended.
  GetAuthClient(AuthProvider::GoogleAccount).SignOut();
  GetAuthClient(AuthProvider::Facebook).SignOut();
}

void Authentication::EmailPasswordAuthentication(const QString& email, const QString& password,
                                                 VoidCallback onSuccess, StringCallback onFailed) {
  FirebaseAuthClient::Instance()->SignInWithEmailAndPassword(email, password, onSuccess, onFailed);
}

void Authentication::AnonymousAuthentication(VoidCallback onSuccess, StringCallback onFailed) {
  FirebaseAuthClient::Instance()->SignInAnonymously(onSuccess, onFailed);
}

void Authentication::CreateAccountWithEmailAndPassword(const QString& email,
                                                       const QString& password,
                                                       VoidCallback onSuccess,
                                                       VoidCallback onFailed) {
  FirebaseAuthClient::Instance()->CreateAccountWithEmailAndPassword(email, password, onSuccess,
                                                                    onFailed);
}

void Authentication::ResetPassword(const QString& email, VoidCallback onSuccess,
                                   VoidCallback onFailed) {
  FirebaseAuthClient::Instance()->ResetEmailPassword(email, onSuccess, onFailed);
}

bool Authentication::IsAuthenticated() { return FirebaseAuthClient::Instance()->IsAuthenticated(); }

bool Authentication::IsAnonymous() {
  // The local pointer keeps the user alive during the read; it is null while nobody is signed in.
  const auto user = ActiveFirebaseUser();
  return user && user->isAnonymous;
}

std::shared_ptr<const BackendUser> Authentication::ActiveFirebaseUser() {
  return FirebaseAuthClient::Instance()->CurrentUser;
}

bool Authentication::UseDebugLogging() {
  return OnlineManagerSettings::Instance().EnableAuthDebugLogging;
}
