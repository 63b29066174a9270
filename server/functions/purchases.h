#pragma once

#include "server/database/path.h"

namespace server {

struct Services;

// "Private/StoreOrders/<transaction id>": what the app store recorded of one order.
Path StoreOrderNode(const std::string& transactionId);

// The state of an order that has been paid for, and of one whose money the store gave back.
inline constexpr const char* kPaid = "paid";
inline constexpr const char* kRefunded = "refunded";
// Under a player's private node: the ids of orders neither granted nor refused.
inline constexpr const char* kOpenOrders = "StoreOpenOrders";

// Whether the player's saved payload names what is sold once and was bought already, or whose
// earlier order is still to be granted: the store then takes no payment for it.
bool IsSoldOut(const Services& services, const std::string& uid, const std::string& product);

}  // namespace server
