#pragma once

#include <vector>

#include "framework/library/j_date_time.h"
#include "game/looks/stats.h"

// One owned cosmetic.
struct InventoryItem {
  static constexpr int kPermanent = -1;  // As an end date, and as a number of days.

  QString ItemId;
  JDateTime EndDate;
  int ItemLevel = 0;  // Of a frame with levels.

  bool IsPermenant() const { return EndDate.value == kPermanent; }

  RECORD(InventoryItem, ItemId, EndDate, ItemLevel)
};

// The client's copy of what the player owns. Grants are applied to it at once, so that the screens
// show them before the next fetch replaces it. Expired items stay: callers compare the end date.
struct PlayerInventory {
  std::vector<InventoryItem> Battlegrounds;
  std::vector<InventoryItem> Cardbacks;
  std::vector<InventoryItem> Characters;
  std::vector<InventoryItem> Gifts;
  std::vector<InventoryItem> Marbles;
  std::vector<InventoryItem> Bubbles;
  std::vector<InventoryItem> FontColors;
  std::vector<InventoryItem> Frames;

  // Valid until the inventory next changes.
  const InventoryItem* GetItem(const QString& id) const;
  bool ContainsItem(const QString& id) const { return GetItem(id) != nullptr; }

  // Grants the item for a number of days, or extends it when it is already held.
  void AddItem(const QString& id, int days);
  // Files an item that the server has just created, in place of a held one with its id.
  void AddItem(InventoryItem item);
  // A permanent item stays permanent, and an expired one is extended from now.
  void AddDuration(const QString& id, int days);

  // The first of several items with one id wins.
  void CleanDuplicates();
  static std::vector<InventoryItem> CleanArray(const std::vector<InventoryItem>& items);
  // Whether one of the catalogue's default items is missing.
  bool LacksDefaults() const;

  RECORD(PlayerInventory, Battlegrounds, Cardbacks, Characters, Gifts, Marbles, Bubbles, FontColors,
         Frames)
};
