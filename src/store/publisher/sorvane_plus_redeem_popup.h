#pragma once

#include "account/publisher/sorvane_records.h"
#include "cloud/reply_records.h"
#include "economy/rewards.h"
#include "engine/object_list.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"

class GenericRewardItem;

// Shows what the perks of the player's publisher membership grant in the game, and claims them:
// first they are redeemed at the publisher, then the game's server grants them. Once redeemed
// there, the perks are listed nowhere else, so a grant that fails is kept on the device and
// offered again until the server has made it.
class SorvanePlusRedeemPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, items)
  // The perks are redeemed at the publisher already; claiming only asks the game's server again.
  VIEW_STATE(bool, keptGrant)

 public:
  SorvanePlusRedeemPopup();

  // Fills the popup, and opens it in its turn of the popup queue; an open one is refilled.
  void Show(const SorvaneConnect::InventoryDTO& inventory, VoidCallback callback = {});
  // Offers again a grant that failed after the publisher had redeemed its perks, if one is kept.
  void ShowKeptGrant();
  Q_INVOKABLE void Claim();
  Q_INVOKABLE void Later();

  // The rewards that the perks stand for, a line for each kind; keeps the inventory.
  std::vector<Reward> GetSorvanePlusItemsFromInventoryDto(
      const SorvaneConnect::InventoryDTO& inventory);
  static std::vector<Reward> RewardsOf(const SorvaneConnect::InventoryDTO& inventory);
  // Where a failed grant waits, for the signed-in player.
  static QString KeptGrantKey();

  SorvaneConnect::InventoryDTO itemsToRedeem;

 private:
  void Fill(const SorvaneConnect::InventoryDTO& inventory);
  void OpenInTurn(bool kept);
  void OnRedeemedSorvanePlusItems(bool ok);
  void Grant();
  void OnGranted(const PlayerInventory& inventory);
  void OfferRetry();
  void ShowError();
  void GiveTurnBack();

  std::vector<GenericRewardItem*> tiles_;
  bool queued_ = false;
  // The popup's turn of the queue, from its opening until the last thing that it shows closes.
  Hold turn_;
  bool redeeming_ = false;
};
