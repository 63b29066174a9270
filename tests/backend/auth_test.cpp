/*
 * Runs the sign-in client against the test server and checks which events and callbacks follow
 * from a player's actions, and in which order. Callbacks and the two static sign-in events write
 * words, tokens or error texts into one list, heard_, which Outcome empties after letting the
 * engine run. An expectation therefore covers what came since the previous Outcome, and calling it
 * without looking at the result drops what a setup step left behind. Tokens and passwords go into
 * secrets_, which the fixture's TearDown looks for in the logs.
 */
#include "backend/firebase_auth_client.h"
#include "engine/files.h"
#include "tests/backend/backend_fixture.h"

using testing::ElementsAre;

namespace {

FirebaseAuthClient& Client() { return *FirebaseAuthClient::Instance(); }

class AuthTest : public BackendTest {
 protected:
  AuthTest() {
    FirebaseAuthClient::OnPlayerSignedIn.Subscribe(Note("in"));
    FirebaseAuthClient::OnPlayerSignedOut.Subscribe(Note("out"));
  }

  VoidCallback Note(const QString& word) {
    return {&scene(), [this, word] { heard_.push_back(word); }};
  }
  BooleanCallback LinkFailure() {
    return {&scene(), [this](bool taken) { heard_.push_back(taken ? "taken" : "failed"); }};
  }
  // What was heard since the last call.
  std::vector<QString> Outcome() {
    RunFor(0.5);
    return std::exchange(heard_, {});
  }

  Credential Provider(const QString& email) {
    // The credential is JSON in URL-safe base64, and two credentials with the same email count as
    // one identity when linking. It goes into secrets_ first, so a provider token that turns up in
    // a log fails the test.
    secrets_ << ToJsonText(Json{{"email", ToJson(email)}, {"name", "Sami"}})
                    .toUtf8()
                    .toBase64(QByteArray::Base64UrlEncoding);
    return Credential::FromProvider(ProviderEntry::kGoogle, secrets_.last());
  }

  Heard<QString> heard_;
};

TEST_F(AuthTest, AGuestStaysSignedInAcrossRunsUntilSigningOut) {
  StartBackend();
  Client().SignInAnonymously(Note("done"), heard_.Receiver());
  EXPECT_THAT(Outcome(), ElementsAre("in", "done", "in"));
  const QString uid = Client().CurrentUser->uid;
  const QString file = DataFolder::Path("sign_in.json");
  // Qt also reports what the current user may do, which repeats the owner's bits here. With those
  // masked out, exactly read and write for the owner must remain, so access for the group or
  // others fails.
  EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);

  Relaunch();
  ASSERT_TRUE(Client().IsAuthenticated());
  EXPECT_EQ(Client().CurrentUser->uid, uid);
  EXPECT_TRUE(Client().CurrentUser->isAnonymous);
  EXPECT_FALSE(Token().isEmpty());
  Client().SignOut();
  // The list was last emptied before Relaunch, so a lone "out" also shows that restoring a kept
  // sign-in raises no "in".
  EXPECT_THAT(Outcome(), ElementsAre("out"));

  Relaunch();
  EXPECT_FALSE(Client().IsAuthenticated());
}

TEST_F(AuthTest, AnUnreachableServerKeepsTheSignInButAnUnknownAccountEndsIt) {
  StartBackend();
  SignInAsGuest();
  server_.reset();
  Relaunch();
  Outcome();
  Client().GetPlayerToken(heard_.Receiver(), Note("failed"));
  EXPECT_THAT(Outcome(), ElementsAre("failed"));
  EXPECT_TRUE(Client().IsAuthenticated());

  // A server without its data folder no longer knows the account. The test makes no client call
  // after starting it: the client has to find out by itself and sign out.
  QDir(DataFolder::Path("server")).removeRecursively();
  StartServer();
  EXPECT_TRUE(Await([] { return !Client().IsAuthenticated(); }));
}

