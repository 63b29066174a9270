#pragma once

#include "server/database/path.h"

namespace server {

// "Private/StoreOrders/<transaction id>": what the app store recorded of one order.
Path StoreOrderNode(const std::string& transactionId);

// The state of an order that has been paid for.
inline constexpr const char* kPaid = "paid";
// Under a player's private node: the ids of orders neither granted nor refused.
inline constexpr const char* kOpenOrders = "StoreOpenOrders";

}  // namespace server
