#pragma once

#include <memory>
#include <optional>

#include "base/profile/player_inventory.h"
#include "base/profile/profile_stats.h"

struct GameData;

// What a page of the store was made from: the catalogue in force, the player's things and
// statistics, the language and the settings that arrange the shelves, and the dates around its
// making. A page whose inputs are all as they were, with the clock still between the same two
// dates of the catalogue and the player's records, is what making it again would give.
class StorePageInputs {
 public:
  // As they are now, for a page of `group`.
  static StorePageInputs Now(int group);

  // Whether a page of `group` made from these would be made the same now.
  bool StillHold(int group) const;

 private:
  int group_ = -1;
  // Not held, so that a catalogue that is no longer in force is freed all the same.
  std::weak_ptr<const GameData> catalogue_;
  std::optional<PlayerInventory> inventory_;
  ProfileStats stats_;
  bool arabic_ = false;
  bool splitOwned_ = false;
  bool localizedCurrency_ = false;
  // The nearest dates at or before the making and at or after it; none is at the ends of time.
  qint64 since_ = 0;
  qint64 until_ = 0;
};
