#include "server/base/refusal.h"
#include "server/functions/catalogue.h"
#include "server/functions/inventory.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNotEnoughShards = 212;
constexpr int kNoSuchListing = 216;
constexpr int kOwnedForGood = 217;

// The wallet of each shard type, in the order of the catalogue's types.
constexpr std::array kShardWallets = {"Battlegrounds", "Cardbacks", "Characters",
                                      "Gifts",         "Marbles",   "Frames"};

// The listing of the season in force; null outside the season or for an id it does not list.
Json ListingInSeason(const Services& services, const std::string& id) {
  const Json& exchange = Child(services.database.At("GameData"), "ExchangeData");
  const std::int64_t now = services.Now();
  if (now < Date(exchange, "StartDate") || now > Date(exchange, "EndDate")) return nullptr;
  return FindBy(Child(exchange, "Listings"), "Id", id);
}

// Spends the shards of the listing's type and gives its item for good. The client names the
// listing and nothing else: price, type and item are the catalogue's.
Json ExchangeShards(const Call& call) {
  Player player = call.Caller();
  const Json listing = ListingInSeason(call.services, call.form.Required("listingId"));
  const std::int64_t type = Integer(listing, "Type", -1);
  const std::string itemId = Text(listing, "ItemId");
  if (type < 0 || type >= std::int64_t(kShardWallets.size()) ||
      Catalogue(call.services).Item(ListOfItem(itemId), itemId).is_null()) {
    throw Refusal(kNoSuchListing, "no such listing is open");
  }
  Inventory inventory(call.services, player);
  if (Date(inventory.Find(itemId), "EndDate") == Inventory::kPermanent) {
    throw Refusal(kOwnedForGood, "the item is owned for good already");
  }
  const std::int64_t price = std::max<std::int64_t>(Integer(listing, "Price"), 0);
  const Path wallet = Path("Shards") / kShardWallets[size_t(type)];
  const Json held = player.Get(Path("ProfileStats") + wallet);
  if ((held.is_number() ? held.get<std::int64_t>() : 0) < price) {
    throw Refusal(kNotEnoughShards, "not enough shards");
  }
  // Booked as a negative grant, so that the balance change is noted as every other one is.
  player.Grant({{"Shards_" + std::to_string(type), -price}}, "exchange_shards");
  inventory.Add(itemId, Inventory::kPermanent);
  Json granted = inventory.Find(itemId);
  // The client raises a frame's level itself when it files the item.
  if (HasLevels(itemId)) granted["ItemLevel"] = Integer(granted, "ItemLevel") - 1;
  return granted;
}

}  // namespace

void AddExchangeFunctions(Services& services) {
  services.functions.Add("ExchangeShards", ExchangeShards);
}

}  // namespace server
