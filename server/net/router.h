#pragma once

#include <map>

#include "server/net/http.h"
#include "server/net/request_log.h"

namespace server {

// Hands each request to the service named by its first path segment, and logs it.
class Router {
 public:
  using Handler = std::function<Response(const Request&)>;

  explicit Router(RequestLog& log) : log_(log) {}

  // The handler may throw a Refusal, and may answer with `Response::WebSocket`.
  void Add(const std::string& route, Handler handler);

  // Every outcome is a response: this does not throw.
  Response Handle(Request& request, std::string_view target);

  // Who pays for a request's turn on the server's thread (see net::Turns), known before the
  // request is answered: the signed-in player whose token it carries, or empty for its address.
  // Else every player behind one address, loopback's included, waited behind the costliest.
  using PayerFinder =
      std::function<std::string(std::string_view target, std::string_view authorization)>;
  void FindPayersBy(PayerFinder finder) { payerFinder_ = std::move(finder); }
  // Empty when none is found; this does not throw.
  std::string PayerOf(std::string_view target, std::string_view authorization) const;

  // Work on a route's request that needs nothing of the server's state, such as reading a large
  // body, done on another thread before the request's turn, so that the server's one thread
  // spends a turn only on what must be done there. `payer` is the signed-in player, if known.
  // What it returns is the request's `prepared`; null, or a throw, leaves the handler all the
  // work, refusals included.
  using Preparer = std::function<std::shared_ptr<void>(const Request&, const std::string& payer)>;
  void Prepare(const std::string& route, Preparer preparer) {
    preparers_[route] = std::move(preparer);
  }
  bool Prepares(std::string_view target) const;
  // On any thread; this does not throw.
  std::shared_ptr<void> Prepare(Request request, std::string_view target,
                                const std::string& payer) const;

 private:
  Response Dispatch(Request& request, std::string_view target);

  RequestLog& log_;
  std::map<std::string, Handler> handlers_;
  PayerFinder payerFinder_;
  std::map<std::string, Preparer> preparers_;
};

}  // namespace server
