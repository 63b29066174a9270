// Bodies made to cost the server's one thread as much as its bounds let through, and what each
// costs another signed-in player meanwhile.

#include <chrono>
#include <cstdio>
#include <functional>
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
  // reads every 10 ms and makes a round trip in a room every 25 ms, and at least 20 times.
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
    // The room is asked at most every 25 ms, within what its socket may send for as long as a
    // slow build's attack lasts: a message past that would be dropped, and its answer never come.
    Clock::time_point roomAsked;
    while (busy || waits.size() < 20) {
      const auto start = Clock::now();
      EXPECT_EQ(Http("GET", NoteOf(victim_)).body, R"("kept")");
      if (start - roomAsked >= milliseconds(25)) {
        roomAsked = start;
        EXPECT_TRUE(RoomAnswers(*room_));
      }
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

  // Sends `attack` and then, as a control, `ordinary`, each so many times in a row, and expects
  // the attack to cost no more. Their sums show the machine's load less than the slowest few
  // waits of the victim do.
  void ExpectNoDearer(const std::string& name, int times, const std::function<void(int)>& attack,
                      const std::function<void(int)>& ordinary) {
    int turn = 0;
    const Cost control =
        WhileAttacking(name + ", ordinary", times, [&] { ordinary(turn++ % times); });
    const Cost cost = WhileAttacking(name + ", crafted", times, [&] { attack(turn++ % times); });
    EXPECT_LT(cost.took, 2 * control.took + milliseconds(100)) << name;
  }

  Account victim_;
  std::unique_ptr<RoomLine> room_;
};

// 19,990 keys that the standard library's hash sends to one run of slots, in a 291 KB body
// within every bound, stalled the server for a second or two each time it read them, and ten
// players who each stored such an object stalled it for seconds again each time it started.
TEST_F(CraftedBodies, KeysChosenToClashCostNoMoreThanOthersAndLoadQuickly) {
  const std::string clashing = ClashingKeys(kMostJsonValues - 10);
  std::string ordinary = "{";
  for (size_t key = 0; key < kMostJsonValues - 10; ++key) {
    ordinary += (key ? ",\"o" : "\"o") + std::to_string(key) + "\":0";
  }
  ordinary += "}";
  // Five of each, so that the journal stays below the size that has it folded whole.
  std::vector<Account> players;
  for (int player = 0; player < 5; ++player) players.push_back(NewPlayer());
  const auto socket = Connect(players[0]);
  const std::string frame =
      R"({"id": 1, "op": "set", "path": ")" + players[0].Node() + R"(/PlayerInfo/Frame", "data": )";
  const struct {
    const char* name;
    std::function<bool(const std::string& keys, int turn)> send;  // Whether it was answered.
  } attacks[] = {
      {"signing in as a guest",
       [&](const std::string& keys, int) {
         return Http("POST", "/auth/guest", keys).status < 500;
       }},
      {"writing without a token",
       [&](const std::string& keys, int) {
         return Http("PUT", "/db/" + victim_.Node() + "/PlayerInfo/Bag.json", keys).status ==
                kUnauthorised;
       }},
      {"storing profiles",
       [&](const std::string& keys, int turn) {
         const Account& player = players[turn];
         const std::string bag = player.Node() + "/PlayerInfo/Bag.json?auth=" + player.token;
         return Http("PUT", "/db/" + bag, keys).status == 200;
       }},
      {"sending frames",
       [&](const std::string& keys, int) {
         socket->SendText(frame + keys + "}");
         return socket->NextEvent().value("ok", false);
       }},
  };
  for (const auto& attack : attacks) {
    int answered = 0;
    ExpectNoDearer(
        attack.name, 5, [&](int turn) { answered += attack.send(clashing, turn); },
        [&](int turn) { answered += attack.send(ordinary, turn); });
    EXPECT_EQ(answered, 10) << attack.name;
  }

  room_.reset();
  const auto processor = [] {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
  };
  const double startedAt = processor();
  const auto start = Clock::now();
  Restart();
  const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  const double ran = processor() - startedAt;
  std::printf("the server started in %lld ms, of which it ran %.0f ms\n",
              static_cast<long long>(took.count()), ran);
  // What the keys cost is the processor's; a busy disk or machine only stretches the wall's time.
  EXPECT_LT(ran, 500.0 * kSanitisedSlowdown);
  EXPECT_EQ(Http("GET", NoteOf(victim_)).body, R"("kept")");
  for (const Account& player : players) {
    EXPECT_EQ(Get(player.Node() + "/PlayerInfo/Bag").begin().key(), ClashingKeyList()[0]);
    EXPECT_EQ(Get(player.Node() + "/PlayerInfo/Bag").size(), size_t(kMostJsonValues - 10));
  }
}

