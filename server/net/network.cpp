#include "server/net/network.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <iostream>

#include "server/net/connections.h"

namespace server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Descriptors that the process keeps for its files and the database, beyond its connections.
constexpr rlim_t kDescriptorsKept = 128;
// In the server's time, but no more often than ten times a second.
constexpr double kSweepSeconds = 1;
constexpr double kShortestSweep = 0.1;
// How long an accept that found the process out of descriptors waits before it tries again.
constexpr auto kOutOfDescriptorsWait = std::chrono::milliseconds(100);

bool OutOfDescriptors(const net::Error& error) {
  return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory || error.value() == ENFILE;
}

size_t MostConnections() {
  rlimit open{};
  if (getrlimit(RLIMIT_NOFILE, &open) != 0 || open.rlim_cur == RLIM_INFINITY) return 1 << 16;
  return open.rlim_cur > 2 * kDescriptorsKept ? open.rlim_cur - kDescriptorsKept
                                              : open.rlim_cur / 2;
}

}  // namespace

SendsTogether::SendsTogether()
    : hold_(new net::Handoff::Hold,
            [](void* hold) { delete static_cast<net::Handoff::Hold*>(hold); }) {}

SendsTogether::~SendsTogether() = default;

struct Network::State {
  explicit State(unsigned wireCount) : wires(wireCount) {}

  // The server may share a process with the game: a program that the game starts must not keep the
  // port, or a client's connection, open.
  static void KeepFromChildren(int descriptor) { fcntl(descriptor, F_SETFD, FD_CLOEXEC); }

  void Accept(Router& router) {
    acceptor.async_accept([this, &router](net::Error error, tcp::socket socket) {
      if (!acceptor.is_open()) return;
      if (OutOfDescriptors(error)) return AwaitDescriptors(router);
      outOfDescriptors = false;
      if (!error) Admit(std::move(socket), router);
      Accept(router);
    });
  }

  // The waiting connection stays in the queue of the port until a descriptor is free: another
  // try at once would find none again, as fast as the thread can go.
  void AwaitDescriptors(Router& router) {
    if (!outOfDescriptors) {
      // Formatted first and written in one call: with every descriptor taken, the checker of
      // undefined behaviour fails to confirm the stream's type for a member call on it.
      std::cerr << "server: out of descriptors with " + std::to_string(hub.all.size()) +
                       " connections; new ones wait\n";
    }
    outOfDescriptors = true;
    ShedIdle();
    retry.expires_after(kOutOfDescriptorsWait);
    retry.async_wait([this, &router](net::Error error) {
      if (!error && acceptor.is_open()) Accept(router);
    });
  }

  void Admit(tcp::socket socket, Router& router) {
    net::Error error;
    const std::string address = socket.remote_endpoint(error).address().to_string();
    if (error) return;
    const auto from = hub.perAddress.find(address);
    if (from != hub.perAddress.end() && from->second >= connectionsPerAddress) return;
    // One that only waits for its next request makes room for a new one.
    if (hub.all.size() >= mostConnections && !ShedIdle()) return;
    KeepFromChildren(socket.native_handle());
    socket.set_option(tcp::no_delay(true), error);
    std::make_shared<net::HttpConnection>(hub, address, std::move(socket), router)->Read();
  }

  // Cuts the connection that has waited longest for a request, if one does.
  bool ShedIdle() {
    net::Connection* longest = nullptr;
    for (net::Connection* connection : hub.all) {
      if (connection->Idle() && (!longest || connection->Deadline() < longest->Deadline()))
        longest = connection;
    }
    if (longest) longest->Cut();
    return longest;
  }

