// What many sockets, many listeners and many idle connections may cost another player.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "server/net/turns.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Database sockets that a test drives by their raw descriptors, so that one thread can flood
// a hundred of them while another throws away what comes back.
class Flood {
 public:
  explicit Flood(const std::string& address)
      : port_(std::stoi(address.substr(address.rfind(':') + 1))) {}

  ~Flood() { Stop(); }

  // Opens a socket that is signed in with `token` and returns its place.
  size_t Open(const std::string& token) {
    auto& stream = streams_.emplace_back(
        std::make_unique<boost::beast::websocket::stream<asio::ip::tcp::socket, false>>(io_));
    stream->next_layer().connect(
        {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port_)});
    stream->handshake("localhost", "/socket");
    stream->write(asio::buffer(Json{{"op", "auth"}, {"token", token}, {"id", 0}}.dump()));
    boost::beast::flat_buffer reply;
    stream->read(reply);
    return streams_.size() - 1;
  }

  // Sends each socket's `message(n)`, the first `burst` of them at once and then at `perSecond`,
  // all sockets together, until `Stop`.
  void Start(int burst, double perSecond,
             std::function<std::string(size_t socket, int n)> message) {
    Drain();
    sending_ = std::thread([this, burst, perSecond, message] {
      const auto step = std::chrono::duration<double>(1 / perSecond);
      auto next = Clock::now();
      for (int n = 0; running_; ++n) {
        for (size_t socket = 0; socket < streams_.size(); ++socket) {
          const std::string frame = Masked(message(socket, n), false);
          if (send(Descriptor(socket), frame.data(), frame.size(), MSG_NOSIGNAL) > 0) ++sent_;
        }
        if (n < burst) continue;
        next += std::chrono::duration_cast<Clock::duration>(step);
        std::this_thread::sleep_until(next);
      }
    });
  }

  // Once every socket is open.
  void Send(size_t socket, const std::string& message) {
    Drain();
    const std::string frame = Masked(message, false);
    send(Descriptor(socket), frame.data(), frame.size(), MSG_NOSIGNAL);
  }

  void Stop() {
    running_ = false;
    if (sending_.joinable()) sending_.join();
    if (draining_.joinable()) draining_.join();
  }

  size_t Sent() const { return sent_; }
  size_t Heard() const { return heard_; }
  void AwaitHeard(size_t bytes) {
    for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
      if (heard_ >= bytes) return;
      std::this_thread::sleep_for(milliseconds(10));
    }
  }

 private:
  int Descriptor(size_t socket) { return streams_[socket]->next_layer().native_handle(); }

  void Drain() {
    if (!draining_.joinable()) draining_ = std::thread([this] { Throw(); });
  }

  // Throws away what comes back.
  void Throw() {
    std::vector<pollfd> wires;
    for (size_t socket = 0; socket < streams_.size(); ++socket)
      wires.push_back({Descriptor(socket), POLLIN, 0});
    std::vector<char> bytes(1 << 16);
    while (running_) {
      if (poll(wires.data(), wires.size(), 20) <= 0) continue;
      for (pollfd& wire : wires) {
        if (!(wire.revents & POLLIN)) continue;
        const ssize_t got = recv(wire.fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got > 0) heard_ += got;
        if (got == 0) wire.fd = -1;
      }
    }
  }

  int port_;
  asio::io_context io_;
  std::vector<std::unique_ptr<boost::beast::websocket::stream<asio::ip::tcp::socket, false>>>
      streams_;
  std::atomic<bool> running_ = true;
  std::atomic<size_t> sent_ = 0, heard_ = 0;
  std::thread sending_, draining_;
};

// A payer whose work has lately cost the thread less goes ahead of a busy one's waiting work.
TEST(Turns, TakeTheQuietPayerFirst) {
  asio::io_context io;
  net::Turns turns(io);
  std::vector<std::string> ran;
  const auto busyWork = [&ran] {
    ran.push_back("busy");
    const auto end = Clock::now() + milliseconds(2);
    while (Clock::now() < end) {
    }
  };
  for (int work = 0; work < 10; ++work) turns.Wait("busy", busyWork);
  io.run_one();
  io.run_one();
  turns.Wait("quiet", [&ran] { ran.push_back("quiet"); });
  turns.Wait("busy", busyWork);
  io.run();
  ASSERT_EQ(ran.size(), 12u);
  EXPECT_EQ(ran[2], "quiet") << "after the two that had begun";
  // Among payers who have cost nothing, the first to come goes first.
  turns.Wait("a", [&ran] { ran.push_back("a"); });
  turns.Wait("b", [&ran] { ran.push_back("b"); });
  io.restart();
  io.run();
  EXPECT_EQ(ran.back(), "b");
}

