#pragma once

// Private to network.cpp, the one file that pays for compiling Beast's server side.

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "server/base/keyed_hash.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/net/gathered_socket.h"
#include "server/net/handoff.h"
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
// What a socket may send before anyone signs in on it: a client asks for the configuration and a
// few public nodes while it starts, and then signs in. And what an address may send so on all its
// sockets: a household's worth.
inline constexpr double kGuestsMessagesPerSecond = 10;
inline constexpr double kGuestsMessagesAtOnce = 30;
inline constexpr double kAddressesMessagesPerSecond = 5 * kGuestsMessagesPerSecond;
inline constexpr double kAddressesMessagesAtOnce = 400;
// How many messages of a socket may wait for their turns before it is read no further.
inline constexpr int kMostWaiting = 16;

// How long a connection may keep the server waiting, in the server's seconds. A request comes
// whole within a while of the one before it, a body at no less than a slow phone's pace, and a
// reply is taken as fast.
inline constexpr double kRequestSeconds = 15;
inline constexpr double kSlowestBytesPerSecond = 64 << 10;
// What a connection that was told it ends has to hang up.
inline constexpr double kLingerSeconds = 5;
inline constexpr double kShortestWait = 1;
// A socket that has brought nothing for this long is pinged, and cut if it stays silent as long
// again: a peer that vanished without a word, such as a phone whose network went, answers nothing.
inline constexpr double kSilentSeconds = 150;

class Connection;

// The threads that read and write the WebSockets. A socket's system calls, and on loopback the
// far end's receiving too, cost the server's thread more than a room's work for a move, so that
// thread only hands the frames over. Each socket keeps to one of them, so that its frames go out
// in the order they were sent.
class Wires {
 public:
  struct Wire {
    asio::io_context io{1};
    Handoff handoff{io};
  };

  // As many as a quarter of the processors, rounded up, four at most, unless `count` says: a crowd
  // of rooms moving at once spends most of its time in the wires' sends, and a quiet room's ping
  // costs more the more wires there are to wake. The sockets' wires
  // hand on together what the sockets brought in together: the work that is ready at a wake-up,
  // up to a burst or a millisecond of it, wakes each thread that it hands work to once. Threads
  // whose each piece of work is long hand it on `alone`, as it ends.
  explicit Wires(unsigned count = 0, const char* name = "pelmora-wire", bool alone = false) {
    if (count == 0) count = std::clamp((std::thread::hardware_concurrency() + 3) / 4, 1u, 4u);
    for (unsigned n = 0; n < count; ++n) {
      Wire& wire = *wires_.emplace_back(std::make_unique<Wire>());
      guards_.push_back(asio::make_work_guard(wire.io));
      threads_.emplace_back([&io = wire.io, name, alone] {
        pthread_setname_np(pthread_self(), name);
        if (alone) return void(io.run());
        constexpr int kBurst = 64;
        constexpr auto kBurstTime = std::chrono::milliseconds(1);
        for (;;) {
          const Handoff::Hold hold;
          if (io.run_one() == 0) return;
          const auto until = std::chrono::steady_clock::now() + kBurstTime;
          for (int ran = 1; ran < kBurst && std::chrono::steady_clock::now() < until; ++ran) {
            if (io.poll_one() == 0) break;
          }
        }
      });
    }
  }
  ~Wires() { Stop(); }

  Wire& Next() { return *wires_[next_++ % wires_.size()]; }
  // The same for the same key.
  Wire& Of(std::string_view key) { return *wires_[KeyedHash(key) % wires_.size()]; }

  // Once every connection has ended. What the threads still held is let go of on this one.
  void Stop() {
    stopped = true;
    guards_.clear();
    for (auto& wire : wires_) wire->io.stop();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

  std::atomic<bool> stopped = false;

 private:
  std::vector<std::unique_ptr<Wire>> wires_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards_;
  std::vector<std::thread> threads_;
  size_t next_ = 0;
};

// What every connection shares: who is connected from where, and the server's thread.
struct Hub {
  Hub(asio::io_context& io, Wires& wires, Wires& preparing, double speed)
      : io(io), home(io), wires(wires), preparing(preparing), turns(io), speed(speed) {}

