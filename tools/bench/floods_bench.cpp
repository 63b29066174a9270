#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <thread>

#include "server/base/json.h"
#include "server/net/fetch.h"
#include "server/server.h"
#include "tools/bench/bench.h"

// How long another player waits for the server while a crowd of sockets, listeners or idle
// connections presses on it, over loopback.

namespace {

namespace asio = boost::asio;
using server::Json;
using Clock = std::chrono::steady_clock;
using WebSocket = boost::beast::websocket::stream<asio::ip::tcp::socket, false>;

constexpr auto kFloodTime = std::chrono::seconds(4);

struct Player {
  std::string uid, token;
};

int PortOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

Player NewPlayer(const std::string& address) {
  const Json session = Json::parse(server::Fetch(address, "POST", "/auth/guest", "{}").body);
  const Player player{session["user"]["uid"], session["idToken"]};
  server::Fetch(address, "PUT", "/db/Users-V2/" + player.uid + ".json?auth=" + player.token,
                R"({"PlayerInfo": {"PlayerName": "Sami"}})");
  return player;
}

std::unique_ptr<WebSocket> SignedIn(asio::io_context& io, const std::string& address,
                                    const Player& player) {
  auto socket = std::make_unique<WebSocket>(io);
  socket->next_layer().connect(
      {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(PortOf(address))});
  socket->handshake("localhost", "/socket");
  socket->write(asio::buffer(Json{{"id", 0}, {"op", "auth"}, {"token", player.token}}.dump()));
  boost::beast::flat_buffer reply;
  socket->read(reply);
  return socket;
}

// A text frame as a client sends it, masked with a key of zeros.
std::string Masked(const std::string& payload) {
  std::string frame = {'\x81'};
  if (payload.size() < 126) {
    frame += static_cast<char>(0x80 | payload.size());
  } else {
    frame += {'\xfe', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  }
  return frame + std::string(4, '\0') + payload;
}

std::string ManyKeys(int count) {
  Json keys = Json::object();
  for (int key = 0; key < count; ++key) keys["k" + std::to_string(key)] = 0;
  return keys.dump();
}

// Sends each socket's messages, `burst` at once and then `perSecond`, and throws away what comes
// back, until destroyed.
class Flood {
 public:
  Flood(std::vector<std::unique_ptr<WebSocket>>& sockets, int burst, double perSecond,
        std::function<std::string(size_t socket, int n)> message) {
    for (auto& socket : sockets) wires_.push_back(socket->next_layer().native_handle());
    draining_ = std::thread([this] {
      std::vector<pollfd> readable;
      for (const int wire : wires_) readable.push_back({wire, POLLIN, 0});
      std::vector<char> bytes(1 << 16);
      while (running_) {
        if (poll(readable.data(), readable.size(), 20) <= 0) continue;
        for (pollfd& wire : readable) {
          if ((wire.revents & POLLIN) && recv(wire.fd, bytes.data(), bytes.size(), 0) <= 0)
            wire.fd = -1;
        }
      }
    });
    sending_ = std::thread([this, burst, perSecond, message] {
      auto next = Clock::now();
      for (int n = 0; running_; ++n) {
        for (size_t socket = 0; socket < wires_.size(); ++socket) {
          const std::string frame = Masked(message(socket, n));
          send(wires_[socket], frame.data(), frame.size(), MSG_NOSIGNAL);
        }
        if (n < burst) continue;
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1 / perSecond));
        std::this_thread::sleep_until(next);
      }
    });
  }

  ~Flood() {
    running_ = false;
    sending_.join();
    draining_.join();
  }

 private:
  std::vector<int> wires_;
  std::atomic<bool> running_ = true;
  std::thread sending_, draining_;
};

// Another player's write over their socket and read over REST, a pair due every 40 ms, each
// counted from when it was due; in milliseconds.
std::vector<double> OtherPlayersWaits(const std::string& address) {
  asio::io_context io;
  const Player other = NewPlayer(address);
  const auto socket = SignedIn(io, address, other);
  std::vector<double> waits;
  boost::beast::flat_buffer reply;
  const auto end = Clock::now() + kFloodTime;
  for (auto due = Clock::now(); due < end; due += std::chrono::milliseconds(40)) {
    std::this_thread::sleep_until(due);
    socket->write(asio::buffer(Json{
        {"id", 1},
        {"op", "set"},
        {"path", "Users-V2/" + other.uid + "/PlayerInfo/Notes"},
        {"data", waits.size()}}.dump()));
    socket->read(reply);
    reply.clear();
    server::Fetch(address, "GET",
                  "/db/Users-V2/" + other.uid + "/PlayerInfo.json?auth=" + other.token);
    waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
  }
  return waits;
}

