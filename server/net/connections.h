#pragma once

// Private to network.cpp, the one file that pays for compiling Beast's server side.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <iostream>
#include <optional>
#include <set>

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/net/rate_bound.h"
#include "server/net/router.h"

namespace server::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Error = beast::error_code;
using Socket = asio::ip::tcp::socket;
using Message = http::request<http::string_body>;
// Seconds by the server's own clock, which may run faster than the wall's or be stepped.
using ServerClock = std::function<double()>;

inline constexpr size_t kLargestBody = 8 << 20;
inline constexpr size_t kLargestFrame = 1 << 20;
// A peer that lets this much pile up has stopped reading.
inline constexpr size_t kLargestBacklog = 32 << 20;
// What a socket may send: a client sends a few messages a second, and a few dozen at once as it
// starts listening.
inline constexpr double kMessagesPerSecond = 50;
inline constexpr double kMessagesAtOnce = 200;

// Any open connection. It lives as long as one of its reads or writes is pending.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using All = std::set<Connection*>;

  explicit Connection(All& all) : all_(all) { all_.insert(this); }
  virtual ~Connection() { all_.erase(this); }

  virtual Socket& Wire() = 0;

  void Cut() {
    Error ignored;
    Wire().close(ignored);
  }

 protected:
  // A completion handler that keeps the connection alive. Every operation uses this one type, which
  // saves the compiler a copy of Beast's machinery per call.
  using Handler = std::function<void(Error)>;
  struct Completion {
    void operator()(Error error, size_t = 0) const { handler(error); }
    std::shared_ptr<Connection> keep;
    Handler handler;
  };
  Completion Then(Handler handler) { return {shared_from_this(), std::move(handler)}; }

  // Throws away whatever arrives until the far end hangs up.
  void AwaitHangUp(std::function<void()> ended) {
    Wire().async_read_some(asio::buffer(waste_), Then([this, ended](Error error) {
                             error ? ended() : AwaitHangUp(ended);
                           }));
  }

  All& all_;

 private:
  std::array<char, 4096> waste_;
};

// A connection that stays open for a Session, and sends its messages one at a time.
class PeerConnection : public Connection, public Peer {
 public:
  using Connection::Connection;

  void Send(std::string text) override { Queue({std::move(text), false}); }
  void SendBinary(std::string bytes) override { Queue({std::move(bytes), true}); }

  int Listeners() const { return session_ ? session_->Listeners() : 0; }

  void Close(int code) override {
    if (closeCode_) return;
    closeCode_ = code;
    if (outbox_.empty()) Finish(code);
  }

 protected:
  struct Frame {
    std::string bytes;
    bool binary;
  };

  virtual void Write(const Frame& frame, Completion done) = 0;
  virtual void Finish(int code) = 0;

  void End() {
    Cut();
    session_.reset();
  }

  bool IsClosing() const { return closeCode_.has_value(); }

  // The player's id where it is known, else the address.
  std::string Who() {
    if (!uid.empty()) return uid;
    Error error;
    const auto end = Wire().remote_endpoint(error);
    return error ? "a socket" : end.address().to_string();
  }

  std::unique_ptr<Session> session_;

 private:
  void Queue(Frame frame) {
    if (closeCode_ || !Wire().is_open()) return;
    backlog_ += frame.bytes.size();
    if (backlog_ > kLargestBacklog) return Cut();
    outbox_.push_back(std::move(frame));
    if (outbox_.size() == 1) WriteNext();
  }

  void WriteNext() {
    Write(outbox_.front(), Then([this](Error error) {
            if (error) return Cut();
            backlog_ -= outbox_.front().bytes.size();
            outbox_.pop_front();
            if (!outbox_.empty()) return WriteNext();
            if (closeCode_) Finish(*closeCode_);
          }));
  }

  std::deque<Frame> outbox_;
  size_t backlog_ = 0;
  std::optional<int> closeCode_;
};

class EventStreamConnection : public PeerConnection {
 public:
  EventStreamConnection(All& all, Socket socket)
      : PeerConnection(all), socket_(std::move(socket)) {}

  Socket& Wire() override { return socket_; }

  void Start(const SessionMaker& open) {
    Send(
        "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\n"
        "Connection: close\r\n\r\n");
    session_ = open(*this);
    AwaitHangUp([this] { End(); });
  }

 private:
  void Write(const Frame& frame, Completion done) override {
    asio::async_write(socket_, asio::buffer(frame.bytes), std::move(done));
  }

  void Finish(int /*code*/) override { Cut(); }

  Socket socket_;
};

class WebSocketConnection : public PeerConnection {
 public:
  WebSocketConnection(All& all, Socket socket, const ServerClock& clock)
      : PeerConnection(all), stream_(std::move(socket)), clock_(clock) {}

  Socket& Wire() override { return stream_.next_layer(); }

