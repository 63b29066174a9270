#pragma once

#include <string>

namespace server {

struct Services;

// Puts the welcome letters of `content/seed/mail/welcome.json` into a new profile's mail, in the
// language that the profile chose.
void SendWelcomeMail(Services& services, const std::string& uid);

}  // namespace server
