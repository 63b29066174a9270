#pragma once

#include <functional>
#include <string>

#include "server/base/json.h"
#include "server/base/sql.h"

namespace server {

struct Services;

inline constexpr const char* kPasswordProvider = "password";

// One way of signing in. The provider and the address together name it.
struct Identity {
  std::string provider;
  std::string email;  // In lower case.
  std::string name;
  std::string password;  // In the clear, and only for the password provider.
  std::string hashed;    // The password's digest where it was made already, else empty.
};

// Who may sign in, and the tokens they hold. Passwords and tokens are kept only as digests.
class Accounts {
 public:
  static constexpr int kIdTokenSeconds = 3600;

  Accounts(Sql& sql, std::function<std::int64_t()> now) : sql_(sql), now_(std::move(now)) {}

  // Returns the uid of a new account with no identity: a guest.
  std::string Create();
  bool Exists(const std::string& uid);
  // Made within the last day: one of those that a crowd can make in numbers.
  bool IsNewcomer(const std::string& uid);
  // With its identities and tokens.
  void Delete(const std::string& uid);
  void Rename(const std::string& uid, const std::string& name);
  // The "user" record of docs/protocol.md.
  Json Describe(const std::string& uid);

  // The uid that the identity signs in to, or an empty text. The password is not looked at.
  std::string OwnerOf(const Identity& identity);
  bool PasswordIsRight(const Identity& identity);
  // The digest of the identity's password, or an empty text.
  std::string StoredPassword(const Identity& identity);
  // For an identity that the account already has, replaces its name and password.
  void Link(const std::string& uid, const Identity& identity);

  std::string IssueIdToken(const std::string& uid);
  std::string IssueRefreshToken(const std::string& uid);

  // These return the token's uid, and refuse a token that is unknown or expired.
  std::string Caller(const std::string& idToken);
  std::string RefreshTokenOwner(const std::string& refreshToken);
  // No token at all is a signed-out caller, whose uid is empty.
  std::string CallerIfAny(const std::string& idToken);

 private:
  std::string Issue(const char* kind, const std::string& uid, std::int64_t expires);
  std::string TokenOwner(const char* kind, const std::string& token);

  Sql& sql_;
  std::function<std::int64_t()> now_;
};

void AddSignIn(Services& services);

}  // namespace server
