// What one client's requests, and what they left on disk, may cost everyone else.

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <thread>

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/sql.h"
#include "server/base/text.h"
#include "server/net/request_log.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class Load : public ServerTest {
 protected:
  // The 99th percentile of how long `ask` takes, asked every 10 ms while `busy` holds.
  template <class Ask>
  // The `share`th hundredth of another client's waits while `busy` holds.
  milliseconds Latency(const std::atomic<bool>& busy, Ask ask, int share = 99) {
    std::vector<Clock::duration> times;
    while (busy && times.size() < 400) {
      const auto start = Clock::now();
      ask();
      times.push_back(Clock::now() - start);
      std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_GT(times.size(), 20u);
    std::sort(times.begin(), times.end());
    return std::chrono::duration_cast<milliseconds>(times[times.size() * share / 100]);
  }
};

// A 7 MB body of 400,000 keys, which needs no token, kept everyone waiting for over a minute.
// Another player waits within the bar, raised only as far as the same bytes of one text do.
TEST_F(Load, ABodyOfManyKeysIsRefusedWithoutHoldingUpOthers) {
  const std::string keys = ManyKeys(400'000);
  const auto waitWhileSending = [&](const std::string& attack) {
    std::atomic<bool> busy = true;
    std::atomic<int> refused = 0;
    std::thread flood([&] {
      for (int sent = 0; sent < 30; ++sent) {
        refused += Http("POST", "/auth/guest", attack).status == kTooLarge;
      }
      busy = false;
    });
    const milliseconds slowest = Latency(busy, [&] { Http("GET", "/connectivity"); });
    flood.join();
    EXPECT_EQ(refused, 30);
    return slowest;
  };
  const milliseconds text = waitWhileSending('"' + std::string(keys.size() - 2, 'x') + '"');
  const milliseconds many = waitWhileSending(keys);
  std::printf("another player waited %lld ms while one text came, %lld ms while many keys did\n",
              static_cast<long long>(text.count()), static_cast<long long>(many.count()));
  EXPECT_LT(many, WaitBar(text));
}

// One 888 KB frame of 90,000 keys stopped everyone for 13 s.
TEST_F(Load, AFrameOfManyKeysIsRefusedAndTheSocketGoesOn) {
  const Account me = NewPlayer();
  const auto socket = Connect(me);
  const std::string frame =
      R"({"id": 1, "op": "set", "path": ")" + me.Node() + R"(/Bag", "data": )" + ManyKeys(90'000);
  ASSERT_LT(frame.size(), 1u << 20);
  const auto start = Clock::now();
  socket->SendText(frame + "}");
  EXPECT_EQ(socket->NextEvent()["status"], kTooLarge);
  EXPECT_LT(Clock::now() - start, milliseconds(500) * kSanitisedSlowdown);
  EXPECT_EQ(socket->Ask({{"op", "get"}, {"path", me.Node() + "/Bag"}})["data"], nullptr);
}

// A data folder that an older server had filled so took minutes to open.
TEST_F(Load, AJournalOfLargeObjectsOpensQuickly) {
  const Account me = NewPlayer();
  server_.reset();
  {
    Sql sql(DataFolder() / "server.sqlite");
    for (int write = 0; write < 5; ++write) {
      sql.Run("INSERT INTO journal (path, value) VALUES (?, ?)",
              {me.Node() + "/Bag" + std::to_string(write), ManyKeys(90'000)});
    }
  }
  const auto start = Clock::now();
  Restart();
  EXPECT_LT(Clock::now() - start, TimeLimit(2));
  EXPECT_EQ(Get(me.Node() + "/Bag4/k89999"), 0);
}

// Each upload of a 12-megapixel photo kept everyone waiting while its thumbnail was made.
TEST_F(Load, AFloodOfLargePicturesDoesNotHoldUpOthers) {
  const Account me = Guest();
  const std::string photo = Jpeg(4000, 3000);
  const Fields bearer = {{"Authorization", "Bearer " + me.token}};
  std::atomic<bool> busy = true;
  int sent = 0;
  int answered = 0;
  // For 2 s, and on a crowded machine until the other player has waited often enough to tell.
  constexpr int kFewestWaits = 40;
  std::atomic<int> waited = 0;
  std::thread flood([&] {
    const auto start = Clock::now();
    for (; Clock::now() < start + std::chrono::seconds(2) ||
           (waited < kFewestWaits && Clock::now() < start + std::chrono::seconds(30));
         ++sent) {
      const int status = Http("PUT", "/storage/Thumbs/" + me.uid + ".jpg", photo, bearer).status;
      answered += status == 200 || status == kUnavailable;
    }
    busy = false;
  });
  // Decoding a photo takes a core of its own, so on a machine that runs many tests at once the
  // slowest waits follow the machine's load; a thumbnail made on the server's thread stalled most
  // of them, so the middle wait tells.
  const milliseconds slowest = Latency(
      busy,
      [&] {
        Http("GET", "/connectivity");
        ++waited;
      },
      50);
  flood.join();
  EXPECT_EQ(answered, sent);
  // The bar is raised only as far as the same waits while a core of the machine is kept busy.
  std::atomic<bool> spinning = true;
  std::thread spinner([&] {
    for (const auto end = Clock::now() + std::chrono::seconds(2); Clock::now() < end;) {
    }
    spinning = false;
  });
  const milliseconds ordinary = Latency(spinning, [&] { Http("GET", "/connectivity"); }, 50);
  spinner.join();
  std::printf("another player waited %lld ms while photos came, %lld ms while a core spun\n",
              static_cast<long long>(slowest.count()), static_cast<long long>(ordinary.count()));
  EXPECT_LT(slowest, WaitBar(ordinary));
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  const std::string thumbnail = "/storage/Thumbs/thumbs/thumb%40256_" + me.uid + ".jpg";
  while (Http("GET", thumbnail, "", bearer).status == kNotFound && Clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(50));
  }
  EXPECT_EQ(Http("GET", thumbnail, "", bearer).status, 200);
}

// An HTTP/1.0 client that asks to keep the connection is told that it is kept.
TEST_F(Load, AnOldClientThatKeepsTheConnectionIsAnswered) {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  const std::string address = server_->Address();
  socket.connect(
      {asio::ip::make_address("127.0.0.1"),
       static_cast<asio::ip::port_type>(std::stoi(address.substr(address.rfind(':') + 1)))});
  const timeval patience{5, 0};
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string inbox;
  for (int request = 0; request < 2; ++request) {
    asio::write(
        socket,
        asio::buffer(std::string("GET /connectivity HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n")));
    const size_t end = asio::read_until(socket, asio::dynamic_buffer(inbox), "\r\n\r\n");
    const std::string head = LowerCase(inbox.substr(0, end));
    inbox.erase(0, end);
    EXPECT_TRUE(head.starts_with("http/1.0 204")) << head;
    EXPECT_NE(head.find("connection: keep-alive"), head.npos) << head;
  }
}

TEST(Logs, MoveAsideBeforeTheyPassTheirBound) {
  const auto folder = std::filesystem::temp_directory_path() / ("pelmora-logs-" + RandomHex(6));
  std::filesystem::create_directories(folder);
  RequestLog log(folder / "requests.log", [] { return 0; }, 1000);
  for (int line = 0; line < 100; ++line) {
    log.Add("GET", "/db/x.json", 200);
    AppendLine(folder / "reports.jsonl", std::string(99, 'r'), 1000);
  }
  for (const char* name : {"requests.log", "reports.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(folder / name), 1000u) << name;
    EXPECT_GT(std::filesystem::file_size(folder / (std::string(name) + ".1")), 900u) << name;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
