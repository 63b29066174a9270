/*
 * Drives a running server through its sign-in, publisher and ban calls, and checks the statuses,
 * replies and files that come out. The tests share the ServerTest fixture, whose now_ is the
 * server's clock, so expiry and lockouts are reached by adding to it instead of sleeping. Accounts
 * come from NewPlayer, Guest or the Admin command, and their tokens then go into Auth, Call or
 * Http. Order matters within a test, because later steps build on the tokens, codes and failure
 * counts that earlier ones left behind.
 */
#include "server/base/files.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// {"email":"Sami@example.com","name":"Sami?>"}
const Json kGoogle = {{"providerId", "google.com"},
                      {"token", "eyJlbWFpbCI6IlNhbWlAZXhhbXBsZS5jb20iLCJuYW1lIjoiU2FtaT8-In0"}};

// Builds the same credential shape that kGoogle fills for the other provider, so both go through
// one sign-in call.
Json Password(const std::string& email, const std::string& password) {
  return {{"credential", {{"providerId", "password"}, {"email", email}, {"password", password}}}};
}

Json UserOf(const Response& response) { return Child(Json::parse(response.body), "user"); }

using Accounts = ServerTest;

// The first token is issued at minute 0 and the second at minute 50. The first still works at 50
// and is refused at 60, when the second is only ten minutes old.
TEST_F(Accounts, TokensExpireAndARefreshLeavesOlderOnesValid) {
  const Account me = NewPlayer();
  now_ += 50 * kMinuteMs;
  const Json session = Json::parse(Auth("refresh", {{"refreshToken", me.refreshToken}}).body);
  const Account refreshed{me.uid, session["idToken"], {}};
  // A token issued before the restart must still be accepted after it.
  Restart();
  EXPECT_EQ(Call(me, "GetVivoxToken").status, 200);

  now_ += 10 * kMinuteMs;
  EXPECT_EQ(Call(me, "GetVivoxToken").status, 401);
  EXPECT_EQ(Call(refreshed, "GetVivoxToken").status, 200);
  // The two kinds of token do not stand in for each other: a refresh token opens no function, and
  // an ID token renews no session.
  EXPECT_EQ(Call({me.uid, me.refreshToken, {}}, "GetVivoxToken").status, 401);
  EXPECT_EQ(Auth("refresh", {{"refreshToken", refreshed.token}}).status, 401);
}

TEST_F(Accounts, APasswordSignsInOnlyItsOwnAccount) {
  const std::string uid = server_->Admin({"account", "sami@example.com", "marbles"});
  EXPECT_EQ(Auth("sign-in", Password("sami@example.com", "marble")).status, 401);
  // An address without an account gets the same 401 as a wrong password, and an empty password
  // must not match the missing one.
  EXPECT_EQ(Auth("sign-in", Password("nobody@example.com", "")).status, 401);
  // Addresses are compared without surrounding spaces and without regard to case.
  EXPECT_EQ(UserOf(Auth("sign-in", Password(" SAMI@example.com", "marbles")))["uid"], uid);
  // The Google identity has the same email, yet leads to another uid: a shared address alone does
  // not join two identities.
  EXPECT_NE(UserOf(Auth("sign-in", {{"credential", kGoogle}}))["uid"], uid);

  EXPECT_EQ(Auth("register", {{"email", "sami@example.com"}, {"password", "another"}}).status, 409);
  // Five characters are too few and six are enough. The refusal must leave the address free for
  // the next line to register.
  EXPECT_EQ(Auth("register", {{"email", "new@example.com"}, {"password", "short"}}).status, 400);
  EXPECT_EQ(Auth("register", {{"email", "new@example.com"}, {"password", "longer"}}).status, 200);

  // The reply is 200 whether or not the account exists; only the mail log tells the two apart.
  EXPECT_EQ(Auth("reset", {{"email", "nobody@example.com"}}).status, 200);
  EXPECT_FALSE(ReadFile(DataFolder() / "mail.log"));
  EXPECT_EQ(Auth("reset", {{"email", "sami@example.com"}}).status, 200);
  EXPECT_TRUE(ReadFile(DataFolder() / "mail.log"));
}