// A player who writes and then takes out again as many members of their own node as one body
// holds, one write after the other, until destroyed.
class ManyMembers {
 public:
  ManyMembers(const std::string& address, const Player& writer) {
    const std::string bag =
        "/db/Users-V2/" + writer.uid + "/PlayerInfo/Bag.json?auth=" + writer.token;
    writing_ = std::thread([this, address, bag] {
      std::string added = "{", removed = "{";
      for (size_t key = 0; key < server::kMostJsonValues - 10; ++key) {
        const std::string name = (key ? ",\"k" : "\"k") + std::to_string(key);
        added += name + "\":0";
        removed += name + "\":null";
      }
      added += "}";
      removed += "}";
      for (int write = 0; running_ && write < 200; ++write) {
        server::Fetch(address, "PATCH", bag, write % 2 ? removed : added);
      }
    });
  }
  ~ManyMembers() {
    running_ = false;
    writing_.join();
  }

 private:
  std::atomic<bool> running_ = true;
  std::thread writing_;
};

// Another player's round trip amid the flood.
void Report(const QString& flood, const std::vector<double>& waits) {
  Bench::AtMost("round trip amid " + flood + ", 99th percentile", Bench::Percentile(waits, 0.99),
                50, "ms");
}

// The idle connections and the server's ends of them are all in this process.
void OpenAllFiles() {
  rlimit open{};
  getrlimit(RLIMIT_NOFILE, &open);
  open.rlim_cur = open.rlim_max;
  setrlimit(RLIMIT_NOFILE, &open);
}

}  // namespace

BENCH(FloodOfSockets) {
  OpenAllFiles();
  asio::io_context io;
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString()});
  const Player flooder = NewPlayer(running.Address());
  running.Admin({"set", "Users-V2/" + flooder.uid + "/PlayerInfo/Bag", ManyKeys(2'000)});
  std::vector<std::unique_ptr<WebSocket>> sockets;
  for (int socket = 0; socket < 100; ++socket)
    sockets.push_back(SignedIn(io, running.Address(), flooder));
  const Flood flood(sockets, 150, 45, [&](size_t socket, int n) {
    const std::string node = "Users-V2/" + flooder.uid + "/PlayerInfo/";
    if (n % 2) return Json{{"id", n}, {"op", "get"}, {"path", node + "Bag"}}.dump();
    return Json{
        {"id", n}, {"op", "set"}, {"path", node + "S" + std::to_string(socket)}, {"data", n}}
        .dump();
  });
  Report("100 flooding sockets", OtherPlayersWaits(running.Address()));
}

BENCH(FloodOfListeners) {
  asio::io_context io;
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString()});
  const Player owner = NewPlayer(running.Address());
  const std::string node = "Users-V2/" + owner.uid + "/PlayerInfo";
  running.Admin({"set", node + "/Bag", ManyKeys(19'000)});
  std::vector<std::unique_ptr<WebSocket>> sockets;
  sockets.push_back(SignedIn(io, running.Address(), owner));
  const Flood flood(sockets, 99, 2, [&](size_t, int n) {
    if (n < 100) return Json{{"id", n + 1}, {"op", "listen"}, {"path", node}}.dump();
    return Json{{"id", n + 1}, {"op", "set"}, {"path", node + "/Bag/k0"}, {"data", n}}.dump();
  });
  Report("100 listeners of a big node", OtherPlayersWaits(running.Address()));
}

BENCH(FloodOfManyMembers) {
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString()});
  const ManyMembers writes(running.Address(), NewPlayer(running.Address()));
  Report("writes of 19,990 members", OtherPlayersWaits(running.Address()));
}

BENCH(FloodOfIdleConnections) {
  OpenAllFiles();
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString()});
  std::vector<int> idle;
  for (int line = 0; line < 1100; ++line) {
    const int wire = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET};
    inet_pton(AF_INET, ("127.0.0." + std::to_string(2 + line % 5)).c_str(), &from.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    to.sin_port = htons(PortOf(running.Address()));
    bind(wire, reinterpret_cast<sockaddr*>(&from), sizeof from);
    connect(wire, reinterpret_cast<sockaddr*>(&to), sizeof to);
    idle.push_back(wire);
  }
  const auto opened = Clock::now();
  Report("1,100 idle connections", OtherPlayersWaits(running.Address()));
  // Until the server has closed them all, or 30 s.
  std::vector<pollfd> open;
  for (const int wire : idle) open.push_back({wire, POLLIN, 0});
  while (!open.empty() && Clock::now() - opened < std::chrono::seconds(30)) {
    poll(open.data(), open.size(), 100);
    std::erase_if(open, [](const pollfd& wire) { return wire.revents != 0; });
  }
  Bench::AtMost("1,100 idle connections closed after",
                std::chrono::duration<double>(Clock::now() - opened).count(), 20, "s");
  for (const int wire : idle) close(wire);
}
