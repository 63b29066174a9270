#pragma once

#include "server/functions/player.h"

namespace server {

// The cosmetics that a player holds, in the form of the client's PlayerInventory.
class Inventory {
 public:
  static constexpr std::int64_t kPermanent = -1;

  Inventory(Services& services, Player& player) : services_(services), player_(player) {}

  Json All() const;
  // Null when the item is not held.
  Json Find(const std::string& id) const;

  // Gives the item for `days`, or for good. A rental still running is extended.
  void Add(const std::string& id, std::int64_t days);
  void AddDefaults();
  void DropExpired();

 private:
  void Store(Json inventory);

  Services& services_;
  Player& player_;
};

}  // namespace server
