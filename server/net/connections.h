#pragma once

// Private to network.cpp, the one file that pays for compiling Beast's server side.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/net/rate_bound.h"
#include "server/net/router.h"
#include "server/net/turns.h"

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
// What a player may send on all their sockets together: two sockets' worth.
inline constexpr double kPlayersMessagesPerSecond = 2 * kMessagesPerSecond;
inline constexpr double kPlayersMessagesAtOnce = 2 * kMessagesAtOnce;

// How long a connection may keep the server waiting, in the server's seconds. A request comes
// whole within a while of the one before it, a body at no less than a slow phone's pace, and a
// reply is taken as fast.
inline constexpr double kRequestSeconds = 15;
inline constexpr double kSlowestBytesPerSecond = 64 << 10;
// What a connection that was told it ends has to hang up.
inline constexpr double kLingerSeconds = 5;
inline constexpr double kShortestWait = 1;

class Connection;

// What every connection shares: who is connected from where, and the server's thread.
struct Hub {
  Hub(asio::io_context& io, double speed) : turns(io), speed(speed) {}

  // The bound of the messages that a player sends on all their sockets, and whether the log has
  // said that they pass it.
  struct PlayersBound {
    RateBound bound;
    bool warned = false;
  };
  PlayersBound& PlayersBoundOf(const std::string& uid) {
    return playersBounds
        .try_emplace(uid, RateBound(kPlayersMessagesPerSecond, kPlayersMessagesAtOnce, clock(),
                                    /*closes=*/false))
        .first->second;
  }

  std::set<Connection*> all;
  std::map<std::string, int> perAddress;
  std::map<std::string, PlayersBound> playersBounds;
  Turns turns;
  double speed;
  ServerClock clock;
};

