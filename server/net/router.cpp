/*
 * Looks a request up by its route in two maps, one of handlers that answer it and one of preparers
 * that work ahead, and turns what they throw into a plain result. Handle dispatches first and then
 * logs, whether the request was served or refused.
 */
#include "server/net/router.h"

#include <iostream>

#include "server/base/refusal.h"

namespace server {

void Router::Add(const std::string& route, Handler handler) {
  handlers_[route] = std::move(handler);
}

Response Router::Handle(Request& request, std::string_view target) {
  Response response = Dispatch(request, target);
  // Has to follow Dispatch, which parses the target into `request` and so sets the route that the
  // log line shows.
  log_.Add(request, response.status);
  return response;
}

std::string Router::PayerOf(std::string_view target, std::string_view authorization) const {
  if (!payerFinder_) return {};
  try {
    return payerFinder_(target, authorization);
  } catch (const std::exception&) {
    return {};
  }
}

bool Router::Prepares(std::string_view target) const {
  if (preparers_.empty()) return false;
  Request request;
  try {
    request.SetTarget(target);
  } catch (const std::exception&) {
    return false;
  }
  return preparers_.contains(request.route);
}

// Works on its own copy of the request, so that parsing the target here leaves the caller's
// untouched.
std::shared_ptr<void> Router::Prepare(Request request, std::string_view target,
                                      const std::string& payer) const {
  try {
    request.SetTarget(target);
    const auto preparer = preparers_.find(request.route);
    return preparer == preparers_.end() ? nullptr : preparer->second(request, payer);
  } catch (const std::exception&) {
    return nullptr;
  }
}

Response Router::Dispatch(Request& request, std::string_view target) {
  try {
    request.SetTarget(target);
    const auto handler = handlers_.find(request.route);
    if (handler == handlers_.end()) throw Refusal(kNotFound, "no such service");
    return handler->second(request);
  } catch (const Refusal& refusal) {
    // A refusal's own text goes to the client; the text of other exceptions goes to stderr alone,
    // behind a plain 500.
    return Response::Error(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    std::cerr << "server: /" << request.route << " failed: " << error.what() << '\n';
    return Response::Error(500, "the server failed");
  }
}

}  // namespace server
