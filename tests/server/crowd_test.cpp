// What a crowd of callers, each from an address and an account of its own, may cost one player
// who was there before them: neither their answers' speed nor what they stored.

#include <barrier>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "game/common/season_levels.h"
#include "server/base/refusal.h"
#include "server/functions/season.h"
#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kThreads = 2;
constexpr const char* kContact = "/macros/s/customer-care/exec";
constexpr size_t kQuota = 1 << 20;

struct Measured {
  milliseconds p99;
  // The same player's p99 over the same asks before the crowd came.
  milliseconds ordinary;
  int asked = 0;
  int failed = 0;
};

// A crowd writes a lot, and on a machine that many share the disk's waits would drown what the
// server's own work costs, so its files are kept in memory where the machine can.
std::filesystem::path InMemory() {
  const std::filesystem::path memory = "/dev/shm";
  return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
}

class Crowd : public ServerTest {
 protected:
  // The player is a day old when the crowd comes, and has a friend as old.
  Crowd() : ServerTest(InMemory()), player_(NewPlayer()), friend_(NewPlayer()) {
    Befriend(player_, friend_);
    now_ += 2 * kDayMs;
    Renew(player_);
    Renew(friend_);
  }

  // The attacker's `n`th address, none of them the player's.
  static std::string AddressOf(int n) {
    return "127." + std::to_string(10 + n / 62500 % 200) + "." + std::to_string(n / 250 % 250) +
           "." + std::to_string(1 + n % 250);
  }

  void Renew(Account& account) {
    const Response renewed = Auth("refresh", {{"refreshToken", account.refreshToken}});
    ASSERT_EQ(renewed.status, 200) << renewed.body;
    account.token = Json::parse(renewed.body)["idToken"];
  }

  // A new player with a profile, from that address; empty when the server refused the account.
  std::optional<Account> PlayerFrom(const std::string& address) {
    std::optional<Account> player = GuestFrom(address);
    const char* profile = R"({"ProfileStats": {"Coins": 0}, "PlayerInfo": {"PlayerName": "X"}})";
    if (player &&
        HttpFrom(address, "PUT", "/db/" + player->Node() + ".json?auth=" + player->token, profile)
                .status != 200) {
      return {};
    }
    return player;
  }

  Response CallFrom(const std::string& address, const Account& caller, const std::string& function,
                    Fields fields) {
    fields.emplace(fields.begin(), "token", caller.token);
    return HttpFrom(address, "POST", "/functions/" + function + "/", fields.ToForm(),
                    {{"Content-Type", "application/x-www-form-urlencoded"}});
  }

  Response WriteFrom(const std::string& address, const Account& writer, const std::string& path,
                     const Json& value) {
    return HttpFrom(address, "PUT", "/db/" + path + ".json?auth=" + writer.token, value.dump());
  }

