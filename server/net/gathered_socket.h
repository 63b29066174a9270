#pragma once

// Private to network.cpp, beside connections.h.

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace server::net {

// A socket under a WebSocket that gathers the frames written while it is held, and sends them
// with one system call as it is let go: the frames that one message brings about, such as a pong
// and its receipt, then cost the wire one send and one segment in all. A write completes as soon
// as its bytes are gathered only while the socket is held and nothing is on its way; otherwise
// once its bytes have gone, so that a peer which stops reading still holds its writer back.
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

  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(Error, size_t)>(
        [this](auto done, const Buffers& buffers) {
          size_t size = 0;
          for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
            gathered_.append(static_cast<const char*>(buffer.data()), buffer.size());
            size += buffer.size();
          }
          Gathered(Written(std::move(done)), size);
        },
        token, buffers);
  }

  void Hold() { held_ = true; }
  // `keep` is held until what was gathered has gone.
  void Release(Keep keep) {
    held_ = false;
    if (!sending_ && !gathered_.empty()) Send(std::move(keep));
  }

  // Calls `done` once nothing gathered is left to send.
  void AfterSent(boost::asio::any_completion_handler<void(Error)> done) {
    if (!sending_ && gathered_.empty()) return Post(std::move(done), error_);
    afterSent_.push_back(std::move(done));
    if (!sending_) Send({});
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

  void Gathered(Written done, size_t size) {
    if (error_) {
      gathered_.clear();
      return Post(std::move(done), error_, size_t{0});
    }
    if (held_ && !sending_) return Post(std::move(done), Error{}, size);
    // The waiter holds whatever its writer keeps alive.
    waiting_.push_back({std::move(done), size});
    if (!sending_ && !held_) Send({});
  }

  void Send(Keep keep) {
    sending_ = true;
    sending_bytes_.swap(gathered_);
    gathered_.clear();
    on_way_ = std::exchange(waiting_, {});
    boost::asio::async_write(socket_, boost::asio::buffer(sending_bytes_),
                             [this, keep = std::move(keep)](Error error, size_t) mutable {
                               Sent(error, std::move(keep));
                             });
  }

  void Sent(Error error, Keep keep) {
    sending_ = false;
    if (error && !error_) error_ = error;
    for (Waiter& waiter : std::exchange(on_way_, {})) {
      Post(std::move(waiter.done), error_, error_ ? size_t{0} : waiter.size);
    }
    if (error_) {
      gathered_.clear();
      for (Waiter& waiter : std::exchange(waiting_, {})) Post(std::move(waiter.done), error_, 0);
    }
    if (!gathered_.empty() && (!held_ || !waiting_.empty() || !afterSent_.empty())) {
      return Send(std::move(keep));
    }
    if (gathered_.empty()) {
      for (auto& done : std::exchange(afterSent_, {})) Post(std::move(done), error_);
    }
  }

  Socket socket_;
  bool held_ = false, sending_ = false;
  Error error_;
  std::string gathered_, sending_bytes_;
  std::vector<Waiter> waiting_, on_way_;
  std::vector<boost::asio::any_completion_handler<void(Error)>> afterSent_;
};

// The WebSocket's closing handshake ends with this, once the close frame has gone.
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