  // The bound of the messages that a player sends on all their sockets, and whether the log has
  // said that they pass it.
  struct PlayersBound {
    RateBound bound;
    bool warned = false;
    unsigned sweep = 0;  // The last sweep that found a connection of theirs.
  };
  PlayersBound& PlayersBoundOf(const std::string& uid) {
    return BoundOf(uid, kPlayersMessagesPerSecond, kPlayersMessagesAtOnce);
  }
  // Of an address's payer, "@" and the address, which no uid looks like.
  PlayersBound& AddressBoundOf(const std::string& payer) {
    return BoundOf(payer, kAddressesMessagesPerSecond, kAddressesMessagesAtOnce);
  }
  PlayersBound& BoundOf(const std::string& key, double perSecond, double atOnce) {
    auto found = playersBounds.find(key);
    if (found == playersBounds.end()) {
      found =
          playersBounds.try_emplace(key, RateBound(perSecond, atOnce, clock(), /*closes=*/false))
              .first;
    }
    return found->second;
  }

  asio::io_context& io;
  // For the wires' work that must be done on the server's thread.
  Handoff home;
  Wires& wires;
  // Where a request's body is read before its turn (see `Router::Prepare`).
  Wires& preparing;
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

  virtual void Cut() {
    Error ignored;
    Wire().close(ignored);
  }

  // When it is cut for keeping the server waiting; never, by default.
  Clock::time_point Deadline() const { return deadline_; }
  // Who pays for its turns and its messages: its address, unless a player is known.
  virtual const std::string& Payer() const { return addressPayer_; }
  // Keeps the bound of the player on it, if one is known, from the sweep's forgetting.
  virtual void KeepBound(unsigned /*sweep*/) {}
  // At each sweep, for a connection that asks after a silent peer.
  virtual void CheckSilence(Clock::time_point /*now*/) {}

