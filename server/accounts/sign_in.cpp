#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/services.h"

namespace server {
namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestText = 254;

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

Json Guest(Services& services, const Json&) {
  return NewSession(services.accounts, services.accounts.Create());
}

Json Register(Services& services, const Json& body) {
  const Identity identity = PasswordIdentity(body);
  if (!services.accounts.OwnerOf(identity).empty()) {
    throw Refusal(kConflict, "The email address is already in use by another account.");
  }
  return NewSession(services.accounts, CreateAccount(services.accounts, identity));
}

Json SignIn(Services& services, const Json& body) {
  Accounts& accounts = services.accounts;
  const Identity identity = IdentityOf(Child(body, "credential"));
  if (identity.provider == kPasswordProvider && !accounts.PasswordIsRight(identity)) {
    throw Refusal(kUnauthorised, "The email address or the password is wrong.");
  }
  const std::string owner = accounts.OwnerOf(identity);
  return NewSession(accounts, owner.empty() ? CreateAccount(accounts, identity) : owner);
}

Json Link(Services& services, const Json& body) {
  Accounts& accounts = services.accounts;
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

Json Refresh(Services& services, const Json& body) {
  const std::string token = RequiredText(body, "refreshToken");
  return SessionOf(services.accounts, services.accounts.RefreshTokenOwner(token), token);
}

Json Profile(Services& services, const Json& body) {
  const std::string uid = services.accounts.Caller(Text(body, "idToken"));
  services.accounts.Rename(uid, Bounded(RequiredText(body, "displayName")));
  return {{"user", services.accounts.Describe(uid)}};
}

// The answer does not tell whether the address has an account.
Json Reset(Services& services, const Json& body) {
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

const std::map<std::string, Json (*)(Services&, const Json&)> kOperations = {
    {"guest", Guest},     {"register", Register}, {"sign-in", SignIn}, {"link", Link},
    {"refresh", Refresh}, {"profile", Profile},   {"reset", Reset}};

}  // namespace

void AddSignIn(Services& services) {
  services.router.Add("auth", [&services](const Request& request) {
    request.RequireMethod("POST");
    const auto operation = kOperations.find(request.Path());
    if (operation == kOperations.end()) throw Refusal(kNotFound, "no such operation");
    const Json body = ParseJson(request.body);
    Json answer;
    services.database.Transact([&] { answer = operation->second(services, body); });
    return Response::Of(answer);
  });
  services.admin.Add("account EMAIL PASSWORD", std::bind_front(SetPassword, std::ref(services)));
}

}  // namespace server