// 7,000 paths that share the whole of the standard library's hash, in a PATCH of one's own profile,
// took the server's maps of written and added locations 0.38 s against 0.05 s for as many others,
// held everyone up for a third of a second, and slowed the next start as much again.
TEST_F(CraftedBodies, PathsOfOneHashCostNoMoreThanOthers) {
  constexpr size_t kPaths = 7000;
  const std::vector<std::string> clashing = KeysOfOneHash(kPaths);
  std::vector<std::string> ordinary;
  for (size_t key = 0; key < kPaths; ++key) {
    std::string made = "o" + std::to_string(key);
    ordinary.push_back(made + std::string(clashing[0].size() - made.size(), 'x'));
  }
  // The locations' common part fills whole words of the hash, so that the full paths share it too.
  const auto nodeOf = [](const Account& writer) {
    std::string node = writer.Node() + "/PlayerInfo/Bag";
    while ((node.size() + 1) % 8 != 0) node += 'x';
    return node;
  };
  const Account plain = NewPlayer();
  const Account crafty = NewPlayer();
  const std::string clash = nodeOf(crafty);
  ASSERT_EQ(std::hash<std::string>()(clash + "/" + clashing[0]),
            std::hash<std::string>()(clash + "/" + clashing[kPaths - 1]));
  ASSERT_EQ(std::hash<std::string>()(clashing[0]), std::hash<std::string>()(clashing[1]));
  int written = 0;
  const auto patch = [&](const Account& writer, const std::vector<std::string>& keys) {
    std::string body = "{";
    // Each names a location below a child of its own, which the write adds.
    for (const std::string& key : keys) body += (body.size() > 1 ? ",\"" : "\"") + key + "/a\":1";
    const std::string node = nodeOf(writer);
    written +=
        Http("PATCH", "/db/" + node + ".json?auth=" + writer.token, body + "}").status == 200;
  };
  // A machine crowded meanwhile stretches the bars as much as it delayed this process's threads.
  const Contention contention;
  const Cost control =
      WhileAttacking("a PATCH of paths, ordinary", 1, [&] { patch(plain, ordinary); });
  const Cost cost =
      WhileAttacking("a PATCH of paths, crafted", 1, [&] { patch(crafty, clashing); });
  const double crowded = contention.Factor();
  std::printf("the machine %.1f times crowded\n", crowded);
  EXPECT_LT(cost.took.count(), (2 * control.took + milliseconds(50)).count() * crowded);
  // The fold of the journal that the second write starts took the members that come back later
  // out of a copy of the node one at a time, and held the victim up for six seconds and more.
  // Sanitised, either write holds the server's one thread for seconds, and whether the victim's
  // asks of the ordinary run fall into it is chance: there the ordinary write's length bars too.
  const milliseconds usual =
      kSanitisedSlowdown > 1 ? std::max(control.waited, control.took) : control.waited;
  EXPECT_LT(cost.waited.count(), (2 * usual + milliseconds(100)).count() * crowded);
  EXPECT_EQ(written, 2);
  room_.reset();
  const auto start = Clock::now();
  Restart();
  std::printf("the server started in %lld ms\n",
              static_cast<long long>(
                  std::chrono::duration_cast<milliseconds>(Clock::now() - start).count()));
  EXPECT_EQ(Get(clash).size(), kPaths);
}

