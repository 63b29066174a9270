/*
 * Keeps the client's copy of the owned cosmetics, one list per kind. A table ties each kind to its
 * list, so that searching, granting, cleaning and the check for defaults share the same loop or
 * lookup. Grants find the list from the id alone, and an id without a list is dropped silently.
 */
#include "base/profile/player_inventory.h"

#include <algorithm>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "engine/find.h"

namespace {

constexpr qint64 kDay = 86'400'000;

struct Shelf {
  Stats::Type kind;
  std::vector<InventoryItem> PlayerInventory::* items;
};

// In the order in which GetItem searches them.
constexpr Shelf kShelves[] = {
    {Stats::Type::Battleground, &PlayerInventory::Battlegrounds},
    {Stats::Type::Cardback, &PlayerInventory::Cardbacks},
    {Stats::Type::Character, &PlayerInventory::Characters},
    {Stats::Type::Gift, &PlayerInventory::Gifts},
    {Stats::Type::Marble, &PlayerInventory::Marbles},
    {Stats::Type::Bubble, &PlayerInventory::Bubbles},
    {Stats::Type::FontColor, &PlayerInventory::FontColors},
    {Stats::Type::Frame, &PlayerInventory::Frames},
};

// Null for an id that cannot be held.
const Shelf* ShelfOf(const QString& id) {
  const auto kind = Stats::KindOf(id);
  // A kind without a row in the table also ends as null, through the lookup below.
  if (!kind || (kind == Stats::Type::Frame && !IsFrameId(id))) return nullptr;
  return FindBy(kShelves, &Shelf::kind, *kind);
}

// The day count -1 gives the end date -1, which marks a permanent item. Otherwise 7 days add
// 604,800,000 ms to the start.
JDateTime EndAfter(qint64 start, int days) {
  return JDateTime(days == InventoryItem::kPermanent ? InventoryItem::kPermanent
                                                     : start + days * kDay);
}

}  // namespace

const InventoryItem* PlayerInventory::GetItem(const QString& id) const {
  for (const Shelf& shelf : kShelves) {
    if (const auto* item = FindBy(this->*shelf.items, &InventoryItem::ItemId, id)) return item;
  }
  return nullptr;
}

void PlayerInventory::AddItem(const QString& id, int days) {
  // An expired item still counts as held, so it is extended instead of being filed a second time.
  if (ContainsItem(id)) {
    AddDuration(id, days);
  } else {
    AddItem({.ItemId = id, .EndDate = EndAfter(JDateTime::NowTimestamp().value, days)});
  }
}

void PlayerInventory::AddItem(InventoryItem item) {
  const Shelf* shelf = ShelfOf(item.ItemId);
  if (!shelf) return;
  // Raised before filing: a leveled frame that arrives with level 0 is stored at 1, also when it
  // replaces a held one.
  if (IsLeveledFrameId(item.ItemId)) ++item.ItemLevel;
  auto& items = this->*shelf->items;
  if (auto* held = FindBy(items, &InventoryItem::ItemId, item.ItemId)) {
    *held = std::move(item);
  } else {
    items.push_back(std::move(item));
  }
}

void PlayerInventory::AddDuration(const QString& id, int days) {
  const Shelf* shelf = ShelfOf(id);
  auto* held = shelf ? FindBy(this->*shelf->items, &InventoryItem::ItemId, id) : nullptr;
  if (!held) return;
  // Without this check a permanent item, whose end date is -1, would be given an end counted from
  // now.
  if (!held->IsPermenant()) {
    held->EndDate = EndAfter(std::max(held->EndDate.value, JDateTime::NowTimestamp().value), days);
  }
  // Outside the check above, so a further grant of a permanent frame still raises its level.
  if (shelf->kind == Stats::Type::Frame) ++held->ItemLevel;
}

void PlayerInventory::CleanDuplicates() {
  for (const Shelf& shelf : kShelves) this->*shelf.items = CleanArray(this->*shelf.items);
}

std::vector<InventoryItem> PlayerInventory::CleanArray(const std::vector<InventoryItem>& items) {
  std::vector<InventoryItem> unique;
  for (const InventoryItem& item : items) {
    if (!FindBy(unique, &InventoryItem::ItemId, item.ItemId)) unique.push_back(item);
  }
  return unique;
}

bool PlayerInventory::LacksDefaults() const {
  if (!Catalogue::Current) return false;
  const auto isMissing = [this](const Item& item) {
    return item.IsDefault && !ContainsItem(item.Id);
  };
  const auto lacksDefault = [&](const Shelf& shelf) {
    // A missing default marble does not count as a lack.
    return shelf.kind != Stats::Type::Marble &&
           std::ranges::any_of(Catalogue::Current->Items.OfKind(shelf.kind), isMissing);
  };
  return std::ranges::any_of(kShelves, lacksDefault);
}
