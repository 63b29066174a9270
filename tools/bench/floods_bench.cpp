#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/base/json.h"
#include "server/net/fetch.h"
#include "server/server.h"
#include "tools/bench/bench.h"
#include "wire/room_frames.h"

// How long another player waits for the server while a crowd of sockets, listeners or idle
// connections presses on it, over loopback.

namespace {

namespace asio = boost::asio;
using server::Json;
namespace http = boost::beast::http;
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

// A guest who signs up from `from`, one of the loopback addresses: each may sign up only so many.
Player GuestFrom(const std::string& address, const std::string& from) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.open(asio::ip::tcp::v4());
  socket.bind({asio::ip::make_address_v4(from), 0});
  socket.connect(
      {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(PortOf(address))});
  http::request<http::string_body> request(http::verb::post, "/auth/guest", 11, "{}");
  request.set(http::field::host, "localhost");
  request.prepare_payload();
  http::write(socket, request);
  boost::beast::flat_buffer inbox;
  http::response<http::string_body> response;
  http::read(socket, inbox, response);
  const Json session = Json::parse(response.body());
  return {session["user"]["uid"], session["idToken"]};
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

// A text frame, or a binary one, as a client sends it, masked with a key of zeros.
std::string Masked(const std::string& payload, bool binary = false) {
  std::string frame = {binary ? '\x82' : '\x81'};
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
        std::function<std::string(size_t socket, int n)> message, bool binary = false) {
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
    sending_ = std::thread([this, burst, perSecond, message, binary] {
      auto next = Clock::now();
      for (int n = 0; running_; ++n) {
        for (size_t socket = 0; socket < wires_.size(); ++socket) {
          const std::string frame = Masked(message(socket, n), binary);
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
        ++writes;
      }
    });
  }
  ~ManyMembers() { Stop(); }

  void Stop() {
    running_ = false;
    if (writing_.joinable()) writing_.join();
  }

  std::atomic<int> writes = 0;

 private:
  std::atomic<bool> running_ = true;
  std::thread writing_;
};

// How long the server's thread has run, in milliseconds.
double ServerThreadMs() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name != "pelmora-server") continue;
    double nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    return nanoseconds / 1e6;
  }
  return 0;
}

// A ticket for a room or the lobby, asked for as `player`.
std::string Ticket(const std::string& address, const Player& player, const std::string& how,
                   const Json& request) {
  const server::Response answer = server::Fetch(address, "POST", "/rooms/" + how, request.dump(),
                                                {{"Authorization", "Bearer " + player.token}});
  return Json::parse(answer.body)["ticket"];
}

std::unique_ptr<WebSocket> InRoom(asio::io_context& io, const std::string& address,
                                  const std::string& ticket) {
  auto socket = std::make_unique<WebSocket>(io);
  socket->next_layer().connect(
      {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(PortOf(address))});
  socket->set_option(boost::beast::websocket::stream_base::decorator(
      [ticket](boost::beast::websocket::request_type& request) {
        request.set(boost::beast::http::field::authorization, "Bearer " + ticket);
      }));
  socket->handshake("localhost", "/rooms/socket");
  socket->binary(true);
  return socket;
}

// Players who come into the listed rooms and leave them again, each staying longer than the
// lobby's tick, so that it tells each of its watchers of every seat taken and given up; until
// destroyed.
class ComingAndGoing {
 public:
  static constexpr int kVisitors = 10;
  static constexpr auto kStay = std::chrono::milliseconds(300);

  ComingAndGoing(const std::string& address, int rooms) {
    for (int visitor = 0; visitor < kVisitors; ++visitor) {
      const Player guest = GuestFrom(address, "127.0.2.1");
      moving_.emplace_back([this, address, guest, rooms, visitor] {
        asio::io_context io;
        for (int visit = visitor; running_; visit += kVisitors) {
          const std::string room = "lobby-bench-" + std::to_string(visit % rooms);
          const auto socket =
              InRoom(io, address, Ticket(address, guest, "joinById", {{"roomId", room}}));
          std::this_thread::sleep_for(kStay);
          socket->write(asio::buffer(wire::Pack({wire::FrameKind::Leave})));
          ++visits;
        }
      });
    }
  }
  ~ComingAndGoing() {
    running_ = false;
    for (std::thread& visitor : moving_) visitor.join();
  }

