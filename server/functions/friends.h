#pragma once

#include "server/functions/player.h"

namespace server {

inline constexpr const char* kFriendsList = "ProfileData/FriendsList/Friends";
inline constexpr const char* kFriendRequests = "ProfileData/FriendsRequests/Requests";
inline constexpr const char* kBlockList = "ProfileData/BlockList";

// Whether `player` has blocked `uid`.
bool Blocks(const Player& player, const std::string& uid);
// Whether either of the two has blocked the other.
bool EitherBlocks(const Player& one, const Player& other);
bool AreFriends(const Player& player, const std::string& uid);

// The player's friends, without those who have deleted their profile since.
std::vector<Player> FriendsOf(const Player& player);

// The client's PlayerMiniProfile of `other` as `viewer` sees it: how the two stand, whether the
// viewer likes them, and what `other` is doing.
Json ProfileAsSeenBy(const Player& viewer, const Player& other);

// `me` takes the request of `sender`: both lists and counters change, and the sender hears of it.
// Refuses when either list is full.
void AcceptRequest(Services& services, Player& me, Player& sender);
// Asks `other` to be friends, unless they have asked already. Refuses a blocked pair, friends,
// a full list of the sender's, and a receiver whom too many requests await.
void SendRequest(Services& services, Player& me, Player& other);

// The seeded players who answer requests, send gifts and ask back on the server's clock.
void AddAnsweringPlayers(Services& services);

// A push to the player's devices, with its title and the body in their language.
void Notify(Services& services, const Player& receiver, const std::string& title,
            const char* english, const char* arabic, Json data);

}  // namespace server
