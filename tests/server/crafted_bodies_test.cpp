// Bodies made to cost the server's one thread as much as its bounds let through, and what each
// costs another signed-in player meanwhile.

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/net/request_log.h"
#include "tests/server/clashing_keys.h"
#include "tests/server/room_line.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const Fields kForm = {{"Content-Type", "application/x-www-form-urlencoded"}};

// What another player may wait, at the 99th percentile, while an attack goes on.
const milliseconds kLongestWait(50 * kSanitisedSlowdown);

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

  struct Cost {
    milliseconds waited;  // The 99th percentile of the victim's waits.
    milliseconds took;    // Everything that the attack sent.
  };

  // What it costs for another thread to send `attack` so many times in a row, while the victim
  // reads and makes a round trip in a room every 10 ms, and at least 20 times.
  Cost WhileAttacking(const std::string& name, int times, const std::function<void()>& attack) {
    std::atomic<bool> busy = true;
    Clock::duration took{};
    std::thread attacker([&] {
      const auto start = Clock::now();
      for (int sent = 0; sent < times; ++sent) attack();
      took = Clock::now() - start;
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
    const Cost cost{std::chrono::duration_cast<milliseconds>(waits[waits.size() * 99 / 100]),
                    std::chrono::duration_cast<milliseconds>(took)};
    std::printf("%s: took %lld ms; the victim waited %lld ms at the 99th percentile of %zu asks\n",
                name.c_str(), static_cast<long long>(cost.took.count()),
                static_cast<long long>(cost.waited.count()), waits.size());
    return cost;
  }

  Account victim_;
  std::unique_ptr<RoomLine> room_;
};

// 19,990 keys that the standard library's hash sends to one run of slots, in a 291 KB body
// within every bound, stalled the server for a second or two each time it read them.
TEST_F(CraftedBodies, KeysChosenToClashInARefusedBodyHoldUpNobody) {
  const std::string clashing = ClashingKeys(kMostJsonValues - 10);
  const struct {
    const char* name;
    std::string method, target;
  } attacks[] = {
      {"signing in as a guest", "POST", "/auth/guest"},
      {"writing without a token", "PUT", "/db/" + victim_.Node() + "/PlayerInfo/Bag.json"},
  };
  for (const auto& attack : attacks) {
    int failed = 0;
    const Cost cost = WhileAttacking(attack.name, 10, [&] {
      failed += Http(attack.method, attack.target, clashing).status >= 500;
    });
    EXPECT_EQ(failed, 0) << attack.name;
    EXPECT_LT(cost.waited, kLongestWait) << attack.name;
  }
}

// Ten players who each stored such an object stalled the server for seconds as it read them, and
// again each time it started. They now cost no more than as many keys of any other kind, which
// is what any write of a few hundred kilobytes costs. Five of each, so that the journal stays
// below the size that has it folded whole.
TEST_F(CraftedBodies, StoredKeysChosenToClashCostNoMoreThanOthersAndLoadQuickly) {
  std::string ordinary = "{";
  for (size_t key = 0; key < kMostJsonValues - 10; ++key) {
    ordinary += (key ? ",\"o" : "\"o") + std::to_string(key) + "\":0";
  }
  ordinary += "}";
  std::vector<Account> players;
  for (int player = 0; player < 5; ++player) players.push_back(NewPlayer());
  const auto socket = Connect(players[0]);
  const std::string frame =
      R"({"id": 1, "op": "set", "path": ")" + players[0].Node() + R"(/PlayerInfo/Frame", "data": )";
  std::map<std::string, Cost> costs;
  for (const std::string& keys : {ordinary, ClashingKeys(kMostJsonValues - 10)}) {
    const std::string kind = keys == ordinary ? " of ordinary keys" : " of clashing keys";
    size_t stored = 0, sent = 0;
    costs["storing" + kind] = WhileAttacking("storing profiles" + kind, 5, [&] {
      const Account& player = players[stored];
      const std::string bag = player.Node() + "/PlayerInfo/Bag.json?auth=" + player.token;
      stored += Http("PUT", "/db/" + bag, keys).status == 200;
    });
    EXPECT_EQ(stored, players.size());
    costs["sending" + kind] = WhileAttacking("sending frames" + kind, 5, [&] {
      socket->SendText(frame + keys + "}");
      sent += socket->NextEvent().value("ok", false);
    });
    EXPECT_EQ(sent, 5u);
  }
  // Their sum, rather than the slowest wait of a few, shows the machine's load less.
  for (const std::string way : {"storing", "sending"}) {
    EXPECT_LT(costs[way + " of clashing keys"].took,
              2 * costs[way + " of ordinary keys"].took + milliseconds(100))
        << way;
  }

  room_.reset();
  const auto start = Clock::now();
  Restart();
  const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  std::printf("the server started in %lld ms\n", static_cast<long long>(took.count()));
  EXPECT_LT(took, milliseconds(500 * kSanitisedSlowdown));
  EXPECT_EQ(Http("GET", NoteOf(victim_)).body, R"("kept")");
  for (const Account& player : players) {
    EXPECT_EQ(Get(player.Node() + "/PlayerInfo/Bag").begin().key(), ClashingKeyList()[0]);
    EXPECT_EQ(Get(player.Node() + "/PlayerInfo/Bag").size(), size_t(kMostJsonValues - 10));
  }
}

// 2.8 million empty fields in 8 MB, sent with or without a token, stalled everyone for over two
// seconds.
TEST_F(CraftedBodies, AHugeFormIsRefusedWithoutHoldingUpOthers) {
  const Account attacker = NewPlayer();
  const struct {
    const char* name;
    std::string form;
    int status;
  } attacks[] = {
      {"millions of fields without a token", HugeForm(""), kTooLarge},
      {"millions of fields with a token", HugeForm("token=" + attacker.token + "&"), kTooLarge},
  };
  for (const auto& attack : attacks) {
    int refused = 0;
    const Cost cost = WhileAttacking(attack.name, 10, [&] {
      refused += Http("POST", "/functions/EnterGame/", attack.form, kForm).status == attack.status;
    });
    EXPECT_EQ(refused, 10) << attack.name;
    EXPECT_LT(cost.waited, kLongestWait) << attack.name;
  }
}

int StatusOf(const std::function<void()>& read) {
  try {
    read();
    return 200;
  } catch (const Refusal& refusal) {
    return refusal.status;
  }
}

TEST(CraftedForms, AreReadUpToTheirBoundAndTheirTokenAlone) {
  std::string most;
  for (size_t field = 0; field < kMostFormFields; ++field) most += "a&";
  EXPECT_EQ(Fields::FromForm(most).size(), kMostFormFields);
  EXPECT_EQ(StatusOf([&] { Fields::FromForm(most + "b"); }), kTooLarge);
  EXPECT_EQ(StatusOf([&] { Fields::OneOfForm(most + "token=t", "token"); }), kTooLarge);
  const struct {
    std::string form, token;
  } cases[] = {
      {"tierId=%zz&token=t%20x", "t x"},  // What is not the token is not decoded.
      {"to%6Ben=x", "x"},
      {"token=&token=y", ""},  // The first, as the whole form shows it.
      {"Token=z", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields::OneOfForm(c.form, "token"), c.token) << c.form;
}

// A form of 20,000 fields of 410 bytes each was written whole to the log for every request, even
// one refused for want of a token: 8 MB a line, and a stall as long as a write of as many.
TEST(CraftedForms, AreLoggedByTheirFirstFieldsAlone) {
  const auto folder = std::filesystem::temp_directory_path() / ("pelmora-logs-" + RandomHex(6));
  std::filesystem::create_directories(folder);
  Request request{.method = "POST", .route = "functions", .segments = {"EnterGame"}};
  request.headers = {{"content-type", "application/x-www-form-urlencoded"}};
  request.body = "tierId=first";
  for (size_t field = 1; field < kMostFormFields; ++field) {
    request.body += "&" + std::string(410, 'x');
  }
  {
    RequestLog log(folder / "requests.log", [] { return 0; });
    log.Add(request, kUnauthorised);
  }
  const Json line = Json::parse(*ReadFile(folder / "requests.log"));
  EXPECT_EQ(Text(line["fields"], "tierId"), "first");
  EXPECT_LT(std::filesystem::file_size(folder / "requests.log"), 64u << 10);
  std::filesystem::remove_all(folder);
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
