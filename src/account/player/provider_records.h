#pragma once

#include "base/social/player_info.h"

struct BackendUser;

// One record for each way of signing in that the account has, with the address of a large photo.
std::vector<EmailInfo> ProviderRecords(const BackendUser& user);
