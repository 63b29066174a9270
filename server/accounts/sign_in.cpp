#include "server/accounts/throttle.h"
#include "server/base/crowd_bucket.h"
#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/services.h"

namespace server {
namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestText = 254;
constexpr int kTooManyRequests = 429;

// What one address block or one account may try. A guest is made once, and a household may share
// an address: twenty accounts at once from a block, then one a minute. However many blocks ask,
// no more than two hundred accounts are made at once, then two a second, and a network that asks
// like a crowd leaves a quarter of that to the others. A person mistypes a password a few times.
struct Limits {
  CrowdBucket signUps{{.perBlock = 20,
                       .blockRefillMs = kMinuteMs,
                       .pool = 200,
                       .poolRefillMs = kSecondMs / 2,
                       .kept = 50,
                       .floodingAsks = 10,
                       .floodWindowMs = 10 * kMinuteMs}};
  Lockout wrongPasswordsPerAccount{5, kSecondMs, 15 * kMinuteMs};
  Lockout wrongPasswordsPerAddress{20, kSecondMs, 15 * kMinuteMs};
};

// What an operation is given.
struct Context {
  Services& services;
  Limits& limits;
  const std::string& address;
};

std::string InSeconds(std::int64_t ms) {
  return std::to_string((ms + kSecondMs - 1) / kSecondMs) + " seconds.";
}

void CheckSignUp(Context& context) {
  if (!context.limits.signUps.Take(context.address, context.services.Now())) {
    throw Refusal(kTooManyRequests, "Too many new accounts from this network. Try again later.");
  }
}

std::string Bounded(const std::string& text) {
  if (text.size() > kLongestText) throw Refusal(kBadRequest, "The text is too long.");
  return text;
}

std::string EmailOf(const Json& record) {
  const std::string email = Bounded(LowerCase(Trimmed(RequiredText(record, "email"))));
  const size_t at = email.find('@');
  const bool blank =
      std::any_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' '; });
  if (at == email.npos || at == 0 || at + 1 == email.size() || blank) {
    throw Refusal(kBadRequest, "The email address is badly formatted.");
  }
  return email;
}

Identity PasswordIdentity(const Json& record) {
  return {kPasswordProvider, EmailOf(record), "", RequiredText(record, "password")};
}

// The local providers vouch for whoever asks: their token is only the address and the name.
Identity IdentityOf(const Json& credential) {
  const std::string provider = RequiredText(credential, "providerId");
  if (provider == kPasswordProvider) return PasswordIdentity(credential);
  if (provider != "google.com" && provider != "facebook.com") {
    throw Refusal(kBadRequest, "The provider is not supported.");
  }
  const Json claims = ParseJson(FromBase64Url(RequiredText(credential, "token")));
  return {provider, EmailOf(claims), Bounded(Text(claims, "name")), ""};
}

void LinkChecked(Accounts& accounts, const std::string& uid, const Identity& identity) {
  if (identity.provider == kPasswordProvider && identity.password.size() < kShortestPassword) {
    throw Refusal(kBadRequest, "The password must have at least 6 characters.");
  }
  accounts.Link(uid, identity);
}

std::string CreateAccount(Accounts& accounts, const Identity& identity) {
  const std::string uid = accounts.Create();
  LinkChecked(accounts, uid, identity);
  accounts.Rename(uid, identity.name);
  return uid;
}

Json SessionOf(Accounts& accounts, const std::string& uid, const std::string& refreshToken) {
  return {{"idToken", accounts.IssueIdToken(uid)},
          {"refreshToken", refreshToken},
          {"expiresIn", Accounts::kIdTokenSeconds},
          {"user", accounts.Describe(uid)}};
}

Json NewSession(Accounts& accounts, const std::string& uid) {
  return SessionOf(accounts, uid, accounts.IssueRefreshToken(uid));
}

Json Guest(Context& context, const Json&) {
  CheckSignUp(context);
  return NewSession(context.services.accounts, context.services.accounts.Create());
}

Json Register(Context& context, const Json& body) {
  Accounts& accounts = context.services.accounts;
  const Identity identity = PasswordIdentity(body);
  if (!accounts.OwnerOf(identity).empty()) {
    throw Refusal(kConflict, "The email address is already in use by another account.");
  }
  CheckSignUp(context);
  return NewSession(accounts, CreateAccount(accounts, identity));
}

