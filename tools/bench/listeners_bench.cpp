/*
 * Runs a server in this process, connects both kinds of listener to it and times how long each
 * change takes to reach them. The constructors block until a listener is connected, and Follow
 * then queues reads whose handlers run only while Measure turns the io_context. Those handlers
 * therefore share the bench's own thread, while a short-lived writer thread makes each change. The
 * two Latencies hand the write times to the handlers and collect the samples for the final
 * percentiles.
 */
#include <QTemporaryDir>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/server.h"
#include "tools/bench/bench.h"

// How long the server takes to tell many clients of one location of a change: half listen over
// the database socket, half follow a REST event stream, all at once, over loopback.

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kListenersEach = 500;
constexpr int kChanges = 20;
constexpr auto kLocation = "RemoteMessages-V2/Bench";
constexpr auto kPatience = std::chrono::seconds(10);

// What each listener saw of each change, in milliseconds after the write began.
struct Latencies {
  // Runs only on the thread that turns the io_context, so samples and awaited need no lock.
  void Heard(int change) {
    const auto since = Clock::now() - written.at(change).load();
    samples.push_back(std::chrono::duration<double, std::milli>(since).count());
    --awaited;
  }

  // Atomic because the writer thread stores the times. Changes count from 1, hence the extra slot.
  std::vector<std::atomic<Clock::time_point>> written =
      std::vector<std::atomic<Clock::time_point>>(kChanges + 1);
  std::vector<double> samples;
  int awaited = 0;
};

tcp::endpoint Endpoint(const std::string& address) {
  const auto port = std::stoi(address.substr(address.rfind(':') + 1));
  return {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)};
}

int ChangeIn(const Json& value) { return value.is_object() ? value.value("n", 0) : 0; }

class SocketListener {
 public:
  // Each from an address of its own, as players' phones are: before a sign-in, what one address
  // may ask is bounded.
  SocketListener(asio::io_context& io, const std::string& address, int from, Latencies& latencies)
      : stream_(io), latencies_(latencies) {
    tcp::socket& socket = stream_.next_layer();
    socket.open(tcp::v4());
    // Port 0 lets the system choose one. Listener 0 binds to an address ending in 1.1, 249 to
    // 1.250, 250 to 2.1 and 499 to 2.250, so no two share an address.
    socket.bind({asio::ip::make_address_v4("127.0." + std::to_string(1 + from / 250) + "." +
                                           std::to_string(1 + from % 250)),
                 0});
    socket.connect(Endpoint(address));
    stream_.handshake("localhost", "/socket");
    stream_.write(asio::buffer(Json{{"op", "listen"}, {"path", kLocation}, {"id", 1}}.dump()));
    for (int first = 0; first < 2; ++first) stream_.read(buffer_);  // The reply and the value.
    // Reads append to the buffer, and Follow parses all of it as one message.
    buffer_.clear();
  }

  void Follow() {
    stream_.async_read(buffer_, [this](beast::error_code error, size_t) {
      // An error ends this listener's reads silently; the next change it misses then counts as
      // lost in Measure.
      if (error) return;
      const Json event = Json::parse(beast::buffers_to_string(buffer_.data()));
      buffer_.clear();
      if (event.value("event", "") == "value") latencies_.Heard(ChangeIn(event["data"]));
      Follow();
    });
  }

 private:
  beast::websocket::stream<tcp::socket> stream_;
  beast::flat_buffer buffer_;
  Latencies& latencies_;
};

class StreamListener {
 public:
  StreamListener(asio::io_context& io, const std::string& address, Latencies& latencies)
      : socket_(io), latencies_(latencies) {
    socket_.connect(Endpoint(address));
    const std::string request =
        "GET /db/" + std::string(kLocation) + ".json HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n";
    asio::write(socket_, asio::buffer(request));
    asio::read_until(socket_, asio::dynamic_buffer(unread_), "\r\n\r\n");
    if (!unread_.starts_with("HTTP/1.1 200")) throw std::runtime_error(unread_);
    // read_until may take in more than the header, so whatever came after it stays for Follow.
    unread_.erase(0, unread_.find("\r\n\r\n") + 4);
  }

  void Follow() {
    asio::async_read_until(socket_, asio::dynamic_buffer(unread_), "\n\n",
                           [this](beast::error_code error, size_t length) {
                             if (error) return;
                             // The length runs to the end of the first blank line; events already
                             // read beyond it stay for the next round.
                             OnEvent(unread_.substr(0, length));
                             unread_.erase(0, length);
                             Follow();
                           });
  }

 private:
  void OnEvent(const std::string& text) {
    constexpr std::string_view kData = "data: ";
    if (!text.starts_with("event: put")) return;
    const Json put = Json::parse(text.substr(text.find(kData) + kData.size()));
    // The starting value has n at 0 and is not a change, so it is passed over.
    if (const int change = ChangeIn(put["data"])) latencies_.Heard(change);
  }

  tcp::socket socket_;
  std::string unread_;
  Latencies& latencies_;
};

// Writes each change once every listener has heard of the one before.
void Measure(server::Server& server, asio::io_context& io, Latencies& sockets, Latencies& streams) {
  for (int change = 1; change <= kChanges; ++change) {
    sockets.awaited = streams.awaited = kListenersEach;
    // The write has its own thread so that events are read while Admin is still running; otherwise
    // the rest of that call could add to the samples.
    std::thread writer([&server, &sockets, &streams, change] {
      sockets.written[change] = streams.written[change] = Clock::now();
      server.Admin({"set", kLocation, Json{{"n", change}}.dump()});
    });
    const auto deadline = Clock::now() + kPatience;
    while ((sockets.awaited > 0 || streams.awaited > 0) && Clock::now() < deadline) {
      io.run_one_for(kPatience);
    }
    // Joined before the throw, because destroying a thread object that is still joinable ends the
    // program.
    writer.join();
    if (sockets.awaited > 0 || streams.awaited > 0) throw std::runtime_error("a change got lost");
  }
}

}  // namespace

BENCH(Listeners) {
  // Declared before the server, so that the folder outlives it.
  const QTemporaryDir data;
  // The streams all come from one address.
  server::Server server({.dataFolder = data.path().toStdString(),
                         .connectionsPerAddress = 3 * kListenersEach,
                         .ownsProcess = true});
  // Set before anyone connects, as each SocketListener waits for a first value.
  server.Admin({"set", kLocation, R"({"n": 0})"});

  // Declared before the listeners, whose sockets must be destroyed before it is.
  asio::io_context io;
  Latencies sockets, streams;
  std::vector<std::unique_ptr<SocketListener>> socketListeners;
  std::vector<std::unique_ptr<StreamListener>> streamListeners;
  for (int i = 0; i < kListenersEach; ++i) {
    socketListeners.push_back(std::make_unique<SocketListener>(io, server.Address(), i, sockets));
    streamListeners.push_back(std::make_unique<StreamListener>(io, server.Address(), streams));
  }
  for (auto& listener : socketListeners) listener->Follow();
  for (auto& listener : streamListeners) listener->Follow();
  Measure(server, io, sockets, streams);

  // Each kind gives 500 * 20 = 10,000 samples, so about 100 may be slower than the limit. The 500
  // in both labels is written out and has to change with kListenersEach.
  Bench::AtMost("500 socket listeners hear a change, 99th percentile",
                Bench::Percentile(sockets.samples, 0.99), 50, "ms");
  Bench::AtMost("500 REST streams hear a change, 99th percentile",
                Bench::Percentile(streams.samples, 0.99), 50, "ms");
}