  void Start(const Message& upgrade, const SessionMaker& open) {
    // The suggested time-outs ping a silent peer, which finds one that vanished without a word.
    stream_.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
    stream_.read_message_max(kLargestFrame);
    stream_.auto_fragment(false);
    stream_.async_accept(upgrade, Then([this, open](Error error) {
                           if (error) return;
                           session_ = open(*this);
                           Read();
                         }));
  }

 private:
  void Read() {
    stream_.async_read(inbox_, Then([this](Error error) {
                         if (error) return End();
                         const std::string message = beast::buffers_to_string(inbox_.data());
                         inbox_.clear();
                         // Reading on first lets the connection end even if the session throws.
                         Read();
                         if (!IsClosing() && Admitted()) session_->OnMessage(message);
                       }));
  }

  // Dropping what comes too fast spares everyone else the server's time that it would take.
  bool Admitted() {
    switch (bound_.Admit(RateBound::Clock::now(), clock_())) {
      case RateBound::Verdict::Take:
        return true;
      case RateBound::Verdict::Drop:
        if (!warned_) {
          std::cerr << "server: " << Who() << " sends more than " << bound_.PerSecond()
                    << " messages a second; what comes faster is dropped\n";
        }
        warned_ = true;
        return false;
      case RateBound::Verdict::Close:
        // Without waiting for its goodbye, which would mean reading on.
        std::cerr << "server: cut the socket of " << Who() << ", which went on sending too fast\n";
        End();
        return false;
    }
    return false;
  }

  void Write(const Frame& frame, Completion done) override {
    stream_.binary(frame.binary);
    stream_.async_write(asio::buffer(frame.bytes), std::move(done));
  }

  void Finish(int code) override {
    const beast::websocket::close_reason reason(static_cast<std::uint16_t>(code));
    stream_.async_close(reason, Then([this](Error) { Cut(); }));
  }

  beast::websocket::stream<Socket, /*deflateSupported=*/false> stream_;
  beast::flat_buffer inbox_;
  const ServerClock& clock_;
  RateBound bound_{kMessagesPerSecond, kMessagesAtOnce, clock_()};
  bool warned_ = false;
};

// Answers one request after another, until one of them turns it into a stream or a WebSocket.
class HttpConnection : public Connection {
 public:
  HttpConnection(All& all, Socket socket, Router& router, const ServerClock& clock)
      : Connection(all), socket_(std::move(socket)), router_(router), clock_(clock) {}

  Socket& Wire() override { return socket_; }

  void Read() {
    parser_.emplace();
    parser_->body_limit(kLargestBody);
    http::async_read(socket_, inbox_, *parser_, Then([this](Error error) {
                       error ? RefuseUnreadable(error) : Answer(parser_->release());
                     }));
  }

 private:
  void RefuseUnreadable(Error error) {
    if (error == http::error::end_of_stream || !socket_.is_open()) return;
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    Write(Response::Error(tooLarge ? kTooLarge : kBadRequest, error.message()), false, 11);
  }

  void Answer(Message message) {
    Request request;
    request.method = message.method_string();
    request.body = std::move(message.body());
    if (Error error; socket_.is_open())
      request.address = socket_.remote_endpoint(error).address().to_string();
    for (const auto& header : message) {
      request.headers.emplace_back(LowerCase(header.name_string()), header.value());
    }
    Response response = router_.Handle(request, std::string(message.target()));
    if (!response.open) {
      Write(std::move(response), message.keep_alive(), message.version());
    } else if (response.status == Response::kSwitchingProtocols) {
      std::make_shared<WebSocketConnection>(all_, std::move(socket_), clock_)
          ->Start(message, response.open);
    } else {
      std::make_shared<EventStreamConnection>(all_, std::move(socket_))->Start(response.open);
    }
  }

  // An HTTP/1.0 client that asked to keep the connection waits for the header that says so, or for
  // the end of the connection: the reply speaks its version.
  void Write(Response response, bool keepAlive, unsigned version) {
    reply_ = {};
    reply_.version(version);
    reply_.result(response.status);
    reply_.keep_alive(keepAlive);
    for (const auto& [name, value] : response.headers) reply_.set(name, value);
    if (reply_.result() != http::status::no_content &&
        reply_.result() != http::status::not_modified) {
      reply_.body() = std::move(response.body);
    }
    reply_.prepare_payload();
    http::async_write(socket_, reply_, Then([this, keepAlive](Error error) {
                        if (error) return;
                        if (keepAlive) return Read();
                        // Closing with unread input would reset the connection and lose the reply.
                        socket_.shutdown(Socket::shutdown_send, error);
                        AwaitHangUp([] {});
                      }));
  }

  Socket socket_;
  Router& router_;
  const ServerClock& clock_;
  beast::flat_buffer inbox_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> reply_;
};

}  // namespace server::net