 protected:
  // In the server's time, but never less than a second of the wall's: a server that runs many
  // times faster does not have its clients answer any faster.
  void ExpireIn(double seconds) { deadline_ = Clock::now() + InServerTime(seconds); }
  Clock::duration InServerTime(double seconds) const {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(kShortestWait, seconds / hub_.speed)));
  }
  void NeverExpire() { deadline_ = Clock::time_point::max(); }

  // Runs `work` in this connection's turn (see `Turns`), paid by `payer` where one is named.
  template <class Work>
  void InTurn(Work work, const std::string& payer = {}) {
    hub_.turns.Wait(payer.empty() ? Payer() : payer,
                    [keep = shared_from_this(), work = std::move(work)]() mutable { work(); });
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
  const std::string addressPayer_ = "@" + address_;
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
  // Its bytes, and then those of `shared` and `tail` if any, in one message.
  struct Frame {
    std::string bytes;
    bool binary;
    std::shared_ptr<const std::string> shared = {};
    std::string tail = {};

    size_t Size() const { return bytes.size() + (shared ? shared->size() : 0) + tail.size(); }
    std::array<asio::const_buffer, 3> Buffers() const {
      return {asio::buffer(bytes), shared ? asio::buffer(*shared) : asio::const_buffer(),
              asio::buffer(tail)};
    }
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
  const std::string& Payer() const override { return uid.empty() ? Connection::Payer() : uid; }
  void KeepBound(unsigned sweep) override {
    if (uid.empty()) return;
    const auto bound = hub_.playersBounds.find(uid);
    if (bound != hub_.playersBounds.end()) bound->second.sweep = sweep;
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

// A WebSocket, read and written on one of the wires; its session stays on the server's thread,
// where the connection also ends. A room sends and closes from its own thread.
class WebSocketConnection : public PeerConnection {
 public:
  // The wires let go of a connection as often as the server's thread does, but only that thread
  // may take it out of the hub, which it walks.
  struct DeleteAtHome {
    void operator()(WebSocketConnection* connection) const {
      if (hub->wires.stopped) {
        delete connection;
      } else {
        hub->home.Post([connection] { delete connection; });
      }
    }
    Hub* hub;
  };
  static std::shared_ptr<WebSocketConnection> Make(Hub& hub, std::string address, Wires::Wire& wire,
                                                   Socket socket) {
    return {new WebSocketConnection(hub, std::move(address), wire, std::move(socket)),
            DeleteAtHome{&hub}};
  }

  WebSocketConnection(Hub& hub, std::string address, Wires::Wire& wire, Socket socket)
      : PeerConnection(hub, std::move(address)), wire_(wire), stream_(std::move(socket)) {}
  // The session, and with it a room's line to this socket, goes while the connection is whole: a
  // room's thread sends through the line until the session shuts it, and a socket that its wire
  // cut for flooding is let go of without having ended on the server's thread.
  ~WebSocketConnection() override { session_.reset(); }

  // On another io_context, such as a wire's.
  static std::optional<Socket> Moved(Socket& socket, asio::io_context& to) {
    Error error;
    const auto protocol = socket.local_endpoint(error).protocol();
    if (error) return std::nullopt;
    const auto handle = socket.release(error);
    if (error) return std::nullopt;
    Socket moved(to);
    moved.assign(protocol, handle, error);
    if (error) {
      ::close(handle);
      return std::nullopt;
    }
    return moved;
  }

  Socket& Wire() override { return stream_.next_layer().next_layer(); }

  void Cut() override {
    if (cut_.exchange(true)) return;
    OnWire([this](Keep) { CutOnWire(); });
  }

  void Send(std::string text) override { Queue({std::move(text), false}); }
  void SendBinary(std::string bytes) override { Queue({std::move(bytes), true}); }
  void SendAround(std::string head, std::shared_ptr<const std::string> shared,
                  std::string tail) override {
    Queue({std::move(head), false, std::move(shared), std::move(tail)});
  }

  void Close(int code) override {
    if (int none = 0; !closeCode_.compare_exchange_strong(none, code)) return;
    OnWire([this, code](Keep keep) {
      closing_ = code;
      Finish(code, std::move(keep));
    });
  }

  void Start(const Message& upgrade, const SessionMaker& open) {
    OnWire([this, upgrade, open](Keep keep) {
      stream_.set_option(
          beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
      stream_.read_message_max(kLargestFrame);
      stream_.auto_fragment(false);
      // A pong, or the peer's own ping, is heard as a message is.
      stream_.control_callback(
          [this](beast::websocket::frame_type, beast::string_view) { Heard(); });
      stream_.async_accept(
          upgrade, OnWireThen(std::move(keep), [this, open](Error error, Keep) {
            if (error) return Home([this] { End(); });
            // The stream's own watch of a silent peer would set its timer again at every message;
            // the sweep asks after silent peers instead (see `CheckSilence`). The closing
            // handshake keeps its time-out.
            auto timeouts =
                beast::websocket::stream_base::timeout::suggested(beast::role_type::server);
            timeouts.idle_timeout = beast::websocket::stream_base::none();
            timeouts.keep_alive_pings = false;
            stream_.set_option(timeouts);
            Heard();
            Home([this, open] {
              if (cut_) return;
              session_ = open(*this);
              // Before the wire reads, which the handoff's lock orders after.
              if (const auto own = session_->OwnBound()) {
                ownBound_ = true;
                bound_ = guestsBound_ = RateBound(own->perSecond, own->atOnce, hub_.clock());
              }
              answers_ = session_->AnswersOnWire();
              ExpireUnlessSignedIn();
              OnWire([this](Keep keep) { Read(std::move(keep)); });
            });
          }));
    });
  }

 private:
  // Holds the connection while the wire works for it. Whichever thread lets go of it last, it is
  // deleted on the server's thread (see `DeleteAtHome`).
  using Keep = std::shared_ptr<Connection>;

  // A completion on the wire, which holds the connection as it waits.
  struct WireCompletion {
    void operator()(Error error, size_t = 0) { handler(error, std::move(keep)); }
    Keep keep;
    std::function<void(Error, Keep)> handler;
  };

  // Nothing, for one that is already on its way to be deleted.
  template <class Work>
  void OnWire(Work work) {
    Keep keep = weak_from_this().lock();
    if (!keep) return;
    wire_.handoff.Post(
        [work = std::move(work), keep = std::move(keep)]() mutable { work(std::move(keep)); });
  }
  WireCompletion OnWireThen(Keep keep, std::function<void(Error, Keep)> handler) {
    return {std::move(keep), std::move(handler)};
  }

  // Runs `work` on the server's thread.
  template <class Work>
  void Home(Work work) {
    hub_.home.Post([keep = shared_from_this(), work = std::move(work)]() mutable { work(); });
  }

  void CutOnWire() {
    Error ignored;
    Wire().close(ignored);
  }

  // The frames go straight to the socket, framed there: passing each through the stream's own
  // writing would cost the wire more than the room's work for a ping.
  void Queue(Frame frame) {
    if (closeCode_ || cut_) return;
    // Before the reply to a sign-in goes out, so that what the client sends once it has the reply
    // is held to a signed-in socket's bound.
    signedIn_ = !uid.empty();
    OnWire([this, frame = std::move(frame)](Keep keep) mutable {
      if (closing_ || !Wire().is_open() || !stream_.is_open()) return;
      GatheredSocket& socket = stream_.next_layer();
      socket.Gather(frame.binary,
                    {frame.bytes, frame.shared ? std::string_view(*frame.shared) : "", frame.tail});
      if (socket.Unsent() > kLargestBacklog) return CutOnWire();
      // What is handed over together goes out together.
      if (std::exchange(flushing_, true)) return;
      asio::post(wire_.io, [this, keep = std::move(keep)]() mutable {
        flushing_ = false;
        stream_.next_layer().Flush(std::move(keep));
      });
    });
  }

  // On the server's thread. Pinged once it has been silent a while, and cut if it stays silent as
  // long again.
  void CheckSilence(Clock::time_point now) override {
    const Clock::duration silent =
        now - Clock::time_point(Clock::duration(heardAt_.load(std::memory_order_relaxed)));
    const Clock::duration patience = InServerTime(kSilentSeconds);
    if (silent < patience) return;
    if (!pinged_.exchange(true)) {
      return OnWire([this](Keep keep) {
        if (closing_ || !stream_.is_open()) return;
        stream_.async_ping({}, OnWireThen(std::move(keep), [](Error, Keep) {}));
      });
    }
    if (silent >= 2 * patience) Cut();
  }

  // On the wire, as anything comes.
  void Heard() {
    heardAt_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    pinged_.store(false, std::memory_order_relaxed);
  }

  void Finish(int code, Keep keep) {
    const beast::websocket::close_reason reason(static_cast<std::uint16_t>(code));
    stream_.async_close(reason, OnWireThen(std::move(keep), [this](Error, Keep) { CutOnWire(); }));
  }

  void End() {
    Cut();
    session_.reset();
  }

  // Messages are read on as they come, and the socket's bound is applied there, on the wire: what
  // comes too fast is dropped, or the socket cut, before it costs the server's thread anything.
  // Reading waits only while so many that were taken wait for their turns, which the far end
  // then sees as a socket that is not read.
  void Read(Keep keep) {
    stream_.async_read(inbox_, OnWireThen(std::move(keep), [this](Error error, Keep keep) {
                         if (error) return Home([this] { End(); });
                         Heard();
                         std::string message = beast::buffers_to_string(inbox_.data());
                         inbox_.clear();
                         if (!AdmittedOnWire()) return cutOnWire_ ? void() : Read(std::move(keep));
                         if (AnsweredOnWire(message)) return Read(std::move(keep));
                         ++waiting_;
                         ++unanswered_;
                         Home([this, message = std::move(message)]() mutable {
                           InTurn([this, message = std::move(message)] {
                             const struct Answered {
                               ~Answered() { --unanswered; }
                               std::atomic<int>& unanswered;
                             } answered{unanswered_};
                             // Taken off first, so that the socket reads on even if the session
                             // throws.
                             Taken();
                             if (closeCode_ || cut_ || !Admitted()) return;
                             session_->OnMessage(message);
                             signedIn_ = !uid.empty();
                             ExpireUnlessSignedIn();
                           });
                         });
                         if (waiting_ >= kMostWaiting) {
                           paused_ = true;
                           // Unless the server's thread took one meanwhile, before the pause.
                           if (waiting_ >= kMostWaiting || !paused_.exchange(false)) return;
                         }
                         Read(std::move(keep));
                       }));
  }

  // Behind all that came before it: a message that the server's thread has yet to hand on goes
  // first.
  bool AnsweredOnWire(const std::string& message) {
    return answers_ && unanswered_ == 0 && !closeCode_ && !cut_ && answers_->Answer(message);
  }

  // On the server's thread, as a message has had its turn.
  void Taken() {
    if (--waiting_ < kMostWaiting && paused_.exchange(false)) {
      OnWire([this](Keep keep) { Read(std::move(keep)); });
    }
  }

  // On the wire.
  bool AdmittedOnWire() {
    RateBound& bound = signedIn_ ? bound_ : guestsBound_;
    switch (bound.Admit(RateBound::Clock::now(), hub_.clock())) {
      case RateBound::Verdict::Take:
        return true;
      case RateBound::Verdict::Drop:
        if (!warned_) {
          std::cerr << "server: a socket from " << address_ << " sends more than "
                    << bound.PerSecond() << " messages a second; what comes faster is dropped\n";
        }
        warned_ = true;
        return false;
      case RateBound::Verdict::Close:
        // Without waiting for its goodbye, which would mean reading on.
        std::cerr << "server: cut a socket from " << address_
                  << ", which went on sending too fast\n";
        cutOnWire_ = true;
        CutOnWire();
        return false;
    }
    return false;
  }

  // A socket that nobody has signed in on and that listens to nothing is let go of when it keeps
  // silent, as an idle connection is, and may go to make room for others.
  bool Idle() const override { return uid.empty() && Listeners() == 0; }
  void ExpireUnlessSignedIn() {
    if (Idle()) {
      ExpireIn(kRequestSeconds);
    } else {
      NeverExpire();
    }
  }

  // Dropping what comes too fast spares everyone else the server's time that it would take:
  // a player's messages on all their sockets, and before anyone signs in an address's.
  bool Admitted() {
    if (ownBound_) return true;
    const RateBound::Clock::time_point now = RateBound::Clock::now();
    const double serverSeconds = hub_.clock();
    if (uid.empty()) return AdmittedForAddress(now, serverSeconds);
    return AdmittedForPlayer(now, serverSeconds);
  }

  bool AdmittedForAddress(RateBound::Clock::time_point now, double serverSeconds) {
    return AdmittedBy(hub_.AddressBoundOf(Connection::Payer()), now, serverSeconds, address_,
                      "before signing in");
  }

  // By a bound that several sockets share, which the log tells of once.
  static bool AdmittedBy(Hub::PlayersBound& shared, RateBound::Clock::time_point now,
                         double serverSeconds, const std::string& who, const char* where) {
    auto& [bound, warned, sweep] = shared;
    if (bound.Admit(now, serverSeconds) == RateBound::Verdict::Take) return true;
    if (!warned) {
      std::cerr << "server: " << who << " sends more than " << bound.PerSecond()
                << " messages a second " << where << "; what comes faster is dropped\n";
    }
    warned = true;
    return false;
  }

  // The entry stays while the connection has it: each sweep finds it here.
  void KeepBound(unsigned sweep) override {
    const auto address = hub_.playersBounds.find(Connection::Payer());
    if (address != hub_.playersBounds.end()) address->second.sweep = sweep;
    if (playersBound_ && boundUid_ == uid) {
      playersBound_->sweep = sweep;
    } else {
      playersBound_ = nullptr;
      PeerConnection::KeepBound(sweep);
    }
  }

  bool AdmittedForPlayer(RateBound::Clock::time_point now, double serverSeconds) {
    if (!playersBound_ || boundUid_ != uid) {
      playersBound_ = &hub_.PlayersBoundOf(uid);
      boundUid_ = uid;
    }
    return AdmittedBy(*playersBound_, now, serverSeconds, uid, "on all their sockets");
  }

  // Never called: the frames go out on the wire.
  void Write(const Frame&, Completion) override {}
  void Finish(int) override {}

  Wires::Wire& wire_;
  // Zero while it is open; a room's thread reads and sets it too.
  std::atomic<int> closeCode_ = 0;
  std::atomic<bool> cut_ = false;
  // On the server's thread.
  Hub::PlayersBound* playersBound_ = nullptr;
  std::string boundUid_;  // The player whose bound that is.
  // Taken on the wire and waiting for their turns; whether the wire waits for fewer to read on.
  std::atomic<int> waiting_ = 0;
  std::atomic<bool> paused_ = false;
  // Handed to the server's thread and not yet through the session there.
  std::atomic<int> unanswered_ = 0;
  std::atomic<bool> signedIn_ = false;
  // When the peer was last heard from, in the clock's ticks, and whether it has been pinged since.
  std::atomic<Clock::rep> heardAt_ = Clock::now().time_since_epoch().count();
  std::atomic<bool> pinged_ = false;
  // On the wire.
  RateBound bound_{kMessagesPerSecond, kMessagesAtOnce, hub_.clock()};
  RateBound guestsBound_{kGuestsMessagesPerSecond, kGuestsMessagesAtOnce, hub_.clock()};
  bool warned_ = false;
  bool cutOnWire_ = false;
  // Set once, before the first read.
  bool ownBound_ = false;
  std::shared_ptr<WireAnswers> answers_;
  beast::websocket::stream<GatheredSocket, /*deflateSupported=*/false> stream_;
  beast::flat_buffer inbox_;
  bool flushing_ = false;
  std::optional<int> closing_;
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
                                                 Prepare();
                                               }));
                            }));
  }

 private:
  // At the slowest pace that is let by; a body of unknown length may be as large as any.
  static double SecondsToSend(boost::optional<std::uint64_t> bytes) {
    return static_cast<double>(bytes.value_or(kLargestBody)) / kSlowestBytesPerSecond;
  }

  // Finds who pays for the request's turn, and has its route read its body meanwhile on another
  // thread where the route asks to: the server's thread then only judges and applies it.
  void Prepare() {
    const Message& message = parser_->get();
    std::string payer = router_.PayerOf(message.target(), message[http::field::authorization]);
    if (message.body().empty() || !router_.Prepares(message.target())) {
      return InTurn([this] { Answer(parser_->release(), nullptr); }, payer);
    }
    hub_.preparing.Next().handoff.Post([this, keep = shared_from_this(), payer]() mutable {
      const Message& message = parser_->get();
      std::shared_ptr<void> prepared =
          router_.Prepare(RequestOf(message, address_), message.target(), payer);
      // The connection is let go of on the server's thread, never on this one.
      hub_.home.Post(
          [this, keep = std::move(keep), payer = std::move(payer), prepared = std::move(prepared)] {
            InTurn([this, prepared] { Answer(parser_->release(), prepared); }, payer);
          });
    });
  }

  static Request RequestOf(const Message& message, const std::string& address) {
    Request request;
    request.method = message.method_string();
    request.address = address;
    request.body = message.body();
    for (const auto& header : message) {
      request.headers.emplace_back(LowerCase(header.name_string()), header.value());
    }
    return request;
  }

  void RefuseUnreadable(Error error) {
    if (error == http::error::end_of_stream || !socket_.is_open()) return;
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    Write(Response::Error(tooLarge ? kTooLarge : kBadRequest, error.message()), false, 11);
  }

  void Answer(Message message, std::shared_ptr<void> prepared) {
    if (!socket_.is_open()) return;
    Request request;
    request.method = message.method_string();
    request.body = std::move(message.body());
    request.address = address_;
    request.prepared = std::move(prepared);
    for (const auto& header : message) {
      request.headers.emplace_back(LowerCase(header.name_string()), header.value());
    }
    Response response = router_.Handle(request, std::string(message.target()));
    if (!response.open) {
      Write(std::move(response), message.keep_alive(), message.version());
    } else if (response.status == Response::kSwitchingProtocols) {
      Wires::Wire& wire =
          response.together.empty() ? hub_.wires.Next() : hub_.wires.Of(response.together);
      if (std::optional<Socket> moved = WebSocketConnection::Moved(socket_, wire.io)) {
        WebSocketConnection::Make(hub_, address_, wire, std::move(*moved))
            ->Start(message, response.open);
      }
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
