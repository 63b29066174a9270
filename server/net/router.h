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

 private:
  Response Dispatch(Request& request, std::string_view target);

  RequestLog& log_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace server