  // Runs `attack(thread, stop)` on a few threads for at most `seconds` while the player, every
  // 10 ms, asks for their friends' states, reads their profile over the socket and asks their room.
  // The player asks the same for half a second before the crowd comes, for the machine's own
  // figure.
  template <class Attack>
  Measured WhileAttacking(int seconds, Attack attack) {
    const Json kept = Get(player_.Node() + "/PlayerInfo");
    const auto socket = Connect(player_);
    const auto room = SeatAlone(server_->Address(), player_);
    Measured measured;
    const auto ask = [&](milliseconds lasting) {
      std::vector<Clock::duration> times;
      for (const auto end = Clock::now() + lasting; Clock::now() < end;) {
        auto start = Clock::now();
        measured.failed += Call(player_, "GetFriendsStates").status != 200;
        times.push_back(Clock::now() - start);
        start = Clock::now();
        measured.failed +=
            socket->Ask({{"op", "get"}, {"path", player_.Node() + "/PlayerInfo"}})["ok"] != true;
        times.push_back(Clock::now() - start);
        start = Clock::now();
        measured.failed += !RoomAnswers(*room);
        times.push_back(Clock::now() - start);
        measured.asked += 3;
        std::this_thread::sleep_for(milliseconds(10));
      }
      std::sort(times.begin(), times.end());
      return std::chrono::duration_cast<milliseconds>(times[times.size() * 99 / 100]);
    };
    measured.ordinary = ask(milliseconds(500));
    measured.asked = 0;
    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] { attack(thread, stop); });
    }
    measured.p99 = ask(std::chrono::seconds(seconds));
    stop = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(Get(player_.Node() + "/PlayerInfo"), kept);
    std::printf("the player's p99 %lld ms (%lld ms before the crowd), %d of %d failed\n",
                static_cast<long long>(measured.p99.count()),
                static_cast<long long>(measured.ordinary.count()), measured.failed, measured.asked);
    return measured;
  }

  static void ExpectAnswered(const Measured& measured) {
    EXPECT_GT(measured.asked, 40);
    EXPECT_EQ(measured.failed, 0);
    EXPECT_LT(measured.p99.count(), WaitBar(double(measured.ordinary.count())));
  }

  // New players from the attacker's addresses, twenty to an address and each in a block of its
  // own, made while `stop` is not. The date moves on with them as fast as the bound on all
  // sign-ups lets them by.
  std::vector<Account> Newcomers(int thread, int count, const std::atomic<bool>& stop) {
    std::vector<Account> made;
    for (int n = 0; n < count * 2 && int(made.size()) < count && !stop; ++n) {
      if (auto player = PlayerFrom(AddressOf((thread * 50 + n / 20) * 250))) {
        made.push_back(*player);
        now_ += kSecondMs / 2;
      }
    }
    return made;
  }

  Account player_;
  Account friend_;
};

// A genuine newcomer's address, in a network of its own.
std::string NewcomersAddress(int n) { return "127.250.0." + std::to_string(1 + n); }

// The crowd's many addresses lie in a few networks, and those are what it empties: a genuine
// newcomer from another network, asking while the crowd still asks, is welcome.
TEST_F(Crowd, NewAccountsFromManyAddressesAreFewInAllAndLeaveRoomForOthers) {
  constexpr int kNewcomers = 5;
  std::atomic<int> made = 0, welcomed = 0, last = 0;
  const Measured measured = WhileAttacking(3, [&](int thread, const std::atomic<bool>& stop) {
    // However slow the machine, every newcomer comes after the crowd has asked its hundreds.
    for (int n = 0; n < 20'000 && (!stop || n < kNewcomers * 200); ++n) {
      made += bool(GuestFrom(AddressOf(thread * 5000 + n)));
      if (thread == 0) last = n;
      // Once the crowd has asked for more than the pool holds.
      if (thread == 1 && n % 200 == 199 && n / 200 < kNewcomers) {
        welcomed += bool(GuestFrom(NewcomersAddress(n / 200)));
      }
    }
  });
  std::printf("%d new accounts from the crowd in 3 s, %d of %d newcomers welcomed\n", made.load(),
              welcomed.load(), kNewcomers);
  ExpectAnswered(measured);
  EXPECT_LE(made, 200);
  EXPECT_EQ(welcomed, kNewcomers);
  // The last network that the crowd asked from in full, however far a slow machine let it go,
  // stays refused for a while after it has gone, and others are not.
  const int asked = last / 250 * 250 - 1;
  // Less than the pool's one account each half second: where the newcomers came before the crowd
  // had drained the pool, it holds just the part kept for others, and the next would be the
  // crowd's.
  now_ += 250;
  EXPECT_FALSE(GuestFrom(AddressOf(asked)));
  EXPECT_TRUE(GuestFrom("127.251.0.1"));
  now_ += 20 * kMinuteMs;
  EXPECT_TRUE(GuestFrom(AddressOf(asked)));
}

