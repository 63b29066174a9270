#include "server/net/network.h"

#include <fcntl.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <iostream>

#include "server/net/connections.h"

namespace server {

namespace asio = boost::asio;
using asio::ip::tcp;

struct Network::State {
  // The server may share a process with the game: a program that the game starts must not keep the
  // port, or a client's connection, open.
  static void KeepFromChildren(int descriptor) { fcntl(descriptor, F_SETFD, FD_CLOEXEC); }

  void Accept(Router& router) {
    acceptor.async_accept([this, &router](net::Error error, tcp::socket socket) {
      if (!acceptor.is_open()) return;
      if (!error) {
        KeepFromChildren(socket.native_handle());
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<net::HttpConnection>(connections, std::move(socket), router, clock)
            ->Read();
      }
      Accept(router);
    });
  }

  void RunOneHandler() {
    try {
      io.run_one();
    } catch (const std::exception& error) {
      std::cerr << "server: " << error.what() << '\n';
    }
  }

  double speed = 1;
  net::ServerClock clock;
  net::Connection::All connections;
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
};

Network::Network(double speed, std::function<std::int64_t()> dateMs)
    : state_(std::make_unique<State>()) {
  state_->speed = speed;
  state_->clock = [speed, dateMs = std::move(dateMs)] {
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

  std::string host = endpoint.address().is_v6() ? "[" + address + "]" : address;
  if (endpoint.address().is_unspecified()) host = "127.0.0.1";
  return "http://" + host + ":" + std::to_string(state_->acceptor.local_endpoint().port());
}

void Network::Run() {
  while (state_->acceptor.is_open()) state_->RunOneHandler();
  // Cutting is repeated because a request that had already arrived may still open a stream.
  while (!state_->connections.empty() && !state_->io.stopped()) {
    for (net::Connection* connection : state_->connections) connection->Cut();
    state_->RunOneHandler();
  }
}

void Network::Stop() {
  Post([this] { state_->acceptor.close(); });
}

void Network::Post(std::function<void()> action) { asio::post(state_->io, std::move(action)); }

Timer Network::After(double seconds, std::function<void()> action) {
  const std::chrono::duration<double> delay(seconds / state_->speed);
  auto timer = std::make_shared<asio::steady_timer>(
      state_->io, std::chrono::duration_cast<std::chrono::nanoseconds>(delay));
  // A timer that has expired cannot be cancelled any more, so its being held is what counts.
  timer->async_wait([held = std::weak_ptr(timer), action = std::move(action)](net::Error) {
    if (!held.expired()) action();
  });
  return timer;
}

int Network::Cut(const std::string& uid) {
  int count = 0;
  for (net::Connection* connection : state_->connections) {
    const auto* peer = dynamic_cast<Peer*>(connection);
    if (!peer || peer->uid != uid) continue;
    connection->Cut();
    ++count;
  }
  return count;
}

int Network::Listeners(const std::string& uid) const {
  int count = 0;
  for (net::Connection* connection : state_->connections) {
    const auto* peer = dynamic_cast<const net::PeerConnection*>(connection);
    if (peer && peer->uid == uid) count += peer->Listeners();
  }
  return count;
}

}  // namespace server
