#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

class Player;
struct MatchCount;
struct Services;

// The event that owns the tier, or null.
Json EventOfTier(const Services& services, const std::string& tierId);
// Whether the event, or a scheduled offer, exists for the app of this version: between its
// "MinVersion" and "MaxVersion", both included, compared part by part as the app compares them,
// where "1.2" comes before "1.2.0". A version or a bound that is not two to four whole numbers is
// outside.
bool IsForVersion(const Json& event, const std::string& appVersion);
// Refuses a seat at an event's table to one who is not registered, to an app outside the event's
// versions, or while it is not running.
void CheckEventSeat(const Services& services, const Player& player, const std::string& tierId,
                    const std::string& appVersion);
// A win at the table of a running event counts on its board, for a player registered in it.
void CountForEvent(Services& services, const Player& player, const MatchCount& count);

}  // namespace server
