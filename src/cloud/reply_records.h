#pragma once

#include <optional>

#include "base/profile/player_inventory.h"
#include "base/profile/profile_stats.h"

// The replies of the purchase, match and like calls. Statistics and inventories are optional, since
// an absent one must never be mistaken for an empty wallet.

struct BuyItemResponse {
  std::optional<ProfileStats> NewPlayerStats;
  InventoryItem NewItem;
  RECORD(BuyItemResponse, NewPlayerStats, NewItem)
};

struct EndGameResponse {
  std::optional<ProfileStats> NewPlayerStats;
  RECORD(EndGameResponse, NewPlayerStats)
};

struct ClaimRewardResponse {
  int RewardValue = 0;
  RECORD(ClaimRewardResponse, RewardValue)
};

struct IAPurchaseResponse {
  std::optional<ProfileStats> NewPlayerStats;
  std::optional<PlayerInventory> NewUserInventory;
  RECORD(IAPurchaseResponse, NewPlayerStats, NewUserInventory)
};

// The publisher's perks that the player has just redeemed there, for the game to grant.
struct RedeemedSorvanePlusItem {
  QString BundleId;   // The perk's id at the publisher.
  QString ProductId;  // Its code, which names the catalogue's entry.
  RECORD(RedeemedSorvanePlusItem, BundleId, ProductId)
};

struct RedeemedSorvanePlusItems {
  std::vector<RedeemedSorvanePlusItem> RedeemedItems;
  RECORD(RedeemedSorvanePlusItems, RedeemedItems)
};

struct IAPurchaseResponseV2 {
  struct ValidationReponse {
    QString id;  // Of the store's transaction.
    bool isSandbox = false;
    RECORD(ValidationReponse, id, isSandbox)
  };

  bool success = false;
  // Nothing was granted and the store gave the money back: what is sold once was bought already.
  bool refunded = false;
  ValidationReponse validation;
  IAPurchaseResponse result;
  RECORD(IAPurchaseResponseV2, success, refunded, validation, result)
};

struct LikePlayerResponse {
  bool Liked = false;
  RECORD(LikePlayerResponse, Liked)
};
