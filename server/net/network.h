#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

class Router;

// A pending call. Dropping or replacing it cancels the call.
using Timer = std::shared_ptr<void>;

// While one lives on a thread, what that thread sends on the WebSockets waits until the last one
// ends: what one piece of work sends a socket then goes out in one send, as on the server's thread.
class SendsTogether {
 public:
  SendsTogether();
  ~SendsTogether();

 private:
  std::unique_ptr<void, void (*)(void*)> hold_;
};

// The server's one thread: it accepts connections, and runs every handler and timer. Only `Post`
// and `Stop` may be called from another thread.
class Network {
 public:
  // `dateMs` is the server's date, which may be stepped; the speed runs its timers faster. More
  // connections than `connectionsPerAddress` from one address are refused as they come. The
  // sockets take `wires` threads, or as many as the processors call for.
  explicit Network(double speed, std::function<std::int64_t()> dateMs = {},
                   int connectionsPerAddress = 256, unsigned wires = 0);
  ~Network();

  // Returns the address that clients use. Throws when the port cannot be had.
  std::string Listen(const std::string& address, int port, Router& router);
  // Returns after `Stop`, with every connection ended and every Session destroyed.
  void Run();
  void Stop();

  void Post(std::function<void()> action);
  // The delay is divided by the server's speed.
  [[nodiscard]] Timer After(double seconds, std::function<void()> action);
  // Runs the action in a turn of its own among the connections' work (see net::Turns), paid by
  // `payer`: the server's own chores wait behind the players who cost it less.
  [[nodiscard]] Timer InTurn(const std::string& payer, std::function<void()> action);

  // Cuts the player's sockets and streams without a goodbye, and returns how many there were.
  int Cut(const std::string& uid);
  // How many database locations the player's sockets and streams follow.
  int Listeners(const std::string& uid) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