// Once, one address made thousands of guests in seconds, and guessed fifty passwords a second.
TEST_F(Accounts, NewAccountsAndWrongPasswordsFromOneAddressBackOff) {
  // Guests, registrations and first Google sign-ins draw on one allowance: twenty at once, then a
  // single one after a further minute.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(Auth("guest", Json::object()).status, 200) << i;
  EXPECT_EQ(Auth("guest", Json::object()).status, 429);
  EXPECT_EQ(Auth("register", {{"email", "new@example.com"}, {"password", "longer"}}).status, 429);
  EXPECT_EQ(Auth("sign-in", {{"credential", kGoogle}}).status, 429);
  now_ += kMinuteMs;
  EXPECT_EQ(Auth("guest", Json::object()).status, 200);
  EXPECT_EQ(Auth("guest", Json::object()).status, 429);

  server_->Admin({"account", "sami@example.com", "marbles"});
  const auto signIn = [&](const char* password) {
    return Auth("sign-in", Password("sami@example.com", password)).status;
  };
  // The sixth wrong guess still gets 401 but starts a lock of one second, during which even the
  // right password is refused.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(signIn("guess"), 401) << i;
  EXPECT_EQ(signIn("marbles"), 429);
  now_ += kSecondMs;
  EXPECT_EQ(signIn("marbles"), 200);
  // The success above cleared the account's run, so six guesses are answered again. The seventh,
  // made once the first lock has passed, locks for two seconds: refused after one, accepted after
  // two.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(signIn("guess"), 401) << i;
  now_ += kSecondMs;
  EXPECT_EQ(signIn("guess"), 401);
  now_ += kSecondMs;
  EXPECT_EQ(signIn("marbles"), 429) << "each further failure locks twice as long";
  now_ += kSecondMs;
  EXPECT_EQ(signIn("marbles"), 200);

  // Other accounts from the same address: 13 failures so far, 20 allowed.
  for (int i = 0; i < 8; ++i) {
    // Each account here fails once, far from its own lock, so only the count for the client's
    // address grows. The successful sign-ins did not clear that one: 6 + 6 + 1 + 8 = 21 failures,
    // past the 20 allowed.
    EXPECT_EQ(Auth("sign-in", Password(std::to_string(i) + "@example.com", "guess")).status, 401);
  }
  EXPECT_EQ(signIn("marbles"), 429);
}

TEST_F(Accounts, LinkingKeepsTheUidAndAnIdentityHasOneOwner) {
  const Account me = NewPlayer();
  // The same call answers 215 while the account is a guest and 200 once it is linked, with the
  // token it had before.
  EXPECT_EQ(Call(me, "GuestLinkAccountComplete").status, 215);
  Json user = UserOf(Auth("link", {{"idToken", me.token}, {"credential", kGoogle}}));
  EXPECT_EQ(user["uid"], me.uid);
  EXPECT_EQ(user["isAnonymous"], false);
  EXPECT_EQ(user["providers"][0]["displayName"], "Sami?>");
  EXPECT_EQ(Call(me, "GuestLinkAccountComplete").status, 200);
  EXPECT_EQ(UserOf(Auth("sign-in", {{"credential", kGoogle}})), user);

  // The second guest must not take over an identity that already belongs to somebody.
  const Response taken = Auth("link", {{"idToken", Guest().token}, {"credential", kGoogle}});
  EXPECT_EQ(taken.status, 409);
  EXPECT_NE(taken.body.find("associated with a different user"), std::string::npos);
}

TEST_F(Accounts, NoSecretIsLoggedOrStoredInTheClear) {
  const Account me = NewPlayer();
  RemoteAdmin(DataFolder(), {"account", "sami@example.com", "correct-horse"});
  Auth("sign-in", Password("sami@example.com", "correct-horse"));
  Call(me, "EnterGame", {{"tierId", "first"}});
  // The secret is part of the path here, not a form field, so masking fields by name would not
  // keep it out of the log.
  const std::string pushNode = me.Node() + "/PlayerInfo/FCM/push-secret";
  Http("PUT", "/db/" + pushNode + ".json?auth=" + me.token, "true");
  Connect(me)->Ask({{"op", "remove"}, {"path", pushNode}});
  // The server is shut down first, so that the files are read after it has finished with them.
  server_.reset();

  const std::string log = ReadFile(DataFolder() / "requests.log").value();
  // Only the token is masked; ordinary fields stay readable in the log.
  EXPECT_NE(log.find(R"("status":200,"fields":{"token":"***","tierId":"first"})"), log.npos);
  EXPECT_EQ(log.find("push-secret"), log.npos);
  for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
    const std::string bytes = ReadFile(file).value();
    for (const std::string& secret : {me.token, me.refreshToken, std::string("correct-horse")}) {
      EXPECT_EQ(bytes.find(secret), bytes.npos) << file;
    }
  }
}

