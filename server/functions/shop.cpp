#include "server/base/refusal.h"
#include "server/functions/catalogue.h"
#include "server/functions/inventory.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoSuchItemType = 215;
constexpr int kNoSuchItem = 216;
constexpr int kNotEnoughMoney = 218;
constexpr int kNoOffer = 215;

// How long the no-ads bundle is sold at its discount once the offer opens.
constexpr std::int64_t kNoAdsOfferMs = kDayMs;

constexpr int kPricedInCoins = 0;
constexpr int kPricedInGems = 1;
constexpr int kDefaultRentalDays = 7;
// In single precision, so that the price is the one the client shows.
constexpr float kGemDiscount = 0.9f;

bool IsOnSale(const Json& item, std::int64_t now) {
  if (item.is_null() || Integer(item, "CurrencyType") > kPricedInGems) return false;
  for (const char* bar : {"IsComingSoon", "IsEventOnly", "IsExchangeOnly", "IsSeasonPassOnly"}) {
    if (Flag(item, bar)) return false;
  }
  if (Flag(item, "IsTimed") && (now < Date(item, "TimeStart") || now > Date(item, "TimeEnd"))) {
    return false;
  }
  return Flag(item, "Active", true) || Flag(item, "IsTest");
}

// The adverts are shown on the device and the server never sees one, so a discount after an
// advert is bounded by the same count of adverts as every other reward for watching one.
void Pay(Player& player, const Json& item, bool afterAd) {
  if (afterAd && !player.CanWatchAd()) {
    throw Refusal(kBadRequest, "no advertisements are left for now");
  }
  const bool inGems = Integer(item, "CurrencyType", kPricedInCoins) == kPricedInGems;
  std::int64_t price = Integer(item, "Price");
  if (inGems && (afterAd || player.HasSeasonPass())) {
    price = static_cast<std::int64_t>(static_cast<float>(price) * kGemDiscount);
  }
  if (!player.Spend(inGems ? kGems : kCoins, price, "buy_item")) {
    throw Refusal(kNotEnoughMoney, "not enough money");
  }
  if (afterAd) player.CountAd();
}

Json BuyItem(const Call& call) {
  Player player = call.Caller();
  const std::string list = call.form.Required("itemType");
  const std::string id = call.form.Required("itemId");
  if (!call.form.Get("otherId").empty()) throw Refusal(kBadRequest, "items are not sold as gifts");
  if (!IsItemList(list)) throw Refusal(kNoSuchItemType, "no such item type");
  const Json item = Catalogue(call.services).Item(list, id);
  if (!IsOnSale(item, call.services.Now())) throw Refusal(kNoSuchItem, "no such item is on sale");

  Inventory inventory(call.services, player);
  const bool ownedForGood = Date(inventory.Find(id), "EndDate") == Inventory::kPermanent;
  if (!ownedForGood || HasLevels(id)) {
    Pay(player, item, call.form.Get("watchAds") == "1");
    inventory.Add(id, Integer(item, "Duration", kDefaultRentalDays));
  }
  Json bought = inventory.Find(id);
  // The client raises a frame's level itself when it files the item.
  if (HasLevels(id)) bought["ItemLevel"] = Integer(bought, "ItemLevel") - 1;
  return {{"NewPlayerStats", player.Stats()}, {"NewItem", bought}};
}

Json GetUserInventory(const Call& call) {
  Player player = call.Caller();
  Inventory inventory(call.services, player);
  inventory.DropExpired();
  return inventory.All();
}

Json UpdateDefaultItems(const Call& call) {
  Player player = call.Caller();
  Inventory(call.services, player).AddDefaults();
  return GetUserInventory(call);
}

// Opens the discount window of the no-ads bundle, unless it is open already. Nobody who has ads
// switched off is offered it.
Json NoAdsBundleOfferEnd(const Call& call) {
  Player player = call.Caller();
  const std::int64_t now = call.services.Now();
  if (Date(player.Stats(), "ActiveNoAdsPurchaseTime") > now) {
    throw Refusal(kNoOffer, "ads are off already");
  }
  if (Date(player.Stats(), "NoAdsBundleOfferEndDate") <= now) {
    player.SetStat("NoAdsBundleOfferEndDate", MakeDate(now + kNoAdsOfferMs));
  }
  return {};
}

}  // namespace

void AddShopFunctions(Services& services) {
  services.functions.Add("BuyItem", BuyItem);
  services.functions.Add("GetUserInventory", GetUserInventory);
  services.functions.Add("NoAdsBundleOfferEnd", NoAdsBundleOfferEnd);
  services.functions.Add("UpdateDefaultItems", UpdateDefaultItems);
}

}  // namespace server
