#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

class Player;
struct Services;
struct MatchCount;

// The player's latest paid match, which ties its calls together: the room seats the player and
// charges the fee, the room sees the match end, then the result is booked once and one
// advertisement's reward paid for it. The onboarding match is played on the device, so its result
// is the device's word, taken once per account.
struct Entry {
  enum class Result { kOpen, kWon, kLost };

  static Entry Of(const Player& player);
  void Save(Player& player) const;

  std::string tierId;  // Empty before the first entry.
  std::string roomId;  // Empty for the onboarding match.
  bool paid = false;
  Result result = Result::kOpen;
  bool booked = false;
  std::int64_t adReward = 0;
};

inline constexpr int kNoSuchEntry = 214;

// The money of the paid matches that the rooms play. The rooms call it outside any request.
class MatchBook {
 public:
  explicit MatchBook(Services& services) : services_(services) {}

  // Whether the tier is one that a player pays for; an unknown one is played for nothing.
  bool IsPaid(const std::string& tierId) const;
  // Refuses a player who may not sit at the tier: too low a level, too few coins, or an event's
  // table that their app of `appVersion` may not play.
  void CheckSeat(const std::string& uid, const std::string& tierId,
                 const std::string& appVersion) const;
  // Charges the fee of a player seated as the match begins, if they still can pay.
  void Begin(const std::string& roomId, const std::string& tierId, const std::string& uid);
  void End(const std::string& roomId, const std::string& uid, bool won);
  // What a seat did in a match that has ended, paid or friendly: its missions, the season's
  // experience and the challenge pass (season.cpp).
  void Count(const std::string& uid, MatchCount count);
  // A friendly match that the player played to its end: counted, and paid nothing.
  void EndFriendly(const std::string& uid);
  // Whether the player holds the cosmetic now, for good or for a while still running.
  bool Owns(const std::string& uid, const std::string& itemId) const;
  // A room's chat line as the game sends it, a JSON text of {MessageText, PlayerName,
  // PlayerFirebaseID, BubbleIndex, FontColorIndex}, made over as the server writes a post: the
  // text checked, trimmed and masked, the sender's own name and id, and only looks that they
  // hold. Empty when it may not be passed on.
  std::string ChatLine(const std::string& uid, const Json& sent) const;
  // Whether the two texts are one of the catalogue's quick phrases, "InstantMessages".
  bool IsPhrase(const Json& english, const Json& arabic) const;

 private:
  Services& services_;
};

}  // namespace server