// A PATCH of 19,990 children, and one that took them all out again, stalled every other player
// for seven seconds or more: each write sized the whole player node again, and each removal
// moved every member after it. Adding or removing as many children costs about what a write of
// an object of as many members does, and holds up another player about as long.
TEST_F(CraftedBodies, AWriteOfManyChildrenCostsItsSizeAndHoldsUpNoOne) {
  const Account writer = NewPlayer();
  const auto at = [&](const std::string& node) {
    return "/db/" + writer.Node() + "/PlayerInfo/" + node + ".json?auth=" + writer.token;
  };
  const auto children = [](int count, bool remove) {
    std::string body = "{";
    for (int i = 0; i < count; ++i) {
      body += (i ? ",\"k" : "\"k") + std::to_string(i) + (remove ? "\":null" : "\":0");
    }
    return body + "}";
  };
  // The least of three tries of each, which a busy machine's pauses leave alone.
  const auto least = [](Cost& kept, const Cost& tried) {
    kept = {std::min(kept.waited, tried.waited), std::min(kept.took, tried.took)};
  };
  for (const int count : {10'000, int(kMostJsonValues) - 10}) {
    const std::string name = std::to_string(count) + " children";
    const milliseconds most = milliseconds::max();
    Cost ordinary{most, most}, added{most, most}, removed{most, most};
    int answered = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      least(ordinary, WhileAttacking("writing an object of " + name, 1, [&] {
              answered += Http("PUT", at("Whole"), children(count, false)).status == 200;
            }));
      least(added, WhileAttacking("adding " + name, 1, [&] {
              answered += Http("PATCH", at("Bag"), children(count, false)).status == 200;
            }));
      EXPECT_EQ(Get(writer.Node() + "/PlayerInfo/Bag").size(), size_t(count));
      least(removed, WhileAttacking("removing " + name, 1, [&] {
              answered += Http("PATCH", at("Bag"), children(count, true)).status == 200;
            }));
      EXPECT_TRUE(Get(writer.Node() + "/PlayerInfo/Bag").is_null());
      Set(writer.Node() + "/PlayerInfo/Whole", nullptr);
    }
    EXPECT_EQ(answered, 9);
    for (const Cost& cost : {added, removed}) {
      EXPECT_LT(cost.took, 3 * ordinary.took + milliseconds(100)) << name;
      EXPECT_LT(cost.waited, 3 * ordinary.waited + milliseconds(100)) << name;
    }
  }
  EXPECT_EQ(Http("GET", NoteOf(victim_)).body, R"("kept")");
}

// Writes of 20 KB each to many places passed the journal's bound in bytes, and the write that
// passed it folded the whole journal while everyone waited. The folding goes on in steps between
// requests: another player waits about as long as while the same writes fill the journal below
// its bound, and a start finds all that was written.
TEST_F(CraftedBodies, FoldingALargeJournalHoldsUpNoOne) {
  std::vector<Account> players;
  for (int player = 0; player < 12; ++player) players.push_back(NewPlayer());
  const auto place = [&](int write) {
    return players[write % 12].Node() + "/PlayerInfo/Bag/k" + std::to_string(write);
  };
  const std::string value = '"' + std::string(20'000, 'x') + '"';
  int stored = 0;
  const auto writeUpTo = [&](const std::string& name, int count) {
    return WhileAttacking(name, count - stored, [&] {
      const Account& player = players[stored % 12];
      stored +=
          Http("PUT", "/db/" + place(stored) + ".json?auth=" + player.token, value).status == 200;
    });
  };
  // 4 MB, half the bound, and then on to 9 MB; a machine crowded meanwhile stretches the slowest
  // waits of the second as much as it delayed this process's threads.
  const Contention contention;
  const Cost below = writeUpTo("writing 4 MB in 20 KB", 200);
  const Cost past = writeUpTo("writing 5 MB more in 20 KB", 450);
  EXPECT_EQ(stored, 450);
  const double crowded = contention.Factor();
  std::printf("the machine %.1f times crowded\n", crowded);
  EXPECT_LT(past.waited.count(),
            (below.waited * 3 / 2 + milliseconds(60 * kSanitisedSlowdown)).count() * crowded);
  room_.reset();
  Restart();
  for (int write = 0; write < stored; ++write) {
    ASSERT_TRUE(Get(place(write)) == value.substr(1, value.size() - 2)) << write;
  }
}

// 2.8 million empty fields in 8 MB, sent with or without a token, stalled everyone for over two
// seconds. They cost no more than one field of as many bytes, and neither is read.
TEST_F(CraftedBodies, AHugeFormIsRefusedWithoutHoldingUpOthers) {
  const Account attacker = NewPlayer();
  for (const std::string& first : {std::string(), "token=" + attacker.token + "&"}) {
    const std::string name = first.empty() ? "millions of fields" : "millions of fields, signed";
    const std::string many = HugeForm(first);
    const std::string one = first + "x=" + std::string(many.size() - first.size() - 2, 'x');
    int refused = 0;
    ExpectNoDearer(
        name, 5,
        [&](int) {
          refused += Http("POST", "/functions/EnterGame/", many, kForm).status == kTooLarge;
        },
        [&](int) {
          refused += Http("POST", "/functions/EnterGame/", one, kForm).status == kTooLarge;
        });
    EXPECT_EQ(refused, 10) << name;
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
  const std::string longest = "token=t&x=" + std::string(kLongestForm - 10, 'x');
  EXPECT_EQ(Fields::OneOfForm(longest, "token"), "t");
  EXPECT_EQ(StatusOf([&] { Fields::OneOfForm(longest + "x", "token"); }), kTooLarge);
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
