#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/base/json.h"

namespace server {

// What a form from outside may hold, as a JSON text may be so long and hold so many values.
inline constexpr size_t kLongestForm = kLongestJson;
inline constexpr size_t kMostFormFields = kMostJsonValues;

// Name and value pairs in the order they were sent: a query, a form or headers.
class Fields : public std::vector<std::pair<std::string, std::string>> {
 public:
  using vector::vector;

  // Refuses a form that is badly encoded (400), or longer or of more fields than the bounds (413).
  static Fields FromForm(std::string_view encoded);
  // The value of the form's first field of that name, or an empty text, decoding no other value:
  // who sends a request is known before the rest of it is read. Refuses as the whole form would,
  // on the part of it that it reads.
  static std::string OneOfForm(std::string_view encoded, std::string_view name);
  std::string ToForm() const;

  // An empty text when there is no such field.
  std::string Get(std::string_view name) const;
  // Refuses the request when the field is absent or empty.
  std::string Required(std::string_view name) const;
};

struct Request {
  // Takes the request line's target apart. Refuses one that is badly encoded.
  void SetTarget(std::string_view target);
  void RequireMethod(std::string_view expected) const;
  // The path below the route, such as "api/player".
  std::string Path() const;
  std::string BearerToken() const;

  std::string method;
  std::string route;                  // The first segment of the path.
  std::vector<std::string> segments;  // The others, decoded.
  bool hasFinalSlash = false;         // Means nothing, but the log shows it.
  Fields query;
  Fields headers;  // Names in lower case.
  std::string body;
  std::string address;  // The caller's, as the connection shows it; what limits go by.
  // What the route's preparer made of the request before its turn, if anything (see
  // `Router::Prepare`); the handler may take it over.
  std::shared_ptr<void> prepared;
};

// The far end of a WebSocket or an event stream. No call re-enters the server: when one ends the
// connection, its Session is destroyed later.
class Peer {
 public:
  virtual ~Peer() = default;

  virtual void Send(std::string text) = 0;
  virtual void SendBinary(std::string bytes) = 0;
  // The same as sending `head`, `shared` and `tail` as one text, where the text in the middle goes
  // out to many peers as it is: each of a hundred listeners of a large node was sent a copy.
  virtual void SendAround(std::string head, std::shared_ptr<const std::string> shared,
                          std::string tail) {
    Send(head + *shared + tail);
  }
  // Ends the connection once everything sent has gone out. Only a WebSocket carries the code.
  virtual void Close(int code) = 0;

  // The player on this connection, once known. The admin command `drop` goes by it.
  std::string uid;
};

// What a socket's session answers on the socket's own wire, sparing the server's thread a message
// that needs nothing of it. Called in the order the socket's messages come, only while none of the
// earlier ones waits for the server's thread, and perhaps after the session has gone, so it holds
// nothing of the session's.
class WireAnswers {
 public:
  virtual ~WireAnswers() = default;
  // True if it answered `message`, which then goes no further: the socket's own bound is the only
  // one it counts against.
  virtual bool Answer(const std::string& message) = 0;
};

// What the server keeps for a Peer. It is destroyed when the connection ends, however it ends.
class Session {
 public:
  virtual ~Session() = default;

  virtual void OnMessage(const std::string& /*message*/) {}
  // How many messages a second its peer may send, and how many at once, where the socket's general
  // bound does not fit: a session that has one is held to it alone, by neither the player's bound
  // on all their sockets nor their address's.
  struct Bound {
    double perSecond;
    double atOnce;
  };
  virtual std::optional<Bound> OwnBound() const { return std::nullopt; }
  // How many database locations it follows for its peer.
  virtual int Listeners() const { return 0; }
  // What it answers on the wire, asked once as it opens.
  virtual std::shared_ptr<WireAnswers> AnswersOnWire() { return nullptr; }
};

using SessionMaker = std::function<std::unique_ptr<Session>(Peer&)>;

struct Response {
  static Response Of(const Json& body, int status = 200);
  static Response Error(int status, const std::string& reason);
  // Keeps the connection open as a server-sent event stream, or as a WebSocket.
  static Response EventStream(SessionMaker open);
  static Response WebSocket(const Request& request, SessionMaker open);

  static constexpr int kSwitchingProtocols = 101;

  int status = 200;
  std::string body;
  Fields headers;
  SessionMaker open;
  // WebSockets of the same key keep to one of the server's wires, so that what their peers send
  // together, and what is sent to them together, wakes one thread; empty for any wire.
  std::string together;
};

}  // namespace server
