#pragma once

#include <functional>
#include <vector>

#include "base/catalogue/item.h"
#include "game/looks/stats.h"

// Which of a category's items the store lists, where and in what order. It reads nothing global,
// so that a test can hand it a catalogue, an inventory and a clock.
namespace StoreShelves {

enum class Section { Main, Limited, Owned };

struct Placed {
  const Item* item = nullptr;
  const Stats* stats = nullptr;
  Section section = Section::Main;
  bool owned = false;
};

struct Inputs {
  std::function<const Stats*(const Item&)> statsOf;
  std::function<bool(const QString& id)> owns;
  bool splitOwned = false;  // Owned items go to a section of their own.
  JDateTime now;
};

// Restricted items cannot be bought in the store.
bool IsRestricted(const Item& item);
// Most precious currency first, then the dearest. The whole 64-bit price takes part.
bool ComesFirst(const Item& a, const Item& b);

// In display order: within a section, owned items first, then the others as `ComesFirst` has
// them. An item without a record, an inactive one that is not owned and a timed one outside its
// window are left out.
std::vector<Placed> Arrange(const std::vector<Item>& items, const Inputs& inputs);

}  // namespace StoreShelves
