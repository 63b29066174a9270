/*
 * Connects blocking test clients to a server on this machine, one over a WebSocket and one over an
 * HTTP event stream. Both read through a socket that polls before it reads, so a silent server
 * ends in an exception and not a hang. On the WebSocket, replies and events share one connection:
 * messages read while a reply is awaited go into a queue, which later calls for events empty
 * first.
 */
#include "tests/server/live_client.h"

#include <poll.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr int kPatienceMs = 20'000;

// A socket whose blocking reads give up in the end.
struct PatientSocket : tcp::socket {
  PatientSocket(asio::io_context& io, const std::string& address) : tcp::socket(io) {
    const auto port = std::stoi(address.substr(address.rfind(':') + 1));
    connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
  }

  size_t read_some(const auto& buffers, boost::system::error_code& error) {
    pollfd readable{native_handle(), POLLIN, 0};
    // Zero means that the time ran out. A failed poll goes on to the read, which reports through
    // `error`.
    if (poll(&readable, 1, kPatienceMs) == 0) throw std::logic_error("the server is silent");
    return tcp::socket::read_some(buffers, error);
  }
  size_t read_some(const auto& buffers);

  friend void teardown(boost::beast::role_type, PatientSocket& socket,
                       boost::system::error_code& error) {
    socket.close(error);
  }
};

}  // namespace

struct SocketClient::State {
  explicit State(const std::string& address) : stream(io, address) {}

  Json Read() {
    boost::beast::flat_buffer frame;
    stream.read(frame);
    return Json::parse(boost::beast::buffers_to_string(frame.data()));
  }

  // Declared before the stream, whose socket needs it from construction to destruction.
  asio::io_context io;
  boost::beast::websocket::stream<PatientSocket, false> stream;
  std::deque<Json> events;
  int lastId = 0;
};

SocketClient::SocketClient(const std::string& address) : state_(std::make_unique<State>(address)) {
  state_->stream.handshake("localhost", "/socket");
}

SocketClient::~SocketClient() = default;

void SocketClient::SendText(const std::string& text) { state_->stream.write(asio::buffer(text)); }

Json SocketClient::Ask(Json request) {
  request["id"] = ++state_->lastId;
  SendText(request.dump());
  for (;;) {
    Json message = state_->Read();
    if (Child(message, "id") == state_->lastId) return message;
    state_->events.push_back(std::move(message));
  }
}

Json SocketClient::NextEvent() {
  if (state_->events.empty()) return state_->Read();
  Json event = std::move(state_->events.front());
  state_->events.pop_front();
  return event;
}

std::vector<Json> SocketClient::TakeEvents() {
  // The reply serves as a fence: whatever arrives ahead of it is queued by `Ask` before the queue
  // is taken.
  Ask({{"op", "unlisten"}, {"listener", 0}});
  const std::deque<Json> events = std::exchange(state_->events, {});
  return {events.begin(), events.end()};
}

struct StreamClient::State {
  explicit State(const std::string& address) : socket(io, address) {}

  std::string ReadUntil(const std::string& end) {
    // A read may bring in more than was sought, and the rest waits in `unread`. With "x\ndata: 1"
    // and the end "\ndata: ", `length` is 8, "x" is returned and "1" stays.
    const size_t length = asio::read_until(socket, asio::dynamic_buffer(unread), end);
    const std::string text = unread.substr(0, length - end.size());
    unread.erase(0, length);
    return text;
  }

  asio::io_context io;
  PatientSocket socket;
  std::string unread;
};

StreamClient::StreamClient(const std::string& address, const std::string& target)
    : state_(std::make_unique<State>(address)) {
  const std::string request = "GET " + target + " HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n";
  asio::write(state_->socket, asio::buffer(request));
  const std::string head = state_->ReadUntil("\r\n\r\n");
  if (!head.starts_with("HTTP/1.1 200")) throw std::runtime_error(head);
}

StreamClient::~StreamClient() = default;

Json StreamClient::NextEvent() {
  // Drops whatever precedes the event's name.
  state_->ReadUntil("event: ");
  const std::string name = state_->ReadUntil("\ndata: ");
  return {{"event", name}, {"data", Json::parse(state_->ReadUntil("\n\n"))}};
}

}  // namespace server
