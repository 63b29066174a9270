#pragma once

namespace server {

struct Services;

// The publisher's account service: an authorisation code with PKCE, then bearer calls.
void AddPublisher(Services& services);

}  // namespace server