TEST_F(AuthTest, ADamagedKeptSignInStartsSignedOut) {
  ReplaceFile(DataFolder::Path("sign_in.json"), R"({"user": 5)");
  Relaunch();
  EXPECT_FALSE(Client().IsAuthenticated());
}

TEST_F(AuthTest, ATokenIsUsedAgainUntilItIsForcedOrOld) {
  StartBackend();
  SignInAsGuest();
  Outcome();
  const QString held = Token();
  EXPECT_EQ(Token(), held);
  Client().GetPlayerToken(heard_.Receiver(), {}, /*forceRefresh=*/true);
  const QString forced = Outcome().at(0);
  EXPECT_NE(forced, held);
  // One hour in milliseconds, on the client's clock alone. The server's clock stays put, so the
  // client itself must judge the token too old.
  Clock::SetUnixMs(Clock::UnixMs() + 3'600'000);
  EXPECT_NE(Token(), forced);
  secrets_ << held << forced;
}

TEST_F(AuthTest, EmailSignInNeedsTheRightPassword) {
  StartBackend();
  secrets_ << "right-password" << "wrong-password";
  Client().CreateAccountWithEmailAndPassword("a@example.org", "right-password", Note("done"), {});
  EXPECT_THAT(Outcome(), ElementsAre("in", "in", "done"));
  Client().SignOut();
  Outcome();

  Client().SignInWithEmailAndPassword("a@example.org", "wrong-password", {}, heard_.Receiver());
  EXPECT_TRUE(Outcome().at(0).startsWith(":SignInWithEmailAndPassword : Encountered an error: "));
  EXPECT_FALSE(Client().IsAuthenticated());
  Client().ResetEmailPassword("a@example.org", Note("sent"), Note("failed"));
  EXPECT_THAT(Outcome(), ElementsAre("sent"));
  Client().SignInWithEmailAndPassword("a@example.org", "right-password", Note("done"), {});
  EXPECT_THAT(Outcome(), ElementsAre("in", "in", "done"));
}

TEST_F(AuthTest, LinkingKeepsTheAccountAndRecognisesATakenIdentity) {
  StartBackend();
  Client().LinkWithCredential(Provider("b@example.org"), Note("linked"), LinkFailure());
  EXPECT_THAT(Outcome(), ElementsAre("failed"));
  Client().SignInWithCredential(Provider("a@example.org"), "Layla", Note("done"), {});
  EXPECT_THAT(Outcome(), ElementsAre("in", "in", "done"));
  EXPECT_EQ(Client().CurrentUser->displayName, "Layla");

  SignInAsGuest();
  Outcome();
  const QString uid = Client().CurrentUser->uid;
  Client().LinkWithCredential(Provider("a@example.org"), Note("linked"), LinkFailure());
  EXPECT_THAT(Outcome(), ElementsAre("taken"));
  Client().LinkEmailAndPassword("b@example.org", "short", Note("linked"), LinkFailure());
  EXPECT_THAT(Outcome(), ElementsAre("failed"));
  Client().LinkWithCredential(Provider("b@example.org"), Note("linked"), LinkFailure());
  EXPECT_THAT(Outcome(), ElementsAre("linked"));

  Relaunch();
  EXPECT_EQ(Client().CurrentUser->uid, uid);
  EXPECT_FALSE(Client().CurrentUser->isAnonymous);
  EXPECT_EQ(Client().CurrentUser->providers.at(0).email, "b@example.org");
}

TEST_F(AuthTest, OperationsFailBeforeInit) {
  // StartBackend has not run, so both calls must end in their failure callbacks, in the order they
  // were made.
  Client().SignInAnonymously(Note("done"), heard_.Receiver());
  Client().GetPlayerToken(heard_.Receiver(), Note("no token"));
  EXPECT_THAT(Outcome(), ElementsAre("AuthClient is not initialized", "no token"));
}

}  // namespace