TEST_F(Accounts, ThePublisherChecksTheVerifierAndACodeServesOnce) {
  // The pair from RFC 7636, appendix B.
  const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
  const auto authorise = [&](const std::string& redirect) {
    // The challenge is the SHA-256 of the verifier in URL-safe base64, which is what S256 means.
    const Fields query = {{"client_id", "pelmora"},
                          {"response_type", "code"},
                          {"redirect_uri", redirect},
                          {"code_challenge", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"},
                          {"code_challenge_method", "S256"}};
    return Http("GET", "/publisher/api/o/authorize/?" + query.ToForm());
  };
  EXPECT_EQ(authorise("https://elsewhere.example").status, 400);
  const std::string link = authorise("pelmora://sorvane/connect").headers.Get("location");
  // The exchange below takes everything after the first '=' as the code, so the link must have
  // exactly this beginning.
  ASSERT_TRUE(link.starts_with("pelmora://sorvane/connect?code="));

  const auto exchange = [&](const std::string& proof) {
    const Json body = {{"grant_type", "authorization_code"},
                       {"code", link.substr(link.find('=') + 1)},
                       {"code_verifier", proof},
                       {"client_id", "pelmora"},
                       {"redirect_uri", "pelmora://sorvane/connect"}};
    return Http("POST", "/publisher/api/o/get-token/", body.dump());
  };
  // A wrong verifier is refused without spending the code, since the right one works next. After
  // that success the code is used up.
  EXPECT_EQ(exchange(verifier + "x").status, 400);
  const std::string token = Json::parse(exchange(verifier).body)["results"]["access_token"];
  EXPECT_EQ(exchange(verifier).status, 400);

  const Fields bearer = {{"Authorization", "Bearer " + token}};
  Http("POST", "/publisher/api/player/set-player-id/", R"({"player_id": "1"})", bearer);
  const Response info = Http("GET", "/publisher/api/player/", "", bearer);
  EXPECT_EQ(Json::parse(info.body)["results"]["game_player_id"], "1");
  EXPECT_EQ(Http("POST", "/publisher/api/player/logout/", "", bearer).status, 200);
  EXPECT_EQ(Http("GET", "/publisher/api/player/", "", bearer).status, 401);
}

TEST_F(Accounts, BansRunOutUnlessPermanent) {
  const auto status = [&](const char* function, const char* field, const char* id) {
    return Reply({}, function, {{field, id}});
  };
  // The third argument is the ban's length in minutes. Without it the ban has no end, and "0"
  // lifts it, as the last lines show.
  server_->Admin({"ban", "cheat", "90"});
  server_->Admin({"ban", "phone"});
  EXPECT_EQ(status("CheckPlayerBanStatus", "userId", "honest")["IsAnyActive"], false);
  const Json timed = status("CheckPlayerBanStatus", "userId", "cheat");
  EXPECT_EQ(timed["IsAnyActive"], true);
  EXPECT_EQ(Date(timed, "EndDate"), now_ + 90 * kMinuteMs);
  EXPECT_EQ(status("GetPLayerBans", "userId", "cheat")["UserBans"][0]["Duration"], 1);

  // The end is exclusive: at exactly 90 minutes the ban is already over.
  now_ += 90 * kMinuteMs;
  EXPECT_EQ(status("CheckPlayerBanStatus", "userId", "cheat")["IsAnyActive"], false);
  EXPECT_EQ(status("CheckDeviceBans", "deviceId", "phone")["IsAnyActive"], true);
  server_->Admin({"ban", "phone", "0"});
  EXPECT_EQ(status("CheckDeviceBans", "deviceId", "phone")["IsAnyActive"], false);
}

}  // namespace
}  // namespace server