TEST_F(Crowd, GuessingCodesWithFreshAccountsIsBoundedInAll) {
  Set("RedeemCodes", R"([{"Id": "RIGHT", "Rewards": [{"Id": "Coins", "Amount": 7}]}])"_j);
  std::atomic<int> answered = 0;
  const Measured measured = WhileAttacking(3, [&](int thread, const std::atomic<bool>& stop) {
    for (const Account& guesser : Newcomers(thread, 60, stop)) {
      for (int guess = 0; guess < 6 && !stop; ++guess) {
        const std::string code =
            "G" + std::to_string(thread) + "-" + guesser.uid.substr(0, 6) + std::to_string(guess);
        answered += CallFrom(AddressOf(thread * 1000), guesser, "ClaimRedeemCode", {{"code", code}})
                        .status == 211;
      }
    }
  });
  std::printf("%d wrong codes answered in 3 s\n", answered.load());
  ExpectAnswered(measured);
  EXPECT_LE(answered, 100);
  EXPECT_EQ(Call(player_, "ClaimRedeemCode", {{"code", "RIGHT"}}).status, 200);
  // A genuine newcomer from another network still has their code taken.
  const std::optional<Account> newcomer = PlayerFrom(NewcomersAddress(0));
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(CallFrom(NewcomersAddress(0), *newcomer, "ClaimRedeemCode", {{"code", "RIGHT"}}).status,
            200);
}

TEST_F(Crowd, NewAccountsCannotFillTheContactQueue) {
  const auto form = [](const Account& sender) {
    return Fields{{"token", sender.token}, {"p0", "Contact Us"}, {"p1", "Sami"},
                  {"p2", "s@example.com"}, {"p3", "Hello"},      {"p4", sender.uid}}
        .ToForm();
  };
  const Measured measured = WhileAttacking(4, [&](int thread, const std::atomic<bool>& stop) {
    int address = thread * 1000;
    for (const Account& sender : Newcomers(thread, 60, stop)) {
      for (int message = 0; message < 10 && !stop; ++message) {
        HttpFrom(AddressOf(address++ / 10), "POST", kContact, form(sender));
      }
    }
  });
  const size_t kept = Json::parse(server_->Admin({"contact-list"})).size();
  std::printf("%zu messages kept\n", kept);
  ExpectAnswered(measured);
  EXPECT_LE(kept, 100u);
  EXPECT_EQ(Http("POST", kContact, form(player_)).status, 200);
  // Nor does it fill the newcomers' share: one from another network is still heard.
  const std::optional<Account> newcomer = PlayerFrom(NewcomersAddress(0));
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(HttpFrom(NewcomersAddress(0), "POST", kContact, form(*newcomer)).status, 200);
  // A message needs its sender signed in.
  EXPECT_EQ(Http("POST", kContact, form({"", "", ""})).status, kUnauthorised);
}

TEST_F(Crowd, NewAccountsCannotUseUpAPlayersFriendRequests) {
  const Account old = NewPlayer();
  now_ += 2 * kDayMs;
  Account late = old;
  Renew(late);
  Renew(player_);
  std::atomic<int> sent = 0;
  const Measured measured = WhileAttacking(3, [&](int thread, const std::atomic<bool>& stop) {
    for (const Account& stranger : Newcomers(thread, 60, stop)) {
      sent += CallFrom(AddressOf(thread * 1000), stranger, "addFriend",
                       {{"OtherPlayerId", player_.uid}})
                  .status == 201;
    }
  });
  std::printf("%d requests from new accounts\n", sent.load());
  ExpectAnswered(measured);
  EXPECT_LE(sent, 20);
  EXPECT_EQ(Call(late, "addFriend", {{"OtherPlayerId", player_.uid}}).status, 201);
}