// Any open connection. It lives as long as one of its reads or writes is pending.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Clock = std::chrono::steady_clock;

  Connection(Hub& hub, std::string address) : hub_(hub), address_(std::move(address)) {
    hub_.all.insert(this);
    ++hub_.perAddress[address_];
  }
  virtual ~Connection() {
    hub_.all.erase(this);
    if (--hub_.perAddress[address_] == 0) hub_.perAddress.erase(address_);
  }

  virtual Socket& Wire() = 0;
  // Whether it only waits for a request, and may go to make room for others.
  virtual bool Idle() const { return false; }

  void Cut() {
    Error ignored;
    Wire().close(ignored);
  }

  // When it is cut for keeping the server waiting; never, by default.
  Clock::time_point Deadline() const { return deadline_; }
  // Who pays for its turns and its messages: its address, unless a player is known.
  virtual std::string Payer() const { return "@" + address_; }

 protected:
  // In the server's time, but never less than a second of the wall's: a server that runs many
  // times faster does not have its clients answer any faster.
  void ExpireIn(double seconds) {
    deadline_ = Clock::now() +
                std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(std::max(kShortestWait, seconds / hub_.speed)));
  }
  void NeverExpire() { deadline_ = Clock::time_point::max(); }

  // Runs `work` in this connection's turn (see `Turns`).
  void InTurn(std::function<void()> work) {
    hub_.turns.Wait(Payer(), [keep = shared_from_this(), work = std::move(work)] { work(); });
  }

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

  Hub& hub_;
  const std::string address_;

 private:
  std::array<char, 4096> waste_;
  Clock::time_point deadline_ = Clock::time_point::max();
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
  std::string Who() { return uid.empty() ? address_ : uid; }
  std::string Payer() const override { return uid.empty() ? Connection::Payer() : uid; }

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
  EventStreamConnection(Hub& hub, std::string address, Socket socket)
      : PeerConnection(hub, std::move(address)), socket_(std::move(socket)) {}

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
  WebSocketConnection(Hub& hub, std::string address, Socket socket)
      : PeerConnection(hub, std::move(address)), stream_(std::move(socket)) {}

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
  // The next message is read once this one has had its turn.
  void Read() {
    stream_.async_read(inbox_, Then([this](Error error) {
                         if (error) return End();
                         InTurn([this] {
                           const std::string message = beast::buffers_to_string(inbox_.data());
                           inbox_.clear();
                           // Reading on first lets the connection end even if the session throws.
                           Read();
                           if (!IsClosing() && Admitted()) session_->OnMessage(message);
                         });
                       }));
  }

  // Dropping what comes too fast spares everyone else the server's time that it would take.
  bool Admitted() {
    switch (bound_.Admit(RateBound::Clock::now(), hub_.clock())) {
      case RateBound::Verdict::Take:
        return uid.empty() || AdmittedForPlayer();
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

  bool AdmittedForPlayer() {
    auto& [bound, warned] = hub_.PlayersBoundOf(uid);
    if (bound.Admit(RateBound::Clock::now(), hub_.clock()) == RateBound::Verdict::Take) return true;
    if (!warned) {
      std::cerr << "server: " << uid << " sends more than " << bound.PerSecond()
                << " messages a second on all their sockets; what comes faster is dropped\n";
    }
    warned = true;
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
  RateBound bound_{kMessagesPerSecond, kMessagesAtOnce, hub_.clock()};
  bool warned_ = false;
};

// Answers one request after another, until one of them turns it into a stream or a WebSocket.
class HttpConnection : public Connection {
 public:
  HttpConnection(Hub& hub, std::string address, Socket socket, Router& router)
      : Connection(hub, std::move(address)), socket_(std::move(socket)), router_(router) {}

  Socket& Wire() override { return socket_; }
  bool Idle() const override { return idle_; }

  void Read() {
    parser_.emplace();
    parser_->body_limit(kLargestBody);
    idle_ = true;
    ExpireIn(kRequestSeconds);
    http::async_read_header(socket_, inbox_, *parser_, Then([this](Error error) {
                              idle_ = false;
                              if (error) return RefuseUnreadable(error);
                              ExpireIn(kRequestSeconds + SecondsToSend(parser_->content_length()));
                              http::async_read(socket_, inbox_, *parser_, Then([this](Error error) {
                                                 if (error) return RefuseUnreadable(error);
                                                 NeverExpire();
                                                 InTurn([this] { Answer(parser_->release()); });
                                               }));
                            }));
  }

 private:
  // At the slowest pace that is let by; a body of unknown length may be as large as any.
  static double SecondsToSend(boost::optional<std::uint64_t> bytes) {
    return static_cast<double>(bytes.value_or(kLargestBody)) / kSlowestBytesPerSecond;
  }

  void RefuseUnreadable(Error error) {
    if (error == http::error::end_of_stream || !socket_.is_open()) return;
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    Write(Response::Error(tooLarge ? kTooLarge : kBadRequest, error.message()), false, 11);
  }

  void Answer(Message message) {
    if (!socket_.is_open()) return;
    Request request;
    request.method = message.method_string();
    request.body = std::move(message.body());
    request.address = address_;
    for (const auto& header : message) {
      request.headers.emplace_back(LowerCase(header.name_string()), header.value());
    }
    Response response = router_.Handle(request, std::string(message.target()));
    if (!response.open) {
      Write(std::move(response), message.keep_alive(), message.version());
    } else if (response.status == Response::kSwitchingProtocols) {
      std::make_shared<WebSocketConnection>(hub_, address_, std::move(socket_))
          ->Start(message, response.open);
    } else {
      std::make_shared<EventStreamConnection>(hub_, address_, std::move(socket_))
          ->Start(response.open);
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
    ExpireIn(kRequestSeconds + SecondsToSend(std::uint64_t(reply_.body().size())));
    http::async_write(socket_, reply_, Then([this, keepAlive](Error error) {
                        if (error) return;
                        if (keepAlive) return Read();
                        // Closing with unread input would reset the connection and lose the reply.
                        socket_.shutdown(Socket::shutdown_send, error);
                        ExpireIn(kLingerSeconds);
                        AwaitHangUp([] {});
                      }));
  }

  Socket socket_;
  Router& router_;
  bool idle_ = false;
  beast::flat_buffer inbox_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> reply_;
};

}  // namespace server::net