// A locked account or address is refused before its password is looked at, which is the costly
// part: guessing slows nobody down.
void CheckPassword(Context& context, const Identity& identity) {
  Limits& limits = context.limits;
  const std::int64_t now = context.services.Now();
  const std::int64_t wait =
      std::max(limits.wrongPasswordsPerAccount.LockedFor(identity.email, now),
               limits.wrongPasswordsPerAddress.LockedFor(context.address, now));
  if (wait > 0) {
    throw Refusal(kTooManyRequests, "Too many wrong passwords. Try again in " + InSeconds(wait));
  }
  if (!context.services.accounts.PasswordIsRight(identity)) {
    limits.wrongPasswordsPerAccount.Failed(identity.email, now);
    limits.wrongPasswordsPerAddress.Failed(context.address, now);
    throw Refusal(kUnauthorised, "The email address or the password is wrong.");
  }
  limits.wrongPasswordsPerAccount.Succeeded(identity.email);
}

Json SignIn(Context& context, const Json& body) {
  Accounts& accounts = context.services.accounts;
  const Identity identity = IdentityOf(Child(body, "credential"));
  if (identity.provider == kPasswordProvider) CheckPassword(context, identity);
  const std::string owner = accounts.OwnerOf(identity);
  if (!owner.empty()) return NewSession(accounts, owner);
  CheckSignUp(context);
  return NewSession(accounts, CreateAccount(accounts, identity));
}

Json Link(Context& context, const Json& body) {
  Accounts& accounts = context.services.accounts;
  const std::string uid = accounts.Caller(Text(body, "idToken"));
  const Identity identity = IdentityOf(Child(body, "credential"));
  const std::string owner = accounts.OwnerOf(identity);
  if (!owner.empty() && owner != uid) {
    throw Refusal(kConflict,
                  "This credential is already associated with a different user account.");
  }
  if (!FindBy(accounts.Describe(uid)["providers"], "providerId", identity.provider).is_null()) {
    throw Refusal(kBadRequest, "The account is already linked to this provider.");
  }
  LinkChecked(accounts, uid, identity);
  return {{"user", accounts.Describe(uid)}};
}

Json Refresh(Context& context, const Json& body) {
  Accounts& accounts = context.services.accounts;
  const std::string token = RequiredText(body, "refreshToken");
  return SessionOf(accounts, accounts.RefreshTokenOwner(token), token);
}

Json Profile(Context& context, const Json& body) {
  Accounts& accounts = context.services.accounts;
  const std::string uid = accounts.Caller(Text(body, "idToken"));
  accounts.Rename(uid, Bounded(RequiredText(body, "displayName")));
  return {{"user", accounts.Describe(uid)}};
}

// The answer does not tell whether the address has an account.
Json Reset(Context& context, const Json& body) {
  Services& services = context.services;
  const std::string email = EmailOf(body);
  if (!services.accounts.OwnerOf({kPasswordProvider, email, "", ""}).empty()) {
    AppendLine(services.options.dataFolder / "mail.log",
               "To " + email + ": the admin command `account` gives you a new password.");
  }
  return Json::object();
}

std::string SetPassword(Services& services, const Admin::Arguments& arguments) {
  const Identity identity = PasswordIdentity({{"email", arguments[0]}, {"password", arguments[1]}});
  std::string uid = services.accounts.OwnerOf(identity);
  services.database.Transact([&] {
    if (uid.empty()) uid = services.accounts.Create();
    LinkChecked(services.accounts, uid, identity);
  });
  return uid;
}

const std::map<std::string, Json (*)(Context&, const Json&)> kOperations = {
    {"guest", Guest},     {"register", Register}, {"sign-in", SignIn}, {"link", Link},
    {"refresh", Refresh}, {"profile", Profile},   {"reset", Reset}};

}  // namespace

void AddSignIn(Services& services) {
  const auto limits = std::make_shared<Limits>();
  services.router.Add("auth", [&services, limits](const Request& request) {
    request.RequireMethod("POST");
    const auto operation = kOperations.find(request.Path());
    if (operation == kOperations.end()) throw Refusal(kNotFound, "no such operation");
    const Json body = ParseJson(request.body);
    Json answer;
    Context context{services, *limits, request.address};
    services.database.Transact([&] { answer = operation->second(context, body); });
    return Response::Of(answer);
  });
  services.admin.Add("account EMAIL PASSWORD", std::bind_front(SetPassword, std::ref(services)));
}

}  // namespace server