  // Cuts the connections that have kept the server waiting too long, asks after silent peers, and
  // forgets the bound of a player whose last connection has gone.
  void Sweep() {
    const auto now = net::Connection::Clock::now();
    const unsigned sweep = ++sweeps;
    for (net::Connection* connection : hub.all) {
      if (connection->Deadline() < now) connection->Cut();
      connection->CheckSilence(now);
      connection->KeepBound(sweep);
    }
    hub.turns.Forget();
    std::erase_if(hub.playersBounds,
                  [sweep](const auto& bound) { return bound.second.sweep != sweep; });
    sweeping.expires_after(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(std::max(kShortestSweep, kSweepSeconds / hub.speed))));
    sweeping.async_wait([this](net::Error error) {
      if (!error) Sweep();
    });
  }

  void RunOneHandler() {
    try {
      const net::Handoff::Hold hold;
      io.run_one();
    } catch (const std::exception& error) {
      std::cerr << "server: " << error.what() << '\n';
    }
  }

  int connectionsPerAddress = 1;
  size_t mostConnections = MostConnections();
  unsigned sweeps = 0;
  bool outOfDescriptors = false;
  // The wires end their work first, while the connections that they hold can still end here.
  ~State() {
    wires.Stop();
    preparing.Stop();
  }

  // Before the thread, which holds what the connections' handlers keep alive: a connection that
  // goes with the thread still finds the hub and the wires that its socket is on.
  net::Hub hub{io, wires, preparing, 1};
  net::Wires wires;
  net::Wires preparing{2, "pelmora-prepare", /*alone=*/true};
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer retry{io};
  asio::steady_timer sweeping{io};
};

Network::Network(double speed, std::function<std::int64_t()> dateMs, int connectionsPerAddress,
                 unsigned wires)
    : state_(std::make_unique<State>(wires)) {
  state_->hub.speed = speed;
  state_->connectionsPerAddress = connectionsPerAddress;
  state_->hub.clock = [speed, dateMs = std::move(dateMs)] {
    return dateMs ? static_cast<double>(dateMs()) / 1000 * speed : 0.0;
  };
}

Network::~Network() = default;

std::string Network::Listen(const std::string& address, int port, Router& router) {
  tcp::endpoint endpoint;
  try {
    endpoint = {asio::ip::make_address(address), static_cast<asio::ip::port_type>(port)};
    state_->acceptor = tcp::acceptor(state_->io, endpoint);
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) +
                             ": " + error.code().message());
  }
  State::KeepFromChildren(state_->acceptor.native_handle());
  state_->Accept(router);
  state_->Sweep();

  std::string host = endpoint.address().is_v6() ? "[" + address + "]" : address;
  if (endpoint.address().is_unspecified()) host = "127.0.0.1";
  return "http://" + host + ":" + std::to_string(state_->acceptor.local_endpoint().port());
}

void Network::Run() {
  while (state_->acceptor.is_open()) state_->RunOneHandler();
  // Cutting is repeated because a request that had already arrived may still open a stream.
  while (!state_->hub.all.empty() && !state_->io.stopped()) {
    for (net::Connection* connection : state_->hub.all) connection->Cut();
    state_->RunOneHandler();
  }
}

void Network::Stop() {
  Post([this] {
    state_->acceptor.close();
    state_->retry.cancel();
    state_->sweeping.cancel();
  });
}

void Network::Post(std::function<void()> action) { asio::post(state_->io, std::move(action)); }

Timer Network::After(double seconds, std::function<void()> action) {
  const std::chrono::duration<double> delay(seconds / state_->hub.speed);
  auto timer = std::make_shared<asio::steady_timer>(
      state_->io, std::chrono::duration_cast<std::chrono::nanoseconds>(delay));
  // A timer that has expired cannot be cancelled any more, so its being held is what counts.
  timer->async_wait([held = std::weak_ptr(timer), action = std::move(action)](net::Error) {
    if (!held.expired()) action();
  });
  return timer;
}

Timer Network::InTurn(const std::string& payer, std::function<void()> action) {
  auto pending = std::make_shared<bool>();
  state_->hub.turns.Wait(payer, [held = std::weak_ptr(pending), action = std::move(action)] {
    if (!held.expired()) action();
  });
  return pending;
}

int Network::Cut(const std::string& uid) {
  int count = 0;
  for (net::Connection* connection : state_->hub.all) {
    const auto* peer = dynamic_cast<Peer*>(connection);
    if (!peer || peer->uid != uid) continue;
    connection->Cut();
    ++count;
  }
  return count;
}

int Network::Listeners(const std::string& uid) const {
  int count = 0;
  for (net::Connection* connection : state_->hub.all) {
    const auto* peer = dynamic_cast<const net::PeerConnection*>(connection);
    if (peer && peer->uid == uid) count += peer->Listeners();
  }
  return count;
}

}  // namespace server
