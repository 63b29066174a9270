#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "server/net/fetch.h"
#include "server/server.h"
#include "tests/server/live_client.h"

namespace server {

inline Json operator""_j(const char* text, size_t length) {
  return Json::parse(text, text + length);
}

// A grey picture of that size.
std::string Jpeg(int width, int height);

// A JSON object of that many members, "k0": 0 and on.
std::string ManyKeys(int count);

// A WebSocket frame of text or bytes as a client sends it, masked with a key of zeros.
std::string Masked(const std::string& payload, bool binary);

struct Account {
  std::string Node() const { return "Users-V2/" + uid; }

  std::string uid;
  std::string token;
  std::string refreshToken;
};

// A running server with a small catalogue of its own and a date that the test moves.
class ServerTest : public testing::Test {
 protected:
  static constexpr std::int64_t kMidnight = 20'000 * kDayMs;

  // With its files in a folder below `base`.
  explicit ServerTest(const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~ServerTest() override;

  void Restart();
  std::filesystem::path DataFolder() const { return folder_ / "data"; }
  void WriteContent(const std::string& name, const std::string& bytes);

  Response Http(const std::string& method, const std::string& target, const std::string& body = {},
                const Fields& headers = {});
  // The same from another loopback address, such as "127.3.2.1", as a crowd of callers has.
  Response HttpFrom(const std::string& source, const std::string& method, const std::string& target,
                    const std::string& body = {}, const Fields& headers = {});
  // The `n`th address of callers who are no crowd: ten to a network, each in a block of its own.
  static std::string SpreadAddress(int n);
  Response Auth(const std::string& operation, const Json& body);
  Response Call(const Account& caller, const std::string& function, Fields fields = {});
  // The reply of a call that must succeed.
  Json Reply(const Account& caller, const std::string& function, const Fields& fields = {});

  Account Guest();
  // Empty when the server refused it.
  std::optional<Account> GuestFrom(const std::string& source);
  // A guest with a profile.
  Account NewPlayer();
  // A player with an identity and a profile, not a guest.
  Account Member();
  std::unique_ptr<SocketClient> Connect(const Account& account);
  // On both friends lists, however the two came to be friends.
  void Befriend(const Account& one, const Account& other);

  Json Get(const std::string& path);
  void Set(const std::string& path, const Json& value);
  Json Stat(const Account& player, const std::string& name);

  std::filesystem::path folder_;
  std::atomic<std::int64_t> now_ = kMidnight + 9 * kHourMs;
  double speed_ = 1;
  bool developer_ = false;
  // For a test of many sockets from loopback.
  int connectionsPerAddress_ = 256;
  // For a test of what rooms that share their threads cost each other.
  unsigned roomThreads_ = 0, wires_ = 0;
  std::optional<Server> server_;

 private:
  Account WithProfile(const Account& player);

  int members_ = 0;
};

}  // namespace server
