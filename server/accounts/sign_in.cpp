#include <chrono>
#include <mutex>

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
  // Of an account by one address, so that a stranger's guesses do not keep its owner out.
  Lockout wrongPasswordsPerAccount{5, kSecondMs, 15 * kMinuteMs};
  Lockout wrongPasswordsPerAddress{20, kSecondMs, 15 * kMinuteMs};
  // For the two above, which the threads that stretch passwords ask too: a locked guesser costs
  // them nothing.
  std::mutex passwords;

  std::int64_t PasswordWait(const std::string& email, const std::string& address,
                            std::int64_t now) {
    const std::lock_guard lock(passwords);
    return std::max(wrongPasswordsPerAccount.LockedFor(email + ' ' + address, now),
                    wrongPasswordsPerAddress.LockedFor(address, now));
  }
  bool GuessedWrong(const std::string& address) {
    const std::lock_guard lock(passwords);
    return wrongPasswordsPerAddress.HasFailed(address);
  }
};

// Stretching a password costs the thread tens of milliseconds, so it is done before the request's
// turn, on the threads that prepare requests, and only as often as they can spare. Of that budget,
// a sign-in may spend the part kept in reserve only where its address has an account and the
// caller has guessed no password wrong lately: guesses, at made-up addresses or at real ones,
// leave room for the owners of accounts to sign in.
class Stretching {
 public:
  static constexpr double kPerSecond = 24;
  static constexpr double kReservedForAccounts = 12;

  explicit Stretching(Sql& sql) {
    sql.Each("SELECT email, password FROM identities WHERE provider = 'password'",
             [this](Sql::Row& row) { stored_[row[0]] = std::move(row[1]); });
  }

  // The digest that the address's password has, as far as this knows, or an empty text.
  std::string Stored(const std::string& email) const {
    const std::lock_guard lock(mutex_);
    const auto found = stored_.find(email);
    return found == stored_.end() ? std::string() : found->second;
  }
  void Remember(const std::string& email, std::string stored) {
    const std::lock_guard lock(mutex_);
    if (stored.empty()) {
      stored_.erase(email);
    } else {
      stored_[email] = std::move(stored);
    }
  }

  // Whether a stretch may be made now, from the reserve too or not.
  bool Take(bool trusted) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    tokens_ = std::min(kPerSecond,
                       tokens_ + std::chrono::duration<double>(now - at_).count() * kPerSecond);
    at_ = now;
    if (tokens_ < (trusted ? 1 : kReservedForAccounts + 1)) return false;
    tokens_ -= 1;
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> stored_;
  double tokens_ = kPerSecond;
  std::chrono::steady_clock::time_point at_ = std::chrono::steady_clock::now();
};

// What the stretching before a request's turn found.
struct Stretched {
  bool refused = false;  // The budget had nothing left.
  std::string email, password;
  std::string stored;  // What the password was tested against,
  bool matches = false;
  std::string hashed;  // or a new digest of it, for one that is to be linked.
};

constexpr const char* kBusy = "Too many sign-ins at once. Try again in a second.";

// What an operation is given.
struct Context {
  Services& services;
  Limits& limits;
  Stretching& stretching;
  const Stretched* prepared;  // Or null.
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
  return {kPasswordProvider, EmailOf(record), "", RequiredText(record, "password"), ""};
}

// The local providers vouch for whoever asks: their token is only the address and the name.
Identity IdentityOf(const Json& credential) {
  const std::string provider = RequiredText(credential, "providerId");
  if (provider == kPasswordProvider) return PasswordIdentity(credential);
  if (provider != "google.com" && provider != "facebook.com") {
    throw Refusal(kBadRequest, "The provider is not supported.");
  }
  const Json claims = ParseJson(FromBase64Url(RequiredText(credential, "token")));
  return {provider, EmailOf(claims), Bounded(Text(claims, "name")), "", ""};
}

// The digest that was made before the turn, where it is of this password.
Identity WithDigest(const Context& context, Identity identity) {
  if (identity.provider != kPasswordProvider || !context.prepared) return identity;
  if (context.prepared->refused) throw Refusal(kTooManyRequests, kBusy);
  if (context.prepared->password == identity.password) identity.hashed = context.prepared->hashed;
  return identity;
}

void LinkChecked(Accounts& accounts, Stretching& stretching, const std::string& uid,
                 const Identity& identity) {
  if (identity.provider == kPasswordProvider && identity.password.size() < kShortestPassword) {
    throw Refusal(kBadRequest, "The password must have at least 6 characters.");
  }
  accounts.Link(uid, identity);
  if (identity.provider == kPasswordProvider) {
    stretching.Remember(identity.email, accounts.StoredPassword(identity));
  }
}

std::string CreateAccount(Context& context, const Identity& identity) {
  Accounts& accounts = context.services.accounts;
  const std::string uid = accounts.Create();
  LinkChecked(accounts, context.stretching, uid, WithDigest(context, identity));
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
  return NewSession(accounts, CreateAccount(context, identity));
}

