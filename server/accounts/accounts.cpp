/*
 * Keeps accounts, their sign-in identities and their tokens in SQL tables joined by the uid.
 * Sign-in looks an identity up with OwnerOf, creates an account and links the identity where there
 * is no owner, then issues tokens; later calls turn a token back into a uid through TokenOwner.
 * These methods open no transaction of their own, so a caller wraps the steps that belong
 * together.
 */
#include "server/accounts/accounts.h"

#include "server/base/refusal.h"
#include "server/base/secrets.h"

namespace server {
namespace {

constexpr size_t kUidBytes = 14;
constexpr size_t kProviderUserIdLength = 20;
// Later than the clock can read, so neither the sweep in IssueIdToken nor the expiry test in
// TokenOwner catches it.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

}  // namespace

std::string Accounts::Create() {
  const std::string uid = RandomHex(kUidBytes);
  sql_.Run("INSERT INTO accounts (uid, name, created) VALUES (?, '', ?)", {uid, now_()});
  return uid;
}

bool Accounts::Exists(const std::string& uid) {
  return !sql_.One("SELECT uid FROM accounts WHERE uid = ?", {uid}).empty();
}

bool Accounts::IsNewcomer(const std::string& uid) {
  const std::string created = sql_.One("SELECT created FROM accounts WHERE uid = ?", {uid});
  // An unknown uid counts as a newcomer too. The empty test must come first, because stoll throws
  // on an empty text.
  return created.empty() || now_() - std::stoll(created) < kDayMs;
}

void Accounts::Delete(const std::string& uid) {
  sql_.Run("DELETE FROM accounts WHERE uid = ?", {uid});
}

void Accounts::Rename(const std::string& uid, const std::string& name) {
  sql_.Run("UPDATE accounts SET name = ? WHERE uid = ?", {name, uid});
}

Json Accounts::Describe(const std::string& uid) {
  Json providers = Json::array();
  for (const Sql::Row& row : sql_.Run(
           "SELECT provider, email, name FROM identities WHERE uid = ? ORDER BY rowid", {uid})) {
    // The userId is cut from a digest of provider and address, so it is the same at each call
    // without being stored.
    providers.push_back(
        {{"providerId", row[0]},
         {"userId", Sha256Hex(row[0] + ":" + row[1]).substr(0, kProviderUserIdLength)},
         {"email", row[1]},
         {"displayName", row[2]},
         {"photoUrl", ""}});
  }
  // With no such account at(0) throws, so the uid must be one that exists.
  const Sql::Row account =
      sql_.Run("SELECT name, created FROM accounts WHERE uid = ?", {uid}).at(0);
  return {{"uid", uid},
          {"displayName", account[0]},
          {"isAnonymous", providers.empty()},
          {"createdAt", std::stoll(account[1])},
          {"providers", providers}};
}

std::string Accounts::OwnerOf(const Identity& identity) {
  return sql_.One("SELECT uid FROM identities WHERE provider = ? AND email = ?",
                  {identity.provider, identity.email});
}

bool Accounts::PasswordIsRight(const Identity& identity) {
  return PasswordMatches(identity.password, StoredPassword(identity));
}

std::string Accounts::StoredPassword(const Identity& identity) {
  // Empty for an unknown identity, and also for one of another provider, since Link stores no
  // password there.
  return sql_.One("SELECT password FROM identities WHERE provider = ? AND email = ?",
                  {identity.provider, identity.email});
}

void Accounts::Link(const std::string& uid, const Identity& identity) {
  const bool hasPassword = identity.provider == kPasswordProvider;
  // An identity held by another uid is left as it is, with no error, because the WHERE limits the
  // update to the same account; callers ask OwnerOf first to report that conflict. A digest made
  // beforehand is used as it stands, which spares this thread the slow hashing.
  sql_.Run(
      "INSERT INTO identities (provider, email, name, password, uid) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT DO UPDATE SET name = excluded.name, password = excluded.password "
      "WHERE uid = excluded.uid",
      {identity.provider, identity.email, identity.name,
       !hasPassword              ? ""
       : identity.hashed.empty() ? HashPassword(identity.password)
                                 : identity.hashed,
       uid});
}

std::string Accounts::IssueIdToken(const std::string& uid) {
  // Sweeps out expired tokens of both kinds, so the table does not grow with each sign-in.
  sql_.Run("DELETE FROM tokens WHERE expires <= ?", {now_()});
  return Issue("id", uid, now_() + kIdTokenSeconds * kSecondMs);
}

// It never expires, because it is all that a guest has of their account.
std::string Accounts::IssueRefreshToken(const std::string& uid) {
  return Issue("refresh", uid, kNever);
}

std::string Accounts::Caller(const std::string& idToken) { return TokenOwner("id", idToken); }

std::string Accounts::RefreshTokenOwner(const std::string& refreshToken) {
  return TokenOwner("refresh", refreshToken);
}

std::string Accounts::CallerIfAny(const std::string& idToken) {
  // A token that is given but stale still throws; it does not fall back to a signed-out caller.
  return idToken.empty() ? "" : Caller(idToken);
}

std::string Accounts::Issue(const char* kind, const std::string& uid, std::int64_t expires) {
  const std::string token = RandomHex();
  sql_.Run("INSERT INTO tokens (digest, kind, expires, uid) VALUES (?, ?, ?, ?)",
           {Sha256Hex(token), kind, expires, uid});
  // The only time the token itself is available: the table has just its digest.
  return token;
}

std::string Accounts::TokenOwner(const char* kind, const std::string& token) {
  // The kind must match as well, so a long-lived refresh token cannot stand in for an ID token.
  const std::string uid =
      sql_.One("SELECT uid FROM tokens WHERE digest = ? AND kind = ? AND expires > ?",
               {Sha256Hex(token), kind, now_()});
  if (uid.empty()) throw Refusal(kUnauthorised, "The token is invalid or has expired.");
  return uid;
}

}  // namespace server