// Another player's message reaches the server's thread as a handler, while a busy payer's turn
// runs: it goes next, not after the busy payer's next turn too.
TEST(Turns, WhatCameDuringATurnGoesBeforeTheBusyPayersNext) {
  asio::io_context io;
  net::Turns turns(io);
  std::vector<std::string> ran;
  bool handedOver = false;
  const auto busyWork = [&] {
    ran.push_back("busy");
    if (!std::exchange(handedOver, true)) {
      asio::post(io, [&] { turns.Wait("quiet", [&ran] { ran.push_back("quiet"); }); });
    }
    // Longer than the turns that go on at once.
    const auto end = Clock::now() + milliseconds(2);
    while (Clock::now() < end) {
    }
  };
  for (int work = 0; work < 4; ++work) turns.Wait("busy", busyWork);
  io.run();
  EXPECT_EQ(ran, (std::vector<std::string>{"busy", "quiet", "busy", "busy", "busy"}));
}

// Work that throws ends its turn, and the turns after it still come.
TEST(Turns, GoOnAfterWorkThatThrows) {
  asio::io_context io;
  net::Turns turns(io);
  int ran = 0;
  turns.Wait("a", [] { throw std::runtime_error("broken"); });
  turns.Wait("b", [&ran] { ++ran; });
  EXPECT_THROW(io.run(), std::runtime_error);
  io.restart();
  io.run();
  EXPECT_EQ(ran, 1);
}

class ConnectionFlood : public ServerTest {
 protected:
  // Another player's round trips while a flood runs: a write over their socket and then a read
  // over REST, one pair due every 40 ms for `seconds`, as often as a busy
  // player's client asks. A pair's wait counts from when it was due,
  // so that a stall weighs as much as the pairs it held up; those still due a few seconds after
  // the end count as waiting until then. Returns the 99th percentile, and checks that every write
  // they were told of is kept.
  double OtherPlayersWait(double seconds) {
    const Account other = NewPlayer();
    const auto socket = Connect(other);
    std::vector<Clock::duration> waits;
    int stored = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    auto due = Clock::now();
    for (; due < end && Clock::now() < end + std::chrono::seconds(3); due += milliseconds(40)) {
      std::this_thread::sleep_until(due);
      Json reply;
      try {
        reply = socket->Ask(
            {{"op", "set"}, {"path", other.Node() + "/PlayerInfo/Notes"}, {"data", stored + 1}});
      } catch (const std::logic_error& silent) {
        ADD_FAILURE() << silent.what();
        break;
      }
      if (reply["ok"] == true) ++stored;
      EXPECT_EQ(Http("GET", "/db/" + other.Node() + "/PlayerInfo.json?auth=" + other.token).status,
                200);
      waits.push_back(Clock::now() - due);
    }
    for (; due < end; due += milliseconds(40)) waits.push_back(Clock::now() - due);
    EXPECT_EQ(Get(other.Node() + "/PlayerInfo/Notes"), stored);
    EXPECT_GT(stored, 10);
    std::ranges::sort(waits);
    return Ms(waits[waits.size() * 99 / 100]);
  }
};

