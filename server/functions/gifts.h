#pragma once

#include "server/functions/player.h"

namespace server {

// The day's coin gift from `me` to `other`, paid by `me`. Refuses one sent already today, one past
// the day's limit, one to a player whom too many gifts await, and a short wallet.
void SendCoinGift(Services& services, Player& me, Player& other);

}  // namespace server
