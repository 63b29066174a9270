#pragma once

#include "server/functions/player.h"

namespace server {

struct Call;

// The free gifts' row: "Rewarded_Gift_1" onwards, then the daily free box. The
// row is claimed in order within a day that starts with its first claim; "LastGiftTime" holds that
// start and "LastGiftIndex" the last place claimed in it.
bool IsRewardedGift(const std::string& id);
// What each gift holds, kept from the catalogue that every client reads.
const Json& RewardedGifts(const Call& call);
// The number of gifts before the box: the catalogue's records numbered on from 1 without a gap.
int RewardedGiftCount(const Call& call);
// Refuses a place of the row that is not the next one on the server's clock, or an advertised
// gift past the player's advertisements, and otherwise records the claim.
void UseUpRewardedGift(const Call& call, Player& player, int index);

}  // namespace server
