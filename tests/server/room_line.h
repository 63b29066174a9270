#pragma once

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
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
    const timeval patience{5, 0};
    setsockopt(Descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    stream_.handshake("localhost", "/rooms/socket");
    stream_.binary(true);
  }

  int Descriptor() { return stream_.next_layer().native_handle(); }

  void Send(const wire::Frame& frame) { stream_.write(boost::asio::buffer(wire::Pack(frame))); }

  // The next frame, or nothing after five seconds of silence.
  std::optional<wire::Frame> Next() {
    boost::beast::flat_buffer bytes;
    boost::beast::error_code error;
    stream_.read(bytes, error);
    if (error) return {};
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
