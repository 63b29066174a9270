// Guessed passwords, from many addresses at once: what they cost another player meanwhile, and
// whether the owner of the account that they guess at still signs in.

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

Json Password(const std::string& email, const std::string& password) {
  return {{"credential", {{"providerId", "password"}, {"email", email}, {"password", password}}}};
}

class PasswordGuesses : public ServerTest {
 protected:
  // Guessers at once, and all their guesses, from so many addresses.
  static constexpr int kGuessers = 4;
  static constexpr int kGuesses = 400;
  static constexpr int kAddresses = 20;
  static constexpr const char* kOwner = "owner@example.com";

  PasswordGuesses() : player_(NewPlayer()), room_(SeatAlone(server_->Address(), player_)) {
    server_->Admin({"account", kOwner, "marbles"});
  }

  // The 99th percentile of the player's reads and room round trips, every 10 ms while `busy`
  // and 40 times at least.
  milliseconds PlayersWaits(const std::atomic<bool>& busy, const std::function<void()>& between) {
    std::vector<Clock::duration> waits;
    while (busy || waits.size() < 40) {
      const auto start = Clock::now();
      EXPECT_EQ(
          Http("GET", "/db/" + player_.Node() + "/PlayerInfo.json?auth=" + player_.token).status,
          200);
      EXPECT_TRUE(RoomAnswers(*room_));
      waits.push_back(Clock::now() - start);
      if (waits.size() % 10 == 0) between();
      std::this_thread::sleep_for(milliseconds(10));
    }
    std::ranges::sort(waits);
    return std::chrono::duration_cast<milliseconds>(waits[waits.size() * 99 / 100]);
  }

  Account player_;
  std::unique_ptr<RoomLine> room_;
};

// 400 wrong passwords from 20 addresses took the server's one thread 12 s, 46 ms each, held
// another player up for 923 ms at worst, and six of them from six addresses locked the owner of
// the account out for up to a quarter of an hour.
TEST_F(PasswordGuesses, HoldUpNoOneAndLeaveTheOwnerIn) {
  std::atomic<bool> busy = false;
  const milliseconds ordinary = PlayersWaits(busy, [] {});

  busy = true;
  std::atomic<int> sent = 0, wrong = 0, refused = 0;
  std::vector<std::thread> guessers;
  // A slow machine sends fewer within the while, but a quarter of them at least: the bars are on
  // what the guesses cost others.
  const auto end = Clock::now() + std::chrono::seconds(20);
  for (int guesser = 0; guesser < kGuessers; ++guesser) {
    guessers.emplace_back([&, guesser] {
      for (int n = guesser; n < kGuesses && (Clock::now() < end || n < kGuesses / 4);
           n += kGuessers) {
        // Half at the owner's account, half at made-up ones.
        const std::string email = n % 2 ? kOwner : "nobody" + std::to_string(n) + "@example.com";
        const int status = HttpFrom("127.0.5." + std::to_string(1 + n % kAddresses), "POST",
                                    "/auth/sign-in", Password(email, "guess").dump())
                               .status;
        ++sent;
        wrong += status == 401;
        refused += status == 429;
      }
    });
  }
  std::thread joiner([&] {
    for (std::thread& guesser : guessers) guesser.join();
    busy = false;
  });
  int owners = 0, ownersIn = 0;
  const milliseconds attacked = PlayersWaits(busy, [&] {
    ++owners;
    // A sign-in that finds the stretching busy is told to try again in a second.
    for (int tries = 0; tries < 3; ++tries) {
      const int status = Auth("sign-in", Password(kOwner, "marbles")).status;
      if (status == 200) {
        ++ownersIn;
        break;
      }
      EXPECT_EQ(status, 429);
      std::this_thread::sleep_for(milliseconds(200));
    }
  });
  joiner.join();
  std::printf(
      "%d guesses, %d wrong, %d refused; the player's p99 %lld ms against %lld ms "
      "before; the owner got in %d times of %d\n",
      sent.load(), wrong.load(), refused.load(), static_cast<long long>(attacked.count()),
      static_cast<long long>(ordinary.count()), ownersIn, owners);
  EXPECT_GE(sent, kGuesses / 4);
  EXPECT_EQ(wrong + refused, sent);
  EXPECT_GT(owners, 0);
  EXPECT_EQ(ownersIn, owners);
  EXPECT_LT(attacked, 2 * ordinary + milliseconds(50 * kSanitisedSlowdown));
}

}  // namespace
}  // namespace server
