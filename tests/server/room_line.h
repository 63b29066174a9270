#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <memory>
#include <optional>

#include "tests/server/server_fixture.h"
#include "wire/room_frames.h"

namespace server {

// A room's socket without the game's kit: frames as the wire has them, read with patience.
class RoomLine {
 public:
  RoomLine(const std::string& address, const std::string& ticket) : stream_(io_) {
    namespace asio = boost::asio;
    const auto port = std::stoi(address.substr(address.rfind(':') + 1));
    stream_.next_layer().connect(
        {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
    stream_.set_option(boost::beast::websocket::stream_base::decorator(
        [ticket](auto& request) { request.set("Authorization", "Bearer " + ticket); }));
    stream_.handshake("localhost", "/rooms/socket");
    stream_.binary(true);
  }

  int Descriptor() { return stream_.next_layer().native_handle(); }

  void Send(const wire::Frame& frame) { stream_.write(boost::asio::buffer(wire::Pack(frame))); }

  // The next frame, or nothing after five seconds of silence, when the line hangs up: a message
  // that the server dropped fails the test rather than holding it for ever. (A socket's own time
  // limit on reading would not do, as a blocking read here waits on past it.)
  std::optional<wire::Frame> Next() {
    boost::beast::flat_buffer bytes;
    std::optional<boost::beast::error_code> read;
    stream_.async_read(bytes, [&read](boost::beast::error_code error, size_t) { read = error; });
    io_.restart();
    io_.run_for(std::chrono::seconds(5));
    if (!read) {
      boost::beast::error_code ignored;
      stream_.next_layer().close(ignored);
      io_.restart();
      io_.run();
      return {};
    }
    if (*read) return {};
    return wire::Unpack(boost::beast::buffers_to_string(bytes.data()));
  }

 private:
  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> stream_;
};

inline wire::Frame RoomCall(const char* method, Json parameters = Json::array()) {
  return {wire::FrameKind::Message,
          {"customMethod", {{"method", method}, {"param", std::move(parameters)}}}};
}

// The player alone in a room of their own, welcomed.
std::unique_ptr<RoomLine> SeatAlone(const std::string& address, const Account& player);

// Whether the room answered a call within its line's patience.
bool RoomAnswers(RoomLine& line);

}  // namespace server
