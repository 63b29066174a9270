#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

struct MatchCount;
struct Services;

// What the rooms book of the matches that they play, outside any request: the seat and its fee
// as a match begins, its result as it ends, then what each seat did, for the season, the boards,
// the events and the guilds.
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
  // What a seat did in a match that has ended, paid or friendly: its kills, its missions, the
  // season's experience and the challenge pass, the boards and the event of a paid match, and
  // its guild's missions.
  void Count(const std::string& uid, MatchCount count);
  // A gift that a seated player sent to the table of a match that is not friendly.
  void CountGift(const std::string& uid);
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
