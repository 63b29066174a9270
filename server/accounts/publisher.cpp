/*
 * Serves the publisher's sign-in and player calls from records under Private/Publisher. Authorise
 * stores a short-lived code with its challenge, ExchangeCode trades that code for a bearer token
 * and creates the user at first sign-in, and ServePlayer finds the login through the token. Codes
 * and tokens carry the login, which in turn leads to the user record. Each request runs inside one
 * database transaction.
 */
#include "server/accounts/publisher.h"

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/player.h"
#include "server/functions/publisher.h"
#include "server/services.h"

namespace server {
namespace {

constexpr const char* kClientId = "pelmora";
constexpr const char* kRedirectUri = "pelmora://sorvane/connect";
constexpr const char* kDefaultLogin = "player@sorvane.local";
constexpr std::int64_t kCodeLifeMs = 10 * kMinuteMs;
constexpr std::int64_t kTokenLifeMs = 30 * kDayMs;

// Each is filed under the digest of its secret or address.
Path Record(const char* kind, const std::string& key) {
  // A hex digest also keeps characters of an address, such as a slash or a dot, out of the path.
  return Path("Private/Publisher") / kind / Sha256Hex(key);
}

// Older links hold the publisher's own number, which names no game player.
bool IsGamePlayer(const Services& services, const std::string& uid) {
  try {
    return !uid.empty() && Player::Exists(services, uid);
  } catch (const Refusal&) {
    // A refusal here means that the text cannot be a player's uid, so it counts as no player.
    // Other exceptions pass through.
    return false;
  }
}

Response Results(const Json& results) {
  return Response::Of({{"results", results}, {"status_code", 200}});
}

void RequireOurClient(const std::string& clientId, const std::string& redirectUri) {
  if (clientId != kClientId || redirectUri != kRedirectUri) {
    throw Refusal(kBadRequest, "unknown client or redirect address");
  }
}

// There is no page to sign in on: the user is whoever "login_hint" names.
Response Authorise(Services& services, const Fields& query) {
  RequireOurClient(query.Get("client_id"), query.Get("redirect_uri"));
  if (query.Get("response_type") != "code" || query.Get("code_challenge_method") != "S256") {
    throw Refusal(kBadRequest, "only the code flow with S256 is supported");
  }
  // Lower case, so that one address written in two ways leads to one user record.
  const std::string hint = LowerCase(query.Get("login_hint"));
  const std::string code = RandomHex();
  services.database.Set(Record("Codes", code), {{"Challenge", query.Required("code_challenge")},
                                                {"Login", hint.empty() ? kDefaultLogin : hint},
                                                {"Expires", services.Now() + kCodeLifeMs}});
  // The redirect goes to the constant, and the code appears in the clear only here; the database
  // has its digest as a key.
  return {302, {}, {{"Location", std::string(kRedirectUri) + "?code=" + code}}, {}};
}

Json UserOf(Database& database, const std::string& login) {
  const Path user = Record("Users", login);
  if (database.At(user).is_null()) {
    database.Set(user, {{"id", database.At("Private/Publisher/Users").size() + 1},
                        {"first_name", login.substr(0, login.find('@'))},
                        {"last_name", ""},
                        {"sign_up_through", "email"},
                        {"marketing_opt_in", false},
                        {"game_player_id", ""}});
  }
  return database.At(user);
}

Response ExchangeCode(Services& services, const Json& body) {
  RequireOurClient(Text(body, "client_id"), Text(body, "redirect_uri"));
  const Path code = Record("Codes", RequiredText(body, "code"));
  // A copy, so the login can still be read after the code is cleared below.
  const Json grant = services.database.At(code);
  // S256 means that the challenge is the digest of the verifier. Whoever began the flow knows the
  // verifier, so the code alone does not get a token.
  const std::string challenge = Sha256Base64Url(RequiredText(body, "code_verifier"));
  if (Text(body, "grant_type") != "authorization_code" ||
      Integer(grant, "Expires") <= services.Now() ||
      !SameSecret(challenge, Text(grant, "Challenge"))) {
    throw Refusal(kBadRequest, "invalid_grant");
  }
  const std::string token = RandomHex();
  // Clearing the code makes it good for one exchange. This comes after the checks, so a refused
  // exchange does not use it up.
  services.database.Set(code, nullptr);
  services.database.Set(Record("Tokens", token),
                        {{"Login", grant["Login"]}, {"Expires", services.Now() + kTokenLifeMs}});
  return Results({{"access_token", token},
                  {"expires_in", kTokenLifeMs / kSecondMs},
                  {"token_type", "Bearer"},
                  {"scope", "customer:read"},
                  {"user", UserOf(services.database, Text(grant, "Login"))}});
}

Response ServePlayer(Services& services, const Request& request) {
  const Path token = Record("Tokens", request.BearerToken());
  // Comes before the path is looked at, so even an unknown operation answers "invalid_token" to a
  // caller without a live token.
  if (Integer(services.database.At(token), "Expires") <= services.Now()) {
    throw Refusal(kUnauthorised, "invalid_token");
  }
  const std::string login = Text(services.database.At(token), "Login");
  const Path user = Record("Users", login);
  if (request.Path() == "api/player") return Results(services.database.At(user));
  if (request.Path() == "api/player/inventory") {
    return Results(PublisherInventory(services.database, login));
  }

  // The two reads above take any method; what follows changes records and must be a POST.
  request.RequireMethod("POST");
  if (request.Path() == "api/player/logout") {
    // Ends this token only. The user record and its other tokens stay.
    services.database.Set(token, nullptr);
    return Results(Json::object());
  }
  if (request.Path() == "api/player/inventory/redeem-all") {
    return Results(RedeemPublisherInventory(services.database, login, services.Now()));
  }
  if (request.Path() != "api/player/set-player-id") throw Refusal(kNotFound, "no such operation");
  const std::string player = RequiredText(ParseJson(request.body), "player_id");
  // The perks go to the game's player linked here, so a link to one is never moved to another.
  const std::string linked = Text(services.database.At(user), "game_player_id");
  // Sending the same player again succeeds, so a client may repeat the call. With "A" linked and
  // still a player, "B" is a conflict; a link that is empty or names no player is replaced.
  if (linked != player && IsGamePlayer(services, linked)) {
    throw Refusal(kConflict, "the account is linked to another player");
  }
  services.database.Set(user / "game_player_id", player);
  return Results("linked");
}

Response Serve(Services& services, const Request& request) {
  if (request.Path() == "api/o/authorize") return Authorise(services, request.query);
  if (request.Path() == "api/o/get-token") return ExchangeCode(services, ParseJson(request.body));
  return ServePlayer(services, request);
}

}  // namespace

void AddPublisher(Services& services) {
  services.router.Add("publisher", [&services](const Request& request) {
    Response response;
    // One transaction for the whole request keeps the check of a code together with its clearing
    // and the new token.
    services.database.Transact([&] { response = Serve(services, request); });
    return response;
  });
}

}  // namespace server