// Wrong PINs for one private room, from a player who has been here for days and from a crowd of
// new accounts on a few addresses, are compared a few dozen times in all and then wait longer
// each time, while the room's friend still comes in with the PIN.
TEST_F(Crowd, GuessingARoomsPinIsBoundedAndTheFriendStillComesIn) {
  Account old = NewPlayer();
  now_ += 2 * kDayMs;
  Renew(old);
  Renew(player_);
  Renew(friend_);
  constexpr const char* kPin = "4821";
  const Json options = {{"OnlineVersion", "3.28.6"},
                        {"LobbyType", 0},
                        {"IsPublic", false},
                        {"Password", kPin},
                        {"roomId", "pins"}};
  const Response created =
      Http("POST", "/rooms/create", Json{{"name", "PelmoraRoom"}, {"options", options}}.dump(),
           {{"Authorization", "Bearer " + player_.token}});
  ASSERT_EQ(created.status, 200) << created.body;
  RoomLine host(server_->Address(), Json::parse(created.body)["ticket"]);
  ASSERT_TRUE(host.Next());
  const auto join = [&](const std::string& address, const Account& joiner, const std::string& pin) {
    const Json body = {{"roomId", "pins"}, {"options", {{"Password", pin}}}};
    return HttpFrom(address, "POST", "/rooms/joinById", body.dump(),
                    {{"Authorization", "Bearer " + joiner.token}})
        .status;
  };
  std::atomic<int> compared = 0, asked = 0;
  const Measured measured = WhileAttacking(3, [&](int thread, const std::atomic<bool>& stop) {
    std::vector<Account> guessers = {old};
    if (thread == 1) guessers = Newcomers(thread, 100, stop);
    for (int guess = 0; guess < 10'000 && !stop; ++guess) {
      char pin[8];
      std::snprintf(pin, sizeof pin, "%04d", guess == 4821 ? 0 : guess);
      const size_t who = size_t(guess) % guessers.size();
      compared += join(AddressOf(thread * 1000 + int(who) % 10), guessers[who], pin) == 403;
      ++asked;
    }
  });
  std::printf("%d of %d wrong PINs compared in 3 s\n", compared.load(), asked.load());
  ExpectAnswered(measured);
  EXPECT_GT(asked, 100);
  EXPECT_LE(compared, 40);
  // The room is locked to its guessers, and not to the friend who knows the PIN.
  EXPECT_EQ(join("127.0.0.1", old, kPin), 429);
  EXPECT_EQ(join("127.0.0.1", friend_, kPin), 200);
}

// Each player's share of another's invitations, and of the handshakes, is their own.
TEST_F(Crowd, InvitationsStayWithinTheWritersShare) {
  const Account attacker = NewPlayer();
  Befriend(attacker, player_);
  const auto invitation = [](const Account& from, int id, const std::string& avatar = "") {
    return Json{
        {"Id", id},        {"InvitationType", 1}, {"Status", 0},       {"SenderId", from.uid},
        {"TierId", "low"}, {"IsComplex", false},  {"SenderName", "A"}, {"AvatarUrl", avatar},
        {"RoomName", ""}};
  };
  std::atomic<int> stored = 0;
  const Measured measured = WhileAttacking(3, [&](int thread, const std::atomic<bool>& stop) {
    const std::string address = AddressOf(thread);
    for (int n = 0; n < 2000 && !stop; ++n) {
      const std::string other = "made-up-" + std::to_string(thread) + "-" + std::to_string(n);
      Json list = Json::array();
      for (int i = 0; i < 8; ++i)
        list.push_back(invitation(attacker, n * 8 + i, std::string(900, 'a')));
      stored +=
          WriteFrom(address, attacker, "Game-Invites/" + other + "/In", {{"Value", list}}).status ==
          200;
      // Handshakes of ever smaller sizes, which leave no room where a quota was shared.
      stored +=
          WriteFrom(address, attacker, "Game-Invites/Competitive/" + attacker.uid + "_" + other,
                    invitation(attacker, n, std::string(3000 >> n % 6, 'a')))
              .status == 200;
      if (thread == 0) {
        WriteFrom(address, attacker, "Game-Invites/" + player_.uid + "/In", {{"Value", list}});
      }
    }
  });
  std::printf("%d made-up invitation nodes written\n", stored.load());
  ExpectAnswered(measured);
  EXPECT_EQ(stored, 0);
  EXPECT_LE(Get("Game-Invites").dump().size(), 64u << 10);
  // The player's friend still reaches them, and the two still have their handshake.
  const Json mine = invitation(friend_, 1);
  EXPECT_EQ(WriteFrom("127.0.0.1", friend_, "Game-Invites/" + player_.uid + "/In",
                      {{"Value", Json::array({mine})}})
                .status,
            200);
  EXPECT_EQ(WriteFrom("127.0.0.1", friend_,
                      "Game-Invites/Competitive/" + friend_.uid + "_" + player_.uid, mine)
                .status,
            200);
  const std::string answer =
      "Game-Invites/Competitive/" + friend_.uid + "_" + player_.uid + "/Status";
  EXPECT_EQ(WriteFrom("127.0.0.1", player_, answer, 1).status, 200);
  EXPECT_EQ(WriteFrom("127.0.0.1", attacker, answer, 2).status, kForbidden);
  // What the other player reads of an invitation has the form of a name and of a picture code.
  Json spoofed = invitation(friend_, 2, "javascript:alert(1)");
  const auto sent = [&](const Json& one) {
    return WriteFrom("127.0.0.1", friend_, "Game-Invites/" + player_.uid + "/In",
                     {{"Value", Json::array({mine, one})}})
        .status;
  };
  EXPECT_EQ(sent(spoofed), kForbidden);
  spoofed = invitation(friend_, 2, "1#004#000");
  spoofed["SenderName"] = "\u202Eexe.txt";
  EXPECT_EQ(sent(spoofed), kForbidden);
  spoofed["SenderName"] = "سامي";
  spoofed["RoomName"] = "\x1b[2J";
  EXPECT_EQ(sent(spoofed), kForbidden);
  spoofed["RoomName"] = "Room 7";
  EXPECT_EQ(sent(spoofed), 200);
}

