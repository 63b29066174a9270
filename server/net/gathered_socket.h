#pragma once

// Private to network.cpp, beside connections.h.

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::net {

// The socket under a server's WebSocket. It frames the messages that it is given and gathers
// them, and sends all that has gathered with one system call when flushed: the frames that one
// message brings about, such as a pong and its receipt, then cost one send and one segment in all.
// What the WebSocket itself writes, such as its handshake and its closing, goes behind them at
// once.
class GatheredSocket {
 public:
  using Socket = boost::asio::ip::tcp::socket;
  using Error = boost::system::error_code;
  using executor_type = Socket::executor_type;
  // Whatever must stay alive while bytes are on their way.
  using Keep = std::shared_ptr<void>;

  explicit GatheredSocket(Socket socket) : socket_(std::move(socket)) {}

  executor_type get_executor() { return socket_.get_executor(); }
  Socket& next_layer() { return socket_; }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return socket_.async_read_some(buffers, std::forward<Token>(token));
  }

  // The WebSocket's own writes, each done once its bytes have gone.
  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(Error, size_t)>(
        [this](auto done, const Buffers& buffers) {
          if (error_) return Post(std::move(done), error_, size_t{0});
          size_t size = 0;
          for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
            gathered_.append(static_cast<const char*>(buffer.data()), buffer.size());
            size += buffer.size();
          }
          // The waiter holds whatever its writer keeps alive.
          waiting_.push_back({std::move(done), size});
          if (!sending_) Send();
        },
        token, buffers);
  }

  // One whole message, as a server frames it: unmasked, in one frame. Its payload is the pieces
  // one after the other.
  void Gather(bool binary, std::initializer_list<std::string_view> pieces) {
    constexpr char kFinal = '\x80', kText = 1, kBinary = 2;
    gathered_ += static_cast<char>(kFinal | (binary ? kBinary : kText));
    size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    const auto length = [this, size](int bytes) {
      for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        gathered_ += static_cast<char>((size >> shift) & 0xff);
      }
    };
    if (size < 126) {
      gathered_ += static_cast<char>(size);
    } else if (size <= 0xffff) {
      gathered_ += static_cast<char>(126);
      length(2);
    } else {
      gathered_ += static_cast<char>(127);
      length(8);
    }
    for (const std::string_view piece : pieces) gathered_ += piece;
  }

  // Sends what has gathered; `keep` is held until it has gone.
  void Flush(Keep keep) {
    if (error_) return gathered_.clear();
    if (gathered_.empty() && !sending_) return;
    if (!keep_) keep_ = std::move(keep);
    if (!sending_) Send();
  }

  // Gathered or on its way.
  size_t Unsent() const { return gathered_.size() + on_way_bytes_.size(); }

  // Calls `done` once nothing gathered is left to send.
  void AfterSent(boost::asio::any_completion_handler<void(Error)> done) {
    if (!sending_ && gathered_.empty()) return Post(std::move(done), error_);
    after_sent_.push_back(std::move(done));
    if (!sending_) Send();
  }

 private:
  using Written = boost::asio::any_completion_handler<void(Error, size_t)>;
  struct Waiter {
    Written done;
    size_t size;
  };

  template <class Handler, class... Results>
  void Post(Handler handler, Results... results) {
    boost::asio::post(socket_.get_executor(), [handler = std::move(handler), results...]() mutable {
      std::move(handler)(results...);
    });
  }

  void Send() {
    sending_ = true;
    on_way_bytes_.swap(gathered_);
    gathered_.clear();
    on_way_ = std::exchange(waiting_, {});
    boost::asio::async_write(socket_, boost::asio::buffer(on_way_bytes_),
                             [this](Error error, size_t) { Sent(error); });
  }

  void Sent(Error error) {
    sending_ = false;
    on_way_bytes_.clear();
    if (error && !error_) error_ = error;
    for (Waiter& waiter : std::exchange(on_way_, {})) {
      Post(std::move(waiter.done), error_, error_ ? size_t{0} : waiter.size);
    }
    if (error_) {
      gathered_.clear();
      for (Waiter& waiter : std::exchange(waiting_, {})) Post(std::move(waiter.done), error_, 0);
    }
    if (!gathered_.empty()) return Send();
    for (auto& done : std::exchange(after_sent_, {})) Post(std::move(done), error_);
    // Last, as it may let go of the connection that holds this socket.
    const Keep last = std::move(keep_);
  }

  Socket socket_;
  bool sending_ = false;
  Error error_;
  std::string gathered_, on_way_bytes_;
  std::vector<Waiter> waiting_, on_way_;
  std::vector<boost::asio::any_completion_handler<void(Error)>> after_sent_;
  Keep keep_;
};

// The WebSocket's closing ends with this, once its close frame has gone.
template <class Handler>
void async_teardown(boost::beast::role_type role, GatheredSocket& socket, Handler&& handler) {
  socket.AfterSent(
      [role, &socket, handler = std::forward<Handler>(handler)](GatheredSocket::Error) mutable {
        boost::beast::websocket::async_teardown(role, socket.next_layer(), std::move(handler));
      });
}

inline void teardown(boost::beast::role_type role, GatheredSocket& socket,
                     GatheredSocket::Error& error) {
  boost::beast::websocket::teardown(role, socket.next_layer(), error);
}

}  // namespace server::net
