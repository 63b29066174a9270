#pragma once

#include "server/net/http.h"

namespace server {

// One blocking exchange with the server at `address` ("http://host:port"). Throws without a reply.
Response Fetch(const std::string& address, const std::string& method, const std::string& target,
               const std::string& body = {}, const Fields& headers = {});

}  // namespace server
