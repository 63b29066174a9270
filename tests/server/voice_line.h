#pragma once

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "server/voice/voice.h"
#include "tests/server/server_fixture.h"

namespace server {

// One voice login's socket without the game's kit, read with patience.
class VoiceLine {
 public:
  struct Heard {
    bool frame = false;
    Json message;                  // Of a text.
    std::string speaker, channel;  // Of a frame.
    std::uint32_t sequence = 0;
  };

  // With the player's id token; throws when the server refuses the socket.
  VoiceLine(const std::string& address, const std::string& idToken, int patienceMs = 1500)
      : stream_(io_), patience_(patienceMs) {
    namespace asio = boost::asio;
    const auto port = std::stoi(address.substr(address.rfind(':') + 1));
    stream_.next_layer().connect(
        {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
    stream_.handshake("localhost", "/voice/socket?auth=" + idToken);
    // Everything that arrives is read at once and kept, so that a read may give up in time.
    reader_ = std::thread([this] {
      for (;;) {
        boost::beast::flat_buffer bytes;
        boost::beast::error_code error;
        stream_.read(bytes, error);
        const std::lock_guard lock(mutex_);
        if (error) {
          ended_ = true;
          arrived_.notify_all();
          return;
        }
        heard_.push_back(Parse(boost::beast::buffers_to_string(bytes.data())));
        arrived_.notify_all();
      }
    });
  }
  // Vanishes without a closing handshake, like a killed client.
  ~VoiceLine() {
    shutdown(Descriptor(), SHUT_RDWR);
    reader_.join();
  }

  int Descriptor() { return stream_.next_layer().native_handle(); }

  // Written straight to the socket, beside the reading.
  void SendRaw(const std::string& payload, bool binary) {
    const std::string frame = Masked(payload, binary);
    ::send(Descriptor(), frame.data(), frame.size(), MSG_NOSIGNAL);
  }
  void Send(const Json& message) { SendRaw(message.dump(), false); }
  // A frame of speech as a client sends it.
  static std::string Frame(const std::string& channel, std::uint32_t sequence, size_t bytes = 60) {
    std::string frame(1, kVoiceFrameByte);
    frame += static_cast<char>(channel.size());
    frame += channel;
    for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>(sequence >> shift);
    frame += std::string(bytes, 'v');
    return frame;
  }
  void Speak(const std::string& channel, std::uint32_t sequence) {
    SendRaw(Frame(channel, sequence), true);
  }

  // The next message or frame, or nothing once the patience ran out or the socket closed.
  std::optional<Heard> Next() {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, patience_, [this] { return !heard_.empty() || ended_; });
    if (heard_.empty()) return {};
    Heard heard = std::move(heard_.front());
    heard_.pop_front();
    return heard;
  }
  bool Ended() {
    const std::lock_guard lock(mutex_);
    return ended_ && heard_.empty();
  }
  // The next text message of that type, passing over others and frames.
  std::optional<Json> Awaited(const std::string& type) {
    for (std::optional<Heard> heard; (heard = Next());) {
      if (!heard->frame && Text(heard->message, "type") == type) return heard->message;
    }
    return {};
  }
  // The message of that type, or the socket's end.
  Json Ask(const Json& message, const std::string& type) {
    Send(message);
    return Awaited(type).value_or(Json());
  }

 private:
  static Heard Parse(const std::string& got) {
    Heard heard;
    if (got.empty() || got[0] != kVoiceFrameByte) {
      heard.message = Json::parse(got, nullptr, false);
      return heard;
    }
    heard.frame = true;
    const size_t speaker = static_cast<unsigned char>(got[1]);
    heard.speaker = got.substr(2, speaker);
    const size_t channel = static_cast<unsigned char>(got[2 + speaker]);
    heard.channel = got.substr(3 + speaker, channel);
    for (size_t at = 3 + speaker + channel; at < 7 + speaker + channel; ++at) {
      heard.sequence = heard.sequence << 8 | static_cast<unsigned char>(got[at]);
    }
    return heard;
  }

  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false> stream_;
  std::chrono::milliseconds patience_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Heard> heard_;
  bool ended_ = false;
  std::thread reader_;
};

}  // namespace server