// A hundred sockets that each wrote as fast as their bound lets them kept another player waiting
// 231 ms at the 99th percentile, and twenty of them 47 ms: the server took every socket's messages
// in the order they came. Another player waits within the bar while a hundred flood, a bar that
// is raised only where ten sockets of the same run already wait longer on a busy machine; the
// least of two tries of each, which a busy machine's pauses leave alone.
TEST_F(ConnectionFlood, ManySocketsThatWriteLeaveAnotherPlayerAnswered) {
  const auto waitWhileFlooding = [&](int sockets) {
    const Account flooder = NewPlayer();
    Flood flood(server_->Address());
    Set(flooder.Node() + "/Bag", Json::parse(ManyKeys(2'000)));
    for (int socket = 0; socket < sockets; ++socket) flood.Open(flooder.token);
    // As much as the bound on each socket lets by: a burst, then a steady stream of reads and
    // writes.
    flood.Start(150, 45, [&](size_t socket, int n) {
      if (n % 2) return Json{{"id", n}, {"op", "get"}, {"path", flooder.Node() + "/Bag"}}.dump();
      return Json{{"id", n},
                  {"op", "set"},
                  {"path", flooder.Node() + "/PlayerInfo/Notes/s" + std::to_string(socket)},
                  {"data", n}}
          .dump();
    });
    const double wait = OtherPlayersWait(3);
    flood.Stop();
    std::printf(
        "%d sockets sent %zu writes; another player waited %.1f ms at the 99th percentile\n",
        sockets, flood.Sent(), wait);
    return wait;
  };
  double few = 1e9, many = 1e9;
  for (int attempt = 0; attempt < 2; ++attempt) {
    few = std::min(few, waitWhileFlooding(10));
    many = std::min(many, waitWhileFlooding(100));
  }
  EXPECT_LT(many, WaitBar(few));
}

// One socket that held 100 listeners on its owner's node of 19,000 members made each small write
// cost 0.6 s of the server's time, which sent every listener the whole node again. Another player
// waits about as long as while the same listeners hear as many bytes of a node that holds one text.
// And the listens after the first cost the server's thread little: each one wrote the whole node
// out again, which held another player up for 2 ms a listen while they came.
TEST_F(ConnectionFlood, ManyListenersOnALargeNodeLeaveAnotherPlayerAnswered) {
  struct Costs {
    double wait, first, others;
  };
  const auto whileFollowing = [&](const std::string& name, const Json& bag) {
    const Account owner = NewPlayer();
    Set(owner.Node() + "/PlayerInfo/Bag", bag);
    Flood flood(server_->Address());
    flood.Open(owner.token);
    // The server's thread's time for the listens up to `id`, from the one after `from`.
    const auto listen = [&](int from, int id) {
      const double before = ThreadMilliseconds("pelmora-server");
      while (from < id)
        flood.Send(
            0,
            Json{{"id", ++from}, {"op", "listen"}, {"path", owner.Node() + "/PlayerInfo"}}.dump());
      flood.AwaitHeard(id * bag.dump().size());
      return ThreadMilliseconds("pelmora-server") - before;
    };
    const double first = listen(0, 1), others = listen(1, 100);
    flood.Start(0, 2, [&](size_t, int n) {
      return Json{{"id", 1000 + n},
                  {"op", "set"},
                  {"path", owner.Node() + "/PlayerInfo/Count"},
                  {"data", n + 1}}
          .dump();
    });
    const double wait = OtherPlayersWait(4);
    flood.Stop();
    std::printf(
        "100 listeners on %s: %zu messages; %zu MB sent back; the first listen took the server's "
        "thread %.1f ms, the 99 others %.1f ms; another player waited %.1f ms at the 99th "
        "percentile\n",
        name.c_str(), flood.Sent(), flood.Heard() >> 20, first, others, wait);
    return Costs{wait, first, others};
  };
  const Json members = Json::parse(ManyKeys(19'000));
  const Costs text = whileFollowing("one text", std::string(members.dump().size(), 'x'));
  const Costs many = whileFollowing("19,000 members", members);
  EXPECT_LT(many.wait, WaitBar(text.wait));
  EXPECT_LT(many.others, 10 * many.first + 10 * kSanitisedSlowdown);
}

// A raw connection from an address of the loopback network of one's choosing.
class Line {
 public:
  Line(const std::string& address, const char* from) : wire_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(wire_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    Connect(address);
  }
  // One that is connected later, as `Connect` is called.
  Line() : wire_(socket(AF_INET, SOCK_STREAM, 0)) {}
  ~Line() { close(wire_); }

  void Connect(const std::string& address) {
    sockaddr_in server{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    EXPECT_EQ(connect(wire_, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
  }

  void Send(const std::string& bytes) { send(wire_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // Whether the server has ended it; what it sent meanwhile is thrown away.
  bool Ended(int patienceMs = 0) {
    pollfd readable{wire_, POLLIN, 0};
    char bytes[4096];
    while (poll(&readable, 1, patienceMs) > 0) {
      const ssize_t got = recv(wire_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (got <= 0) return true;
      received_.append(bytes, got);
    }
    return false;
  }

  const std::string& Received() const { return received_; }

 private:
  int wire_;
  std::string received_;
};

class IdleConnections : public ServerTest {
 protected:
  // Ten times as fast, so that waiting for a request takes 1.5 s.
  IdleConnections() {
    speed_ = 10;
    Restart();
  }

  // How many have ended, once all of them have or the patience is spent.
  static int CountEnded(std::vector<std::unique_ptr<Line>>& lines, int patienceMs = 0) {
    std::vector<bool> ended(lines.size());
    const auto end = Clock::now() + milliseconds(patienceMs);
    do {
      for (size_t line = 0; line < lines.size(); ++line)
        ended[line] = ended[line] || lines[line]->Ended();
      if (std::ranges::count(ended, true) == std::ssize(lines)) break;
      std::this_thread::sleep_for(milliseconds(20));
    } while (Clock::now() < end);
    return std::ranges::count(ended, true);
  }
};

// Three thousand connections that sent nothing stayed open, as did one that sent half a request:
// at 1,024 descriptors, 1,100 of them locked every player out.
TEST_F(IdleConnections, AreBoundedPerAddressAndClosedWhileLiveStreamsStay) {
  const Account me = NewPlayer();
  StreamClient stream(server_->Address(), "/db/" + me.Node() + "/PlayerInfo.json?auth=" + me.token);
  EXPECT_EQ(stream.NextEvent()["event"], "put");
  const auto socket = Connect(me);

  std::vector<std::unique_ptr<Line>> idle;
  for (int line = 0; line < 300; ++line)
    idle.push_back(std::make_unique<Line>(server_->Address(), "127.0.0.2"));
  Line halfSent(server_->Address(), "127.0.0.3");
  halfSent.Send("GET /connectivity HTTP/1.1\r\nHost: pelmora\r\n");
  Line keptAlive(server_->Address(), "127.0.0.3");
  keptAlive.Send("GET /connectivity HTTP/1.1\r\n\r\n");
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_EQ(CountEnded(idle), 300 - 256) << "beyond the bound of one address";
  EXPECT_FALSE(halfSent.Ended());
  EXPECT_EQ(Http("GET", "/connectivity").status, 204);

  std::this_thread::sleep_for(milliseconds(1500));
  EXPECT_EQ(CountEnded(idle, 1000), 300);
  EXPECT_TRUE(halfSent.Ended(1000));
  EXPECT_TRUE(keptAlive.Ended(1000));
  EXPECT_TRUE(keptAlive.Received().starts_with("HTTP/1.1 204")) << keptAlive.Received();
  // The stream and the socket live on, with their keep-alives.
  EXPECT_EQ(stream.NextEvent()["event"], "keep-alive");
  Set(me.Node() + "/PlayerInfo/Notes", 1);
  EXPECT_EQ(stream.NextEvent()["data"]["data"], 1);
  EXPECT_EQ(socket->Ask({{"op", "get"}, {"path", me.Node() + "/PlayerInfo/Notes"}})["data"], 1);
}

// At 1,024 descriptors, 1,100 connections that sent nothing, from a few addresses, locked every
// player out: the server accepted until it had no descriptor left.
TEST_F(IdleConnections, AFullProcessMakesRoomForANewPlayer) {
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  rlimit low = before;
  low.rlim_cur = 1024;
  setrlimit(RLIMIT_NOFILE, &low);
  Restart();
  const std::string address = server_->Address();
  int opened[2];
  ASSERT_EQ(pipe(opened), 0);
  // Another process holds the idle ones, as another machine would.
  struct Idler {
    ~Idler() {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    pid_t pid;
  } idler{fork()};
  if (idler.pid == 0) {
    setrlimit(RLIMIT_NOFILE, &before);
    for (int line = 0; line < 1100; ++line) {
      char from[16] = "127.0.0.2";
      from[8] = static_cast<char>('2' + line % 5);
      new Line(address, from);  // Held until the process is killed.
    }
    write(opened[1], "x", 1);
    pause();
    _exit(0);
  }
  char done;
  EXPECT_EQ(read(opened[0], &done, 1), 1);
  close(opened[0]);
  close(opened[1]);
  std::this_thread::sleep_for(milliseconds(200));
  const auto start = Clock::now();
  int status = 0;
  try {
    status = Http("GET", "/connectivity").status;
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  const auto wait = Clock::now() - start;
  setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_EQ(status, 204);
  EXPECT_LT(wait, milliseconds(500));
}

double CpuSeconds() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(used.ru_utime) + seconds(used.ru_stime);
}

// Out of descriptors, the server tried to accept the waiting connection again at once, and so spun
// at a whole core for as long as it lasted.
TEST_F(IdleConnections, OutOfDescriptorsTheServerWaitsAndThenAnswers) {
  Line waiting;
  // Asked before the descriptors run out: the undefined-behaviour checker, which looks at the
  // fixture's type, cannot open what it needs once none are left.
  const std::string address = server_->Address();
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  const int free = dup(0);
  close(free);
  rlimit low = before;
  low.rlim_cur = free + 16;
  setrlimit(RLIMIT_NOFILE, &low);
  std::vector<int> filler;
  for (int taken; (taken = dup(0)) >= 0;) filler.push_back(taken);

  waiting.Connect(address);
  waiting.Send("GET /connectivity HTTP/1.1\r\n\r\n");
  const double start = CpuSeconds();
  std::this_thread::sleep_for(milliseconds(1000));
  const double spent = CpuSeconds() - start;
  for (const int taken : filler) close(taken);
  setrlimit(RLIMIT_NOFILE, &before);

  std::printf("out of descriptors for a second, the process used %.2f s of a core\n", spent);
  EXPECT_LT(spent, 0.2);
  waiting.Ended(2000);
  EXPECT_TRUE(waiting.Received().starts_with("HTTP/1.1 204")) << waiting.Received();
}

// Database sockets from addresses of their own, that nobody signs in on, each opened by hand.
class GuestSockets {
 public:
  GuestSockets(const std::string& address, int count, int firstAddress) {
    sockaddr_in server{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    for (int n = 0; n < count; ++n) {
      const int wire = socket(AF_INET, SOCK_STREAM, 0);
      const std::string from = "127.0." + std::to_string(1 + (firstAddress + n) / 250) + "." +
                               std::to_string(1 + (firstAddress + n) % 250);
      sockaddr_in local{.sin_family = AF_INET};
      inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      bind(wire, reinterpret_cast<sockaddr*>(&local), sizeof local);
      EXPECT_EQ(connect(wire, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
      const std::string upgrade =
          "GET /socket HTTP/1.1\r\nHost: pelmora\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
      send(wire, upgrade.data(), upgrade.size(), MSG_NOSIGNAL);
      // The handshake's answer ends with an empty line.
      std::string answer;
      char byte;
      while (!answer.ends_with("\r\n\r\n") && recv(wire, &byte, 1, 0) == 1) answer += byte;
      EXPECT_TRUE(answer.starts_with("HTTP/1.1 101")) << answer;
      wires_.push_back(wire);
    }
  }
  ~GuestSockets() {
    for (const int wire : wires_) close(wire);
  }

  void Send(size_t socket, const std::string& message) {
    const std::string frame = Masked(message, false);
    send(wires_[socket], frame.data(), frame.size(), MSG_NOSIGNAL);
  }

  // Each sends `message` as fast as the socket takes it, for `seconds`, while what comes back is
  // thrown away. Returns how many were sent.
  size_t Flood(const std::string& message, double seconds) {
    const std::string frame = Masked(message, false);
    size_t sent = 0;
    std::vector<char> bytes(1 << 16);
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds);
         Clock::now() < end;) {
      for (const int wire : wires_) {
        for (int burst = 0; burst < 20; ++burst) {
          if (send(wire, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) <= 0) break;
          ++sent;
        }
        while (recv(wire, bytes.data(), bytes.size(), MSG_DONTWAIT) > 0) {
        }
      }
    }
    return sent;
  }

  // Reads what comes for `seconds`, answering each ping with a pong as a live peer's socket does.
  // Returns how many it answered, or -1 if the server ended the socket.
  int AnswerPings(size_t socket, double seconds) {
    const auto byte = [](char c) { return static_cast<size_t>(static_cast<unsigned char>(c)); };
    std::string unread;
    char bytes[4096];
    int answered = 0;
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds);
         Clock::now() < end;) {
      pollfd wanted{.fd = wires_[socket], .events = POLLIN};
      if (poll(&wanted, 1, 20) <= 0) continue;
      const ssize_t got = recv(wires_[socket], bytes, sizeof bytes, 0);
      if (got <= 0) return -1;
      unread.append(bytes, got);
      // Whole frames, unmasked as a server sends them.
      while (unread.size() >= 2) {
        size_t length = byte(unread[1]) & 0x7f, head = 2;
        if (length == 126) {
          if (unread.size() < 4) break;
          length = byte(unread[2]) << 8 | byte(unread[3]);
          head = 4;
        } else if (length == 127) {
          if (unread.size() < 10) break;
          length = 0;
          for (int at = 2; at < 10; ++at) length = length << 8 | byte(unread[at]);
          head = 10;
        }
        if (unread.size() < head + length) break;
        if ((byte(unread[0]) & 0x0f) == 0x9) {
          constexpr char kPong[] = {'\x8a', '\x80', 0, 0, 0, 0};  // Empty, with a mask of zeros.
          send(wires_[socket], kPong, sizeof kPong, MSG_NOSIGNAL);
          ++answered;
        }
        unread.erase(0, head + length);
      }
    }
    return answered;
  }

  // How many the server has ended, once it has ended all or the patience is spent.
  int Ended(int patienceMs) {
    std::vector<bool> ended(wires_.size());
    char bytes[4096];
    const auto end = Clock::now() + milliseconds(patienceMs);
    do {
      for (size_t n = 0; n < wires_.size(); ++n) {
        ssize_t got;
        while ((got = recv(wires_[n], bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        }
        ended[n] = ended[n] || got == 0 || (got < 0 && errno != EAGAIN);
      }
      if (std::ranges::count(ended, true) == std::ssize(wires_)) break;
      std::this_thread::sleep_for(milliseconds(20));
    } while (Clock::now() < end);
    return std::ranges::count(ended, true);
  }

 private:
  std::vector<int> wires_;
};

// A hundred sockets from a hundred addresses, none signed in, each asking for the game's data as
// fast as it could, held another player up for 420-619 ms at the 99th percentile and were never
// cut: a socket's next message was read only once the last had had its turn, so its bound never
// saw it send fast. After a flood of 6 s the server spent a core for 240 s on what they had sent
// before they closed. Then, cut on the wire, they still held another player up for 167-177 ms:
// each ask had the catalogue copied and written out again. Another player waits within the bar,
// the sockets are cut, and the server is quiet soon after they go.
TEST_F(ConnectionFlood, SocketsWithoutASignInFromManyAddressesAreCutAndCostLittle) {
  const auto waitWhileFlooding = [&](int sockets, int firstAddress) {
    std::optional<GuestSockets> guests(std::in_place, server_->Address(), sockets, firstAddress);
    std::atomic<size_t> sent = 0;
    std::thread flooder(
        [&] { sent = guests->Flood(R"({"id": 1, "op": "get", "path": "GameData"})", 4); });
    const double wait = OtherPlayersWait(3);
    flooder.join();
    const int cut = guests->Ended(2000);
    guests.reset();
    std::this_thread::sleep_for(milliseconds(300));
    const double start = CpuSeconds();
    std::this_thread::sleep_for(milliseconds(1000));
    const double after = CpuSeconds() - start;
    std::printf(
        "%d sockets sent %zu messages and %d were cut; another player waited %.1f ms at "
        "the 99th percentile; a second after, the server used %.2f s of a core\n",
        sockets, sent.load(), cut, wait, after);
    EXPECT_EQ(cut, sockets);
    EXPECT_LT(after, 0.2);
    return wait;
  };
  // The least of two tries of each, against a tenth as many sockets of the same run. A sanitised
  // server spends as long on the asks that the bounds let through as an ordinary one on ten times
  // as many, so there it meets a tenth of the sockets.
  constexpr int kFew = 10 / kSanitisedSlowdown, kMany = 100 / kSanitisedSlowdown;
  double few = 1e9, many = 1e9;
  const Contention contention;
  for (int attempt = 0; attempt < 2; ++attempt) {
    few = std::min(few, waitWhileFlooding(kFew, 220 * attempt));
    many = std::min(many, waitWhileFlooding(kMany, 220 * attempt + kFew));
  }
  const double crowded = contention.Factor();
  std::printf("with %d sockets, %.1f ms against %.1f ms with %d, the machine %.1f times crowded\n",
              kMany, many, few, kFew, crowded);
  EXPECT_LT(many, WaitBar(few, crowded));
}

// 1,100 database sockets that said nothing after their handshake were none of them closed, and
// at 1,024 descriptors locked every player out. One that nobody signs in on and that listens to
// nothing is closed as an idle connection is; one that listens, or is signed in, stays.
TEST_F(IdleConnections, SilentSocketsWithoutASignInAreClosed) {
  GuestSockets silent(server_->Address(), 50, 300);
  GuestSockets listening(server_->Address(), 1, 400);
  listening.Send(0, R"({"id": 1, "op": "listen", "path": "GameData"})");
  const Account me = NewPlayer();
  const auto socket = Connect(me);
  EXPECT_EQ(silent.Ended(0), 0);
  EXPECT_EQ(silent.Ended(3000), 50);
  EXPECT_EQ(listening.Ended(0), 0);
  EXPECT_EQ(socket->Ask({{"op", "get"}, {"path", me.Node() + "/PlayerInfo"}})["ok"], true);
}

class SilentPeers : public ServerTest {
 protected:
  // A hundred and fifty times as fast, so that a socket is asked after once it has been silent for
  // a second, the shortest wait.
  SilentPeers() {
    speed_ = 150;
    Restart();
  }
};

// A socket whose peer vanishes without a word, as a phone's does when its network goes, is pinged
// once it has been silent a while and cut if it stays silent as long again; one whose peer answers
// stays open.
TEST_F(SilentPeers, AreCutUnlessTheyAnswerThePing) {
  GuestSockets vanished(server_->Address(), 1, 500), answering(server_->Address(), 1, 501);
  for (GuestSockets* sockets : {&vanished, &answering}) {
    sockets->Send(0, R"({"id": 1, "op": "listen", "path": "GameData"})");
  }
  EXPECT_GE(answering.AnswerPings(0, 4.5), 2);
  EXPECT_EQ(vanished.Ended(0), 1);
  EXPECT_EQ(answering.Ended(0), 0);
}

// Listeners past a bound are refused, each socket's and each player's; the listeners of one query
// on a socket share its reads and each still hears every change.
TEST_F(ConnectionFlood, ListenersAreBoundedPerSocketAndPlayer) {
  const Account me = NewPlayer(), other = NewPlayer();
  const auto listen = [](SocketClient& socket, const std::string& path) {
    return socket.Ask({{"op", "listen"}, {"path", path}});
  };
  std::vector<std::unique_ptr<SocketClient>> sockets;
  for (int socket = 0; socket < 3; ++socket) sockets.push_back(Connect(me));
  Json first;
  for (int socket = 0; socket < 2; ++socket) {
    for (int listener = 0; listener < 128; ++listener) {
      const Json reply = listen(*sockets[socket], me.Node() + "/PlayerInfo");
      ASSERT_EQ(reply["ok"], true) << listener;
      if (socket == 0 && listener == 0) first = reply["id"];
    }
    EXPECT_EQ(listen(*sockets[socket], me.Node())["status"], 429) << "the socket's bound";
  }
  EXPECT_EQ(listen(*sockets[2], me.Node())["status"], 429) << "the player's bound";
  EXPECT_EQ(listen(*Connect(other), other.Node())["ok"], true);

  // Ending one makes room, on the socket and for the player.
  EXPECT_EQ(sockets[0]->Ask({{"op", "unlisten"}, {"listener", first}})["ok"], true);
  const Json again = listen(*sockets[0], me.Node() + "/PlayerInfo/Notes");
  EXPECT_EQ(again["ok"], true);
  sockets[0]->TakeEvents();
  Set(me.Node() + "/PlayerInfo/Notes", 7);
  std::set<std::int64_t> heard;
  for (const Json& event : sockets[0]->TakeEvents()) {
    if (event["event"] == "value") heard.insert(event["listener"].get<std::int64_t>());
  }
  EXPECT_EQ(heard.size(), 128u);
  EXPECT_TRUE(heard.contains(again["id"])) << "the listener of another query";
  EXPECT_FALSE(heard.contains(first)) << "the one that ended";
}

}  // namespace
}  // namespace server
