#pragma once

#include "server/database/path.h"

namespace server {

// "Private/StoreOrders/<transaction id>": what the app store recorded of one order.
Path StoreOrderNode(const std::string& transactionId);

// The state of an order that has been paid for.
inline constexpr const char* kPaid = "paid";

}  // namespace server
