#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

class Database;

// The perks that the publisher's membership leaves in a user's account there. The publisher's
// service lists and redeems them; the game's `RedeemSorvanePlusItems` then grants each redeemed
// perk once, to the player whom its owner linked at the publisher.

// The user's perks not redeemed yet, as the publisher's inventory reply.
Json PublisherInventory(const Database& database, const std::string& login);
// Marks them all redeemed and answers their ids.
Json RedeemPublisherInventory(Database& database, const std::string& login, std::int64_t now);
// Leaves a new perk with the catalogue's `SorvanePlusItems` id `code` in the user's account.
std::string GivePublisherPerk(Database& database, const std::string& login, const std::string& code,
                              const std::string& name);

}  // namespace server
