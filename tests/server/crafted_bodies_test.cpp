// Bodies made to cost the server's one thread as much as its bounds let through, and what each
// costs another signed-in player meanwhile.

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "server/base/refusal.h"
#include "tests/server/clashing_keys.h"
#include "tests/server/room_line.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const Fields kForm = {{"Content-Type", "application/x-www-form-urlencoded"}};

// As many empty fields after `first` as the largest body holds.
std::string HugeForm(const std::string& first) {
  std::string form = first;
  while (form.size() < (8 << 20) - 3) form += "x=&";
  return form;
}

class CraftedBodies : public ServerTest {
 protected:
  CraftedBodies() : victim_(NewPlayer()), room_(SeatAlone(server_->Address(), victim_)) {
    EXPECT_EQ(Http("PUT", NoteOf(victim_), R"("kept")").status, 200);
  }

  std::string NoteOf(const Account& player) const {
    return "/db/" + player.Node() + "/PlayerInfo/Note.json?auth=" + player.token;
  }

  // The 99th percentile of the victim's wait for a read and a room's round trip, asked every
  // 10 ms while another thread sends `attack` so many times in a row, and at least 20 times.
  milliseconds WhileAttacking(const char* name, int times, const std::function<void()>& attack) {
    std::atomic<bool> busy = true;
    std::thread attacker([&] {
      for (int sent = 0; sent < times; ++sent) attack();
      busy = false;
    });
    std::vector<Clock::duration> waits;
    while (busy || waits.size() < 20) {
      const auto start = Clock::now();
      EXPECT_EQ(Http("GET", NoteOf(victim_)).body, R"("kept")");
      EXPECT_TRUE(RoomAnswers(*room_));
      waits.push_back(Clock::now() - start);
      std::this_thread::sleep_for(milliseconds(10));
    }
    attacker.join();
    std::ranges::sort(waits);
    const auto slowest = std::chrono::duration_cast<milliseconds>(waits[waits.size() * 99 / 100]);
    std::printf("%s: the victim waited %lld ms at the 99th percentile of %zu asks\n", name,
                static_cast<long long>(slowest.count()), waits.size());
    return slowest;
  }

  Account victim_;
  std::unique_ptr<RoomLine> room_;
};

// 19,990 keys that the standard library's hash sends to one run of slots, in a 291 KB body
// within every bound, stalled the server for a second or two each time it read them.
TEST_F(CraftedBodies, KeysChosenToClashHoldUpNobody) {
  const std::string clashing = ClashingKeys(kMostJsonValues - 10);
  const Account attacker = NewPlayer();
  const std::string bag = attacker.Node() + "/PlayerInfo/Bag";
  const auto socket = Connect(attacker);
  const struct {
    const char* name;
    std::function<int()> send;
  } attacks[] = {
      {"signing in as a guest", [&] { return Http("POST", "/auth/guest", clashing).status; }},
      {"writing without a token",
       [&] { return Http("PUT", "/db/" + bag + ".json", clashing).status; }},
      {"writing by the database socket",
       [&] {
         socket->SendText(R"({"id": 1, "op": "set", "path": ")" + bag + R"(", "data": )" +
                          clashing + "}");
         return socket->NextEvent().value("status", 200);
       }},
  };
  for (const auto& attack : attacks) {
    int failed = 0;
    const milliseconds slowest =
        WhileAttacking(attack.name, 10, [&] { failed += attack.send() >= 500; });
    EXPECT_EQ(failed, 0) << attack.name;
    EXPECT_LT(slowest.count(), 50) << attack.name;
  }
  EXPECT_EQ(Get(bag).size(), size_t(kMostJsonValues - 10));
}

// Ten players who each kept such an object stalled the server for seconds as they stored it, and
// again each time it started.
TEST_F(CraftedBodies, StoredKeysChosenToClashHoldUpNobodyAndLoadQuickly) {
  const std::string clashing = ClashingKeys(kMostJsonValues - 10);
  std::vector<Account> players;
  for (int player = 0; player < 10; ++player) players.push_back(NewPlayer());
  size_t stored = 0;
  const milliseconds slowest = WhileAttacking("storing profiles", 10, [&] {
    const Account& player = players[stored];
    const std::string bag = player.Node() + "/PlayerInfo/Bag.json?auth=" + player.token;
    stored += Http("PUT", "/db/" + bag, clashing).status == 200;
  });
  ASSERT_EQ(stored, players.size());
  EXPECT_LT(slowest.count(), 50);

  room_.reset();
  const auto start = Clock::now();
  Restart();
  const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  std::printf("the server started in %lld ms\n", static_cast<long long>(took.count()));
  EXPECT_LT(took, milliseconds(500 * kSanitisedSlowdown));
  EXPECT_EQ(Http("GET", NoteOf(victim_)).body, R"("kept")");
  for (const Account& player : players) {
    EXPECT_EQ(Get(player.Node() + "/PlayerInfo/Bag").size(), size_t(kMostJsonValues - 10));
  }
}

// 2.8 million empty fields in 8 MB, sent with or without a token, stalled everyone for over two
// seconds.
TEST_F(CraftedBodies, AHugeFormIsRefusedWithoutHoldingUpOthers) {
  const Account attacker = NewPlayer();
  std::string fewer;
  for (size_t field = 1; field < kMostFormFields; ++field) fewer += std::string(410, 'x') + "&";
  const struct {
    const char* name;
    std::string form;
    int status;
  } attacks[] = {
      {"millions of fields without a token", HugeForm(""), kTooLarge},
      {"millions of fields with a token", HugeForm("token=" + attacker.token + "&"), kTooLarge},
      {"the most fields, of 8 MB, without a token", fewer, kUnauthorised},
  };
  for (const auto& attack : attacks) {
    int refused = 0;
    const milliseconds slowest = WhileAttacking(attack.name, 10, [&] {
      refused += Http("POST", "/functions/EnterGame/", attack.form, kForm).status == attack.status;
    });
    EXPECT_EQ(refused, 10) << attack.name;
    EXPECT_LT(slowest.count(), 50) << attack.name;
  }
}

// A caller who has not said who they are is refused before their body is read, whatever it holds.
TEST_F(CraftedBodies, AWriteOrCallWithoutATokenIsRefusedBeforeItsBodyIsRead) {
  EXPECT_EQ(Http("PUT", "/db/" + victim_.Node() + "/PlayerInfo/Note.json", "{not JSON").status,
            kUnauthorised);
  EXPECT_EQ(Http("POST", "/functions/EnterGame/", "tierId=%zz", kForm).status, kUnauthorised);
  EXPECT_EQ(Http("POST", "/functions/EnterGame/", "token=%zz", kForm).status, kBadRequest);
}

}  // namespace
}  // namespace server