// A friend who rewrites their invitation as fast as they can leaves a few in the player's inbox,
// and then one every two seconds.
TEST_F(Crowd, AFriendRewritingItsInvitationIsBounded) {
  std::atomic<int> written = 0, tried = 0;
  const Measured measured = WhileAttacking(2, [&](int thread, const std::atomic<bool>& stop) {
    for (int n = 0; n < 5000 && !stop; ++n) {
      const Json invitation = {
          {"Id", thread * 10'000 + n}, {"InvitationType", 0}, {"Status", 0},
          {"SenderId", friend_.uid},   {"SenderName", "A"},   {"RoomName", "r"}};
      written += WriteFrom(AddressOf(thread), friend_, "Game-Invites/" + player_.uid + "/In",
                           {{"Value", Json::array({invitation})}})
                     .status == 200;
      ++tried;
    }
  });
  std::printf("%d of %d invitations written in 2 s\n", written.load(), tried.load());
  ExpectAnswered(measured);
  EXPECT_GT(tried, 100);
  EXPECT_EQ(written, 10);
  // Taking it back is never held up, and the next comes when the sender's time has come.
  EXPECT_EQ(WriteFrom("127.0.0.1", friend_, "Game-Invites/" + player_.uid + "/In", nullptr).status,
            200);
  now_ += 2 * kSecondMs;
  const Json next = {{"Id", 1},           {"InvitationType", 0},
                     {"Status", 0},       {"SenderId", friend_.uid},
                     {"SenderName", "A"}, {"RoomName", "r"}};
  EXPECT_EQ(WriteFrom("127.0.0.1", friend_, "Game-Invites/" + player_.uid + "/In",
                      {{"Value", Json::array({next})}})
                .status,
            200);
}

TEST_F(Crowd, BlockingMadeUpPlayersKeepsWithinTheQuota) {
  const Account attacker = NewPlayer();
  // Most of a quota's worth of blocked names, in a few long ones that are quickly stored.
  Json blocked = Json::object();
  for (int i = 0; i < 90; ++i) blocked["x" + std::to_string(i)] = std::string(10'000, 'n');
  Set(attacker.Node() + "/ProfileData/BlockList", blocked);
  ASSERT_LT(Get(attacker.Node()).dump().size(), kQuota);
  EXPECT_EQ(Call(attacker, "ReportAndBlock", {{"otherPlayerId", std::string(700, 'a')}}).status,
            kBadRequest);
  const Measured measured = WhileAttacking(3, [&](int thread, const std::atomic<bool>& stop) {
    for (int n = 0; n < 5000 && !stop; ++n) {
      const std::string id =
          std::to_string(thread) + "-" + std::to_string(n) + std::string(50, 'b');
      CallFrom(AddressOf(thread), attacker, "ReportAndBlock",
               {{"otherPlayerId", id}, {"otherPlayerName", std::string(60, 'n')}});
    }
  });
  const size_t size = Get(attacker.Node()).dump().size();
  std::printf("the profile holds %zu bytes\n", size);
  ExpectAnswered(measured);
  EXPECT_LE(size, kQuota);
}

// The registrations of a crowd of new players, each for every open event, cost the player no
// more than the same crowd's ordinary calls, and each takes its place on a list exactly once.
TEST_F(Crowd, NewAccountsRegisteringForEventsAtOnceCostNoMoreThanOrdinaryCalls) {
  constexpr int kEvents = 10;
  Json events = Json::array();
  for (int i = 0; i < kEvents; ++i) {
    events.push_back({{"EventId", "open" + std::to_string(i)},
                      {"MinVersion", "1.0"},
                      {"MaxVersion", "99.0"},
                      {"StartDate", {{"value", now_ + kDayMs}}},
                      {"EndDate", {{"value", now_ + 3 * kDayMs}}}});
  }
  Set("GameData/Events", events);
  std::array<std::vector<Account>, kThreads> crowd;
  const std::atomic<bool> never = false;
  for (int thread = 0; thread < kThreads; ++thread) crowd[thread] = Newcomers(thread, 100, never);
  ASSERT_GE(crowd[0].size() + crowd[1].size(), 150u);
  // Each thread's players in turn, over and over until the time is up.
  const auto everyone = [&](int thread, const std::atomic<bool>& stop, const auto& ask) {
    for (int round = 0; !stop; ++round) {
      for (size_t n = 0; n < crowd[thread].size() && !stop; ++n) {
        ask(AddressOf(thread * 1000 + int(n) / 20), crowd[thread][n], round);
      }
    }
  };
  const Measured ordinary = WhileAttacking(2, [&](int thread, const std::atomic<bool>& stop) {
    everyone(thread, stop, [&](const std::string& address, const Account& player, int) {
      CallFrom(address, player, "GetFriendsStates", {});
    });
  });
  std::atomic<int> registered = 0;
  const Measured registering = WhileAttacking(2, [&](int thread, const std::atomic<bool>& stop) {
    everyone(thread, stop, [&](const std::string& address, const Account& player, int round) {
      const std::string id = "open" + std::to_string(round % kEvents);
      registered +=
          CallFrom(address, player, "RegisterEvent", {{"eventId", id}, {"gameVersion", "1.5"}})
              .status == 200;
    });
  });
  ExpectAnswered(ordinary);
  ExpectAnswered(registering);
  EXPECT_LE(registering.p99, ordinary.p99 + milliseconds(50));
  size_t listed = 0;
  for (const auto& players : crowd) {
    for (const Account& player : players) {
      const Json list = Stat(player, "RegisteredEvents");
      const std::set<std::string> distinct(list.begin(), list.end());
      EXPECT_EQ(distinct.size(), list.size()) << player.uid;
      listed += list.size();
    }
  }
  std::printf("%d registrations\n", registered.load());
  EXPECT_EQ(listed, size_t(registered.load()));
  EXPECT_GT(registered, 0);
}

// Two claims of one reward sent together, a season's and an event's, round after round: one of
// each pair is granted and the other told it was claimed, and the player is answered meanwhile as
// quickly as while two ordinary calls are sent together.
TEST_F(Crowd, TwoClaimsOfOneRewardInFlightGrantItOnce) {
  constexpr int kRounds = 20;
  const Account claimer = NewPlayer();
  Json track = Json::array();
  Json events = Json::array();
  for (int level = 1; level <= kRounds; ++level) {
    track.push_back({{"Level", level}, {"RewardId", "Coin"}, {"Amount", 10}});
    const std::string id = "ended" + std::to_string(level);
    events.push_back({{"EventId", id},
                      {"StartDate", {{"value", now_ - 3 * kDayMs}}},
                      {"EndDate", {{"value", now_ - kHourMs}}},
                      {"Rewards", {{{"GemsAmount", 5}}}}});
    Set("Leaderboards_V2/" + id + "/" + claimer.uid,
        {{"0", 100}, {"1", "Claimer"}, {"2", ""}, {".priority", -100}});
  }
  Set("GameData/SeasonPassesRewards", {{{"Id", "season"}, {"NormalRewards", track}}});
  Set("GameData/Events", events);
  Json registered = Json::array();
  for (const Json& event : events) registered.push_back(event["EventId"]);
  Set(claimer.Node() + "/ProfileStats/RegisteredEvents", registered);
  Set(claimer.Node() + "/MissionsStats/SeasonPass/Progress", common::SeasonLevelStart(kRounds));
  Set(claimer.Node() + "/ProfileStats/Coins", 0);
  Set(claimer.Node() + "/ProfileStats/Gems", 0);
  // Both threads ask at once, round after round until the time is up: for each reward, how
  // often it was granted, and how many answers were neither a grant nor a repeat.
  struct Race {
    Measured measured;
    std::array<std::array<int, kRounds>, 2> granted{};
    int odd = 0;
    int asked = 0;
  };
  using Ask = std::function<int(int thread, int reward)>;
  const auto together = [&](const std::array<Ask, 2>& asks) {
    std::barrier both(kThreads);
    std::mutex counted;
    Race race;
    race.measured = WhileAttacking(2, [&](int thread, const std::atomic<bool>& stop) {
      for (int round = 0;; ++round) {
        both.arrive_and_wait();
        if (stop) break;
        const int kind = round / kRounds % 2;
        const int status = asks[kind](thread, round % kRounds);
        const std::lock_guard lock(counted);
        race.granted[kind][round % kRounds] += status == 200;
        race.odd += status != 200 && status != 218;
        ++race.asked;
      }
      both.arrive_and_drop();
    });
    ExpectAnswered(race.measured);
    EXPECT_GE(race.asked, 4 * kRounds);
    return race;
  };
  const Ask ordinary = [&](int thread, int) {
    return CallFrom(AddressOf(thread), claimer, "GetFriendsStates", {}).status == 200 ? 218 : 0;
  };
  const Race control = together({ordinary, ordinary});
  const Race claims =
      together({[&](int thread, int reward) {
                  return CallFrom(AddressOf(thread), claimer, "ClaimSeasonPassReward",
                                  {{"rewardsParentIndex", "0"},
                                   {"rewardType", "Normal"},
                                   {"rewardIndex", std::to_string(reward)}})
                      .status;
                },
                [&](int thread, int reward) {
                  return CallFrom(AddressOf(thread), claimer, "ClaimEventReward",
                                  {{"eventId", "ended" + std::to_string(reward + 1)}})
                      .status;
                }});
  EXPECT_EQ(Stat(claimer, "Coins"), 10 * kRounds);
  EXPECT_EQ(Stat(claimer, "Gems"), 5 * kRounds);
  EXPECT_EQ(control.odd, 0);
  EXPECT_EQ(claims.odd, 0);
  for (int kind = 0; kind < 2; ++kind) {
    for (int reward = 0; reward < kRounds; ++reward) {
      EXPECT_EQ(claims.granted[kind][reward], 1) << kind << " " << reward;
    }
  }
  EXPECT_LE(claims.measured.p99, control.measured.p99 + milliseconds(50));
}

}  // namespace
}  // namespace server
