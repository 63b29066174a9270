#pragma once

#include "server/functions/player.h"

namespace server {

struct Services;

// Amounts of one id are added up, in the order in which the ids first came. An item given for good
// has a negative amount, and a line of its own.
class RewardList : public std::vector<RewardItem> {
 public:
  void Add(const std::string& id, std::int64_t amount);
};

// Rolls the box's shard drops and adds its extra drops. A box that the catalogue lacks (null)
// gives nothing. An opened box counts for the player's missions.
void OpenBox(Player& player, const Json& box, RewardList& rewards);

}  // namespace server