// Whether the password is the account's, by what was found before the turn where that is still
// what the account holds.
bool PasswordIsRight(Context& context, const Identity& identity) {
  const std::string stored = context.services.accounts.StoredPassword(identity);
  const Stretched* prepared = context.prepared;
  if (prepared && prepared->refused) throw Refusal(kTooManyRequests, kBusy);
  if (prepared && prepared->email == identity.email && prepared->password == identity.password &&
      prepared->stored == stored) {
    return prepared->matches;
  }
  // An account that went meanwhile; else, rarely, one whose password changed meanwhile.
  if (stored.empty()) return false;
  if (!context.stretching.Take(true)) throw Refusal(kTooManyRequests, kBusy);
  return PasswordMatches(identity.password, stored);
}

// A locked account or address is refused before its password is looked at, which is the costly
// part: guessing slows nobody down. An account is locked only for the address that guessed
// wrong: a stranger's guesses do not keep its owner out.
void CheckPassword(Context& context, const Identity& identity) {
  Limits& limits = context.limits;
  const std::int64_t now = context.services.Now();
  if (const std::int64_t wait = limits.PasswordWait(identity.email, context.address, now)) {
    throw Refusal(kTooManyRequests, "Too many wrong passwords. Try again in " + InSeconds(wait));
  }
  const bool right = PasswordIsRight(context, identity);
  const std::lock_guard lock(limits.passwords);
  const std::string guesser = identity.email + ' ' + context.address;
  if (!right) {
    limits.wrongPasswordsPerAccount.Failed(guesser, now);
    limits.wrongPasswordsPerAddress.Failed(context.address, now);
    throw Refusal(kUnauthorised, "The email address or the password is wrong.");
  }
  limits.wrongPasswordsPerAccount.Succeeded(guesser);
}

Json SignIn(Context& context, const Json& body) {
  Accounts& accounts = context.services.accounts;
  const Identity identity = IdentityOf(Child(body, "credential"));
  if (identity.provider == kPasswordProvider) CheckPassword(context, identity);
  const std::string owner = accounts.OwnerOf(identity);
  if (!owner.empty()) return NewSession(accounts, owner);
  CheckSignUp(context);
  return NewSession(accounts, CreateAccount(context, identity));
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
  LinkChecked(accounts, context.stretching, uid, WithDigest(context, identity));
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

std::string SetPassword(Services& services, Stretching& stretching,
                        const Admin::Arguments& arguments) {
  const Identity identity = PasswordIdentity({{"email", arguments[0]}, {"password", arguments[1]}});
  std::string uid = services.accounts.OwnerOf(identity);
  services.database.Transact([&] {
    if (uid.empty()) uid = services.accounts.Create();
    LinkChecked(services.accounts, stretching, uid, identity);
  });
  return uid;
}

// Stretches the password of a sign-in, or makes the digest of one to be linked, within the budget.
std::shared_ptr<void> Stretch(Services& services, Limits& limits, Stretching& stretching,
                              const Request& request) {
  const std::string operation = request.Path();
  const Json body = ParseJson(request.body);
  const bool signIn = operation == "sign-in";
  if (!signIn && operation != "register" && operation != "link") return nullptr;
  const Json& record = operation == "register" ? body : Child(body, "credential");
  if (operation != "register" && Text(record, "providerId") != kPasswordProvider) return nullptr;
  const Identity identity = PasswordIdentity(record);
  if (!signIn && identity.password.size() < kShortestPassword) return nullptr;
  if (signIn && limits.PasswordWait(identity.email, request.address, services.Now()) > 0) {
    return nullptr;
  }
  auto stretched = std::make_shared<Stretched>();
  stretched->stored = signIn ? stretching.Stored(identity.email) : "";
  if (!stretching.Take(!stretched->stored.empty() && !limits.GuessedWrong(request.address))) {
    stretched->refused = true;
    return stretched;
  }
  stretched->email = identity.email;
  stretched->password = identity.password;
  if (signIn) {
    stretched->matches = PasswordMatches(identity.password, stretched->stored);
  } else {
    stretched->hashed = HashPassword(identity.password);
  }
  return stretched;
}

const std::map<std::string, Json (*)(Context&, const Json&)> kOperations = {
    {"guest", Guest},     {"register", Register}, {"sign-in", SignIn}, {"link", Link},
    {"refresh", Refresh}, {"profile", Profile},   {"reset", Reset}};

}  // namespace

void AddSignIn(Services& services) {
  const auto limits = std::make_shared<Limits>();
  const auto stretching = std::make_shared<Stretching>(services.sql);
  services.router.Prepare(
      "auth", [&services, limits, stretching](const Request& request, const std::string&) {
        return Stretch(services, *limits, *stretching, request);
      });
  services.router.Add("auth", [&services, limits, stretching](const Request& request) {
    request.RequireMethod("POST");
    const auto operation = kOperations.find(request.Path());
    if (operation == kOperations.end()) throw Refusal(kNotFound, "no such operation");
    const Json body = ParseJson(request.body);
    Json answer;
    Context context{services, *limits, *stretching,
                    static_cast<const Stretched*>(request.prepared.get()), request.address};
    services.database.Transact([&] { answer = operation->second(context, body); });
    return Response::Of(answer);
  });
  services.admin.Add("account EMAIL PASSWORD",
                     std::bind_front(SetPassword, std::ref(services), std::ref(*stretching)));
}

}  // namespace server
