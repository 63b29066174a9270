/*
 * Signs a player in through an outside provider, then uses that provider's token to enter Firebase
 * or to link the account there. SignIn runs the subclass's Authenticate, and ProcessAuthentication
 * stores the user and raises the outcome through the main queue. The two Firebase operations need
 * isLoggedIn and an initialized FirebaseManager before WithToken fetches the token. Subclasses
 * supply the traits and the steps that differ between providers.
 */
#include "account/sign_in/token_provider.h"

#include "account/sign_in/facebook_manager.h"
#include "backend/firebase_auth_client.h"
#include "backend/firebase_manager.h"
#include "engine/main_queue.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/cloud/auth_kit.h"

void TokenProvider::Inform(const QString& text) const {
  if (Authentication::UseDebugLogging()) qCInfo(GameLog).noquote() << Tagged(text);
}

void TokenProvider::Init() {
  Inform(": Initializing ...");
  initialized_ = true;
}

void TokenProvider::SignIn() {
  if (!initialized_) {
    Inform(": SignIn called before initializing the auth provider.");
    Init();
  }
  Inform("::SignIn : Starting authentication process...");
  Authenticate(Bind([this](const KitResult<ProviderUser>& got) { ProcessAuthentication(got); }));
  // Records the provider that was tried last, whether or not the attempt succeeds.
  Authentication::LastProvider = traits_.provider;
}

void TokenProvider::ProcessAuthentication(const KitResult<ProviderUser>& result) {
  Inform(": Authentication process completed.");
  if (!result.Completed()) {
    Inform(": Failed to login.");
    const QString error = Tagged(": Failed to login. | Error = " + result.error);
    // A failed attempt leaves isLoggedIn and the stored user as they were.
    return MainQueue::Post(this, [this, error] { UserSignInFailed.Raise(error); });
  }
  isLoggedIn = true;
  signedInUserInfo = result.value;
  Inform(Format("::ProcessAuthentication : User signed in successfully, name={0}, Email={1}.",
                signedInUserInfo.name, signedInUserInfo.email));
  MainQueue::Post(this, [this] { UserSignInSucceeded.Raise(); });
}

void TokenProvider::WithToken(const QString& operation, StringCallback onToken,
                              StringCallback onFailed) {
  FetchToken(Bind([=, this](const KitResult<QString>& token) {
    if (!token.Completed()) return onFailed(token.error);
    // A fetch can complete and still bring no token, so this is checked apart from a failure. The
    // empty text lets each caller word its own error.
    if (token.value.isEmpty()) {
      qCWarning(GameLog).noquote() << Tagged(operation + traits_.emptyToken);
      return onFailed({});
    }
    Inform(operation + "A credential was made.");
    onToken(token.value);
  }));
}

void TokenProvider::SignInToFirebase(VoidCallback onSuccess, StringCallback onFailed) {
  const QString operation = "::SignInToFirebase : ";
  Inform(": Calling SignInToFirebase() ...");
  if (!isLoggedIn) {
    const QString error = Tagged(operation + "User is not authenticated.");
    qCWarning(GameLog).noquote() << error;
    return MainQueue::Answer(onFailed, error);
  }
  if (!FirebaseManager::Instance()->IsInitialized()) {
    Inform(operation + "FirebaseManager is not initialized.");
    return MainQueue::Answer(onFailed, Tagged(operation + "Firebase not initialized yet."));
  }
  // The name is read when the token arrives, not when the lambda is made.
  const auto signIn = [=, this](const QString& token) {
    FirebaseAuthClient::Instance()->SignInWithCredential(
        Credential::FromProvider(traits_.providerId, token), signedInUserInfo.name, onSuccess,
        onFailed);
  };
  WithToken(operation, Bind(signIn), Bind([=, this](const QString& error) {
              // Turns the empty text from WithToken into a full message, such as
              // "[GoogleAuth]::SignInToFirebase : User IdToken is null or empty."
              onFailed(error.isEmpty() ? Tagged(operation + traits_.emptyToken) : error);
            }));
}

void TokenProvider::LinkToFirebase(VoidCallback onSuccess, LinkFailed onFailed) {
  const QString operation = "::LinkToFirebase : ";
  // Failures ahead of the link request report false for "already linked". Their text is empty when
  // Firebase is not ready or there is no token.
  const StringCallback fail = Bind([=](const QString& error) { onFailed(false, error); });
  Inform(": Calling LinkToFirebase() ...");
  ClearEvents();
  if (!isLoggedIn) {
    Inform(operation + "User is not authenticated, Calling SignIn()");
    // Runs the whole method again after a successful sign-in. ProcessAuthentication sets
    // isLoggedIn before it posts the event, so the second pass gets beyond this check.
    UserSignInSucceeded.Subscribe(this, [=, this] { LinkToFirebase(onSuccess, onFailed); });
    UserSignInFailed.Subscribe(fail);
    return SignIn();
  }
  if (!FirebaseManager::Instance()->IsInitialized()) {
    Inform(operation + "FirebaseManager is not initialized.");
    return MainQueue::Answer(fail, QString());
  }
  const BooleanCallback refused = Bind([=, this](bool alreadyLinked) {
    // The second argument is the player's e-mail address here, while `fail` passes an error text
    // in the same place.
    onFailed(alreadyLinked, signedInUserInfo.email);
    // So that the next attempt can choose another identity.
    SignOut();
  });
  const auto link = [=, this](const QString& token) {
    FirebaseAuthClient::Instance()->LinkWithCredential(
        Credential::FromProvider(traits_.providerId, token), onSuccess, refused);
  };
  WithToken(operation, Bind(link), fail);
}

void TokenProvider::SignOut() {
  // Before Init there is no session to end, so no event is raised either.
  if (!initialized_) return;
  Inform("::SignOut().");
  Revoke();
  isLoggedIn = false;
  MainQueue::Post(this, [this] { OnUserSignedOut.Raise(); });
}

// Revokes at the provider without the rest of SignOut: isLoggedIn keeps its value and
// OnUserSignedOut is not raised.
void TokenProvider::Disconnect() {
  Inform("::Disconnect().");
  Revoke();
}

GoogleAuth::GoogleAuth()
    : TokenProvider({AuthProvider::GoogleAccount, ProviderEntry::kGoogle, "[GoogleAuth]",
                     "User IdToken is null or empty."}) {}

FacebookAuth::FacebookAuth()
    : TokenProvider({AuthProvider::Facebook, ProviderEntry::kFacebook, "[FacebookAuth]",
                     " accessToken is null or empty => ."}) {}

void FacebookAuth::Authenticate(KitCallback<ProviderUser> done) {
  FacebookManager::Instance()->Login(done);
}

void FacebookAuth::FetchToken(KitCallback<QString> done) {
  // Takes the token as the manager has it now, and answers through the main queue.
  MainQueue::Answer(done, KitResult<QString>{FacebookManager::Instance()->GetAccessToken()});
}

void FacebookAuth::Revoke() {
  // Without a manager there is nothing to log out of.
  if (FacebookManager* manager = FacebookManager::Instance()) manager->Logout();
}
