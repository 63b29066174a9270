// What one room's socket, sending as fast as it can, may cost the players of another room.

#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "server/net/rate_bound.h"
#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class ServerLoad : public ServerTest {
 protected:
  // A player alone in a room of their own.
  std::unique_ptr<RoomLine> Seated() { return SeatAlone(server_->Address(), NewPlayer()); }
  // One socket sends `line` as fast as it can while another room's player asks theirs.
  void FloodOnce(const std::string& line, size_t mostAnswer);
};

// A socket that sent its room a long chat line as fast as it could kept the server's one thread
// busy for as long as it went on, and the server relayed every line to the whole room. Pings and
// moves, which go from the wire to the room's thread without the server's, are held to the same
// bound there.
TEST_F(ServerLoad, ASocketThatFloodsItsRoomIsClosedAndOthersAreAnsweredInTime) {
  const struct {
    const char* what;
    wire::Frame frame;
    size_t mostAnswer;  // The bytes that one of them may bring back.
  } floods[] = {
      {"chat lines", RoomCall("sendInGameMessage", Json::array({std::string(8000, 'x')})), 8100},
      {"pings", {wire::FrameKind::Message, Json::array({"ping", Json::object()})}, 64},
      {"resyncs", RoomCall("requestResync"), 4096},
  };
  for (const auto& flood : floods) {
    SCOPED_TRACE(flood.what);
    FloodOnce(Masked(wire::Pack(flood.frame), true), flood.mostAnswer);
  }
}

void ServerLoad::FloodOnce(const std::string& line, size_t mostAnswer) {
  const auto flooder = Seated();
  const auto other = Seated();
  std::string burst;
  while (burst.size() < (256 << 10)) burst += line;

  // The other's round trips for `seconds`, one every 25 ms, from the quickest.
  const auto roundTrips = [&](int seconds) {
    std::vector<Clock::duration> waits;
    for (const auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
      const auto start = Clock::now();
      RoomAnswers(*other);
      waits.push_back(Clock::now() - start);
      std::this_thread::sleep_for(milliseconds(25));
    }
    std::ranges::sort(waits);
    return waits;
  };
  // Before the flood, for a bar that a busy machine raises only as far as it slows these.
  const std::vector<Clock::duration> quiet = roundTrips(1);

  const int wire = flooder->Descriptor();
  std::atomic<bool> closed = false;
  std::atomic<size_t> heard = 0;
  std::thread listening([&] {
    std::vector<char> bytes(1 << 16);
    for (ssize_t got; (got = recv(wire, bytes.data(), bytes.size(), 0)) > 0;) heard += got;
    closed = true;
  });
  std::atomic<size_t> sent = 0;
  std::thread flooding([&] {
    const auto end = Clock::now() + std::chrono::seconds(4);
    for (ssize_t put; !closed && Clock::now() < end; sent += put) {
      if ((put = send(wire, burst.data(), burst.size(), MSG_NOSIGNAL)) < 0) break;
    }
  });

  const std::vector<Clock::duration> waits = roundTrips(3);
  flooding.join();
  const bool cut = closed;
  shutdown(wire, SHUT_RDWR);
  listening.join();

  const auto slowest = waits[waits.size() * 99 / 100];
  const auto ordinary = quiet[quiet.size() * 99 / 100];
  std::printf(
      "%zu KB sent in floods, %zu KB relayed back; the other room's player waited %.1f ms "
      "at the 99th percentile of %zu asks\n",
      sent / 1024, heard / 1024, std::chrono::duration<double, std::milli>(slowest).count(),
      waits.size());
  EXPECT_TRUE(cut);
  EXPECT_GT(waits.size(), 50u);
  EXPECT_LT(std::chrono::duration_cast<milliseconds>(slowest),
            WaitBar(std::chrono::duration_cast<milliseconds>(ordinary)));
  // What came back to its sender answered at most the few that the bound lets by.
  EXPECT_LT(heard, 400 * mostAnswer);
}

// Messages sent at a steady pace over ten seconds, then at once.
TEST(ServerLoadBound, LetsASteadyClientByAndStopsOneThatFloods) {
  const struct {
    double perSecond;
    int messages;
    int taken, dropped;
    bool closed;
  } cases[] = {
      {50, 500, 500, 0, false},     // At the bound.
      {1e9, 300, 200, 100, false},  // A burst past what it holds.
      {100, 1000, 400, 400, true},  // Twice the bound, for long enough.
  };
  for (const auto& c : cases) {
    RateBound bound(50, 200);
    RateBound::Clock::time_point now = RateBound::Clock::now();
    int taken = 0, dropped = 0;
    bool closed = false;
    for (int message = 0; message < c.messages && !closed; ++message) {
      now += std::chrono::duration_cast<RateBound::Clock::duration>(
          std::chrono::duration<double>(1 / c.perSecond));
      const RateBound::Verdict verdict = bound.Admit(now);
      taken += verdict == RateBound::Verdict::Take;
      dropped += verdict == RateBound::Verdict::Drop;
      closed = verdict == RateBound::Verdict::Close;
    }
    EXPECT_NEAR(taken, c.taken, 1) << c.perSecond;
    EXPECT_NEAR(dropped, c.dropped, 1) << c.perSecond;
    EXPECT_EQ(closed, c.closed) << c.perSecond;
  }
  // A server whose clock a test steps, or runs faster, hears its clients as often in its time.
  RateBound bound(50, 200, 0);
  const auto now = RateBound::Clock::now();
  int taken = 0;
  for (int message = 1; message <= 1000; ++message) {
    taken += bound.Admit(now, message * 0.05) == RateBound::Verdict::Take;
  }
  EXPECT_EQ(taken, 1000);

  // One that never closes runs into no debt: past a flood, it lets the steady rate by at once.
  RateBound players(50, 200, 0, /*closes=*/false);
  for (int message = 0; message < 10'000; ++message) players.Admit(now);
  taken = 0;
  for (int message = 1; message <= 50; ++message) {
    taken +=
        players.Admit(now + std::chrono::milliseconds(20 * message)) == RateBound::Verdict::Take;
  }
  EXPECT_NEAR(taken, 50, 1);
}

}  // namespace
}  // namespace server
