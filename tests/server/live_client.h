#pragma once

#include <memory>
#include <string>

#include "server/base/json.h"

namespace server {

// Blocking clients of the two kinds of connection that stay open. A read throws when the connection
// has ended, or when nothing comes for a long time.

class SocketClient {
 public:
  explicit SocketClient(const std::string& address);
  // Vanishes without a closing handshake, like a killed client.
  ~SocketClient();

  void SendText(const std::string& text);
  // Adds the id and returns the reply. Events that come first are kept for `NextEvent`.
  Json Ask(Json request);
  Json NextEvent();
  // The events that the server has sent up to now.
  std::vector<Json> TakeEvents();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

class StreamClient {
 public:
  StreamClient(const std::string& address, const std::string& target);
  ~StreamClient();

  // {"event": name, "data": payload}
  Json NextEvent();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server
