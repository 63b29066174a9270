#pragma once

#include <vector>

#include "base/catalogue/reward_item.h"

// A product of the app store.
struct PurchaseBase {
  enum class PurchaseType { Consumable, NonConsumable, Subscription };

  QString ProductId;
  float Price = 0;  // US dollars.
  PurchaseType Type = PurchaseType::Consumable;
  bool Active = false;
  int Amount = 1;
  QString ItemId = "Coins";
  int Order = 0;

  RECORD(PurchaseBase, ProductId, Price, Type, Active, Amount, ItemId, Order)
};

// A pack of coins, gems or voice tickets, or another plain product.
struct InAppPurchase : PurchaseBase {
  int GraphicID = 0;
  std::vector<QString> RibbonCaption;
  bool HasRibbon = false;
  float Discount = 1;  // A sale keeps the price and divides the amount by this factor.

  bool HasDiscount() const;
  int DiscountedAmount() const;

  RECORD_WITH_BASE(InAppPurchase, PurchaseBase, GraphicID, RibbonCaption, HasRibbon, Discount)
};

using VoiceTicktesIAP = InAppPurchase;

// The store product through which a bundle is paid with money.
struct BundlePurchase {
  QString ProductId;
  int Price = 0;
  PurchaseBase::PurchaseType Type = PurchaseBase::PurchaseType::Consumable;
  bool Active = false;
  RECORD(BundlePurchase, ProductId, Price, Type, Active)
};

// A paid offer, whose contents depend on the player's segment.
struct Offer {
  struct OfferAmount {
    QString Segment;
    int VoiceTicketsAmount = 0;
    qint64 CoinsAmount = 0;
    qint64 GemsAmount = 0;
    bool RemovesAds = false;
    std::vector<RewardItem> Items;
    RECORD(OfferAmount, Segment, VoiceTicketsAmount, CoinsAmount, GemsAmount, RemovesAds, Items)
  };

  QString ProductId;
  QString OldProductId;
  int Price = 0;
  int OldPrice = 0;
  std::vector<OfferAmount> Amount;
  RECORD(Offer, ProductId, OldProductId, Price, OldPrice, Amount)
};

struct FirstTimeOffer {
  QString ProductId;
  int Price = 0;
  int Coins = 0;
  int Gems = 0;
  int VoiceTickets = 0;
  bool RemoveAds = false;
  std::vector<RewardItem> Items;
  RECORD(FirstTimeOffer, ProductId, Price, Coins, Gems, VoiceTickets, RemoveAds, Items)
};

struct NoAdsBundleData {
  int GemsAmount = 0;
  int CoinsAmount = 0;
  int DayAmount = 0;
  bool Active = false;
  RECORD(NoAdsBundleData, GemsAmount, CoinsAmount, DayAmount, Active)
};

// A perk bundle of the publisher's subscription.
struct SorvanePlusItem {
  QString Id;
  std::vector<RewardItem> BundleContents;
  RECORD(SorvanePlusItem, Id, BundleContents)
};

struct SorvanePlusVersion {
  QString MinVersion;
  QString MaxVersion;
  RECORD(SorvanePlusVersion, MinVersion, MaxVersion)
};
