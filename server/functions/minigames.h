#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace server {

class Player;
struct Services;

// The player's bucket of a mini-game's leaderboard, as the clients compute it: the hash of the
// id's UTF-16 units, each adding `shift`, wrapping as a signed 32-bit integer; the absolute
// truncated remainder. "Bucket_<n>".
std::string MiniGameBucket(const std::string& uid, int bucketCount, int shift);

// Moves on the player's mini-game missions whose criterion `amount` counts, in the running
// transaction: what the season's missions count, the mini-games' tracks count too.
void CountForMiniGames(Player& player,
                       const std::function<std::int64_t(const std::string& criterion)>& amount);

void AddMiniGameFunctions(Services& services);

// Makes the web games' addresses that the seed gives from the server's root whole, with the
// address that clients use.
void PointWebGamesAt(Services& services, const std::string& address);

}  // namespace server
