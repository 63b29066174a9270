// What a crowd that listens to the friendly lobby, while friendly rooms open and close, may cost
// a player at a table elsewhere, against what the same player waits on a quiet server.

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "server/net/fetch.h"
#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kListeners = 200;
constexpr int kOpeners = 4;
constexpr int kSeconds = 3;

class LobbyListeners : public ServerTest {
 protected:
  // A guest from one of a few loopback addresses, twenty to each; the date moves on between
  // them, as it would for so many sign-ups, so that the bound on them all lets each by.
  Account Newcomer(int n) {
    now_ += kSecondMs;
    const std::string address = "127.0." + std::to_string(20 + n / 20) + ".1";
    const std::optional<Account> guest = GuestFrom(address);
    if (!guest) throw std::runtime_error("a guest was refused");
    return *guest;
  }

  std::unique_ptr<RoomLine> Enter(const std::string& target, const Json& request,
                                  const Account& account) {
    const Response reply = Fetch(server_->Address(), "POST", target, request.dump(),
                                 {{"Authorization", "Bearer " + account.token}});
    if (reply.status != 200) throw std::runtime_error(target + ": " + reply.body);
    auto line = std::make_unique<RoomLine>(server_->Address(), Json::parse(reply.body)["ticket"]);
    const std::optional<wire::Frame> welcome = line->Next();
    if (!welcome || welcome->kind != wire::FrameKind::Welcome) {
      throw std::runtime_error(target + ": no welcome");
    }
    return line;
  }

  // The 99th percentile of the player's round trips to their room, asked every 25 ms, below the
  // bound on a socket's messages.
  milliseconds RoundTrips(RoomLine& room) {
    std::vector<Clock::duration> times;
    for (const auto end = Clock::now() + std::chrono::seconds(kSeconds); Clock::now() < end;) {
      const auto start = Clock::now();
      EXPECT_TRUE(RoomAnswers(room));
      times.push_back(Clock::now() - start);
      std::this_thread::sleep_for(milliseconds(25));
    }
    EXPECT_GT(times.size(), 50u);
    std::ranges::sort(times);
    return std::chrono::duration_cast<milliseconds>(times[times.size() * 99 / 100]);
  }
};

TEST_F(LobbyListeners, ACrowdInTheLobbyWhileRoomsComeAndGoCostsAnotherPlayerLittle) {
  std::vector<Account> crowd;
  for (int n = 0; n < kListeners + kOpeners; ++n) crowd.push_back(Newcomer(n));
  const auto room = SeatAlone(server_->Address(), NewPlayer());
  const milliseconds quiet = RoundTrips(*room);

  std::vector<std::unique_ptr<RoomLine>> listeners;
  for (int n = 0; n < kListeners; ++n) {
    listeners.push_back(Enter("/rooms/joinOrCreate", {{"name", "lobby"}}, crowd[n]));
  }
  const std::vector<Account> openers(crowd.begin() + kListeners, crowd.end());

  std::atomic<bool> stop = false;

  // One thread drains every listener's socket as it fills, so that the crowd costs this process
  // little of the machine that the server shares with it.
  std::vector<size_t> heard(kListeners);
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    std::vector<pollfd> wires;
    for (auto& listener : listeners) wires.push_back({listener->Descriptor(), POLLIN, 0});
    std::vector<char> bytes(1 << 16);
    while (!stop) {
      if (poll(wires.data(), wires.size(), 100) <= 0) continue;
      for (std::size_t n = 0; n < wires.size(); ++n) {
        if (!(wires[n].revents & POLLIN)) continue;
        const ssize_t got = recv(wires[n].fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got > 0) heard[n] += got;
      }
    }
  });
  std::atomic<int> opened = 0;
  for (int n = 0; n < kOpeners; ++n) {
    threads.emplace_back([&, n] {
      // Each opener opens a room, takes its seat and leaves it, about twenty times a second.
      for (int round = 0; !stop && round < 20 * (kSeconds + 2); ++round) {
        const std::string id = std::to_string(100000 + n * 1000 + round);
        const Json options = {{"logic", "pelmora"},
                              {"LobbyType", 0},
                              {"IsComplexMode", false},
                              {"IsPublic", true},
                              {"OnlineVersion", "3.28.6"},
                              {"Creator", "Nour"},
                              {"roomId", id}};
        try {
          const auto line =
              Enter("/rooms/create", {{"name", "PelmoraRoom"}, {"options", options}}, openers[n]);
          ++opened;
          std::this_thread::sleep_for(milliseconds(25));
          line->Send({wire::FrameKind::Leave, Json::array()});
        } catch (const std::exception& error) {
          ADD_FAILURE() << error.what();
          return;
        }
        std::this_thread::sleep_for(milliseconds(25));
      }
    });
  }
  std::this_thread::sleep_for(milliseconds(500));
  const Contention contention;
  const milliseconds crowded = RoundTrips(*room);
  const double crowding = contention.Factor();
  stop = true;
  for (std::thread& thread : threads) thread.join();

  std::printf(
      "the player's p99: %lld ms on a quiet server, %lld ms with %d lobby listeners while %d "
      "rooms opened and closed (work took %.1f times its processor time)\n",
      static_cast<long long>(quiet.count()), static_cast<long long>(crowded.count()), kListeners,
      opened.load(), crowding);
  EXPECT_GT(opened, 50);
  // Every listener heard the rooms come and go, in a few notices each.
  EXPECT_TRUE(std::ranges::all_of(heard, [](size_t got) { return got > 1000; }));
  // The allowance grows only as far as a crowded machine stretched every piece of work meanwhile.
  EXPECT_LT(crowded.count(), quiet.count() + 25.0 * kSanitisedSlowdown * crowding);
}

}  // namespace
}  // namespace server
