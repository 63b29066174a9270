#pragma once

#include <QString>

#include "kits/rooms/room_state.h"

class Player;

// Lookups from a seat into the room state. Each gives null, false or -1 outside a room and for a
// seat without a human; a pointer is good until the room's next patch.
namespace PlayerUtilities {

const PelmoraColyseus::NetworkPlayer* GetPlayerWithIndex(int index);
const PelmoraColyseus::NetworkPlayer* GetNetworkPlayer(const Player* player);
const PelmoraColyseus::NetworkUser* GetNetworkUser(const Player* player);

bool IsBlockedByLocalPlayer(const PelmoraColyseus::NetworkUser* user);
bool IsSeatBlockedByLocalPlayer(int seat);

int GetPlayerIndexForNetworkUserWithFirebaseID(const QString& userId);
const PelmoraColyseus::NetworkUser* GetNetworkUserWithFirebaseID(const QString& userId);

// Brings a seat up to date after somebody took or left it during the match.
void ReInitPlayer(Player* player);

}  // namespace PlayerUtilities