  std::atomic<int> visits = 0;

 private:
  std::atomic<bool> running_ = true;
  std::vector<std::thread> moving_;
};

// The lobby's "+" and "-" that have come to a watcher's socket and wait there to be read.
int ChangesHeard(WebSocket& watcher) {
  watcher.next_layer().non_blocking(true);
  int changes = 0;
  for (boost::beast::error_code error; !error;) {
    boost::beast::flat_buffer bytes;
    watcher.read(bytes, error);
    const auto frame = wire::Unpack(boost::beast::buffers_to_string(bytes.data()));
    changes += !error && frame && !frame->parts.empty() &&
               (frame->parts[0] == "+" || frame->parts[0] == "-");
  }
  return changes;
}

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
  server::Server running({.dataFolder = data.path().toStdString(), .ownsProcess = true});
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
  server::Server running({.dataFolder = data.path().toStdString(), .ownsProcess = true});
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
  server::Server running({.dataFolder = data.path().toStdString(), .ownsProcess = true});
  const double before = ServerThreadMs();
  ManyMembers writes(running.Address(), NewPlayer(running.Address()));
  Report("writes of 19,990 members", OtherPlayersWaits(running.Address()));
  writes.Stop();
  Bench::AtMost("server thread's time per write of 19,990 members",
                (ServerThreadMs() - before) / std::max(1, writes.writes.load()), 25, "ms");
}

BENCH(FloodOfFriendlyLobby) {
  OpenAllFiles();
  asio::io_context io;
  // 300 public friendly rooms of one player, listed to 100 watchers who signed up from
  // addresses of their own, each in a network of its own, ten to each, as few as are no crowd.
  constexpr int kRooms = 300, kWatchers = 100, kSignUpsPerAddress = 10;
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString(),
                          .connectionsPerAddress = 2 * (kRooms + kWatchers),
                          .ownsProcess = true});
  const std::string address = running.Address();
  const Player host = NewPlayer(address);
  std::vector<std::unique_ptr<WebSocket>> sockets;
  for (int room = 0; room < kRooms; ++room) {
    const Json options = {
        {"LobbyType", 0},         {"IsPublic", true},
        {"IsComplexMode", false}, {"OnlineVersion", "3.28.6"},
        {"Creator", "Sami"},      {"roomId", "lobby-bench-" + std::to_string(room)}};
    sockets.push_back(
        InRoom(io, address,
               Ticket(address, host, "create", {{"name", "PelmoraRoom"}, {"options", options}})));
  }
  const auto watch = [&](int watcher) {
    const std::string from = "127." + std::to_string(1 + watcher / kSignUpsPerAddress) + ".0.1";
    return InRoom(io, address,
                  Ticket(address, GuestFrom(address, from), "joinOrCreate",
                         {{"name", "lobby"}, {"options", Json::object()}}));
  };
  for (int watcher = 1; watcher < kWatchers; ++watcher) sockets.push_back(watch(watcher));
  // One of them is left to read what the lobby told it, as the flood lets the others go.
  const std::unique_ptr<WebSocket> told = watch(0);
  // Pings, within what one player may send, keep the rooms' players there, and what the lobby
  // sends is read and let go.
  const std::string ping = wire::Pack({wire::FrameKind::Message, Json::array({"ping", {}})});
  const Flood pings(sockets, 0, 0.25, [&](size_t, int) { return ping; }, /*binary=*/true);
  const ComingAndGoing visitor(address, kRooms);
  const std::vector<double> waits = OtherPlayersWaits(address);
  const double seconds = std::chrono::duration<double>(kFloodTime).count();
  Report(
      QString::asprintf("a lobby of %d rooms to %d watchers, %.0f players a second coming "
                        "and going, %.0f changes a second to each watcher",
                        kRooms, kWatchers, visitor.visits / seconds, ChangesHeard(*told) / seconds),
      waits);
}

BENCH(FloodOfIdleConnections) {
  OpenAllFiles();
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString(), .ownsProcess = true});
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
