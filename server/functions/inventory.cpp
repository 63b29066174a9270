/*
 * Keeps a player's items as one JSON object in their private data, with a list for each kind of
 * item. Changes read the whole object, edit a copy and pass it to Store, which writes back both
 * the object and its count.
 */
#include "server/functions/inventory.h"

#include "server/functions/catalogue.h"
#include "server/services.h"

namespace server {

Json Inventory::All() const {
  const Json stored = player_.Private("Inventory");
  return stored.is_object() ? stored : Json::object();
}

Json Inventory::Find(const std::string& id) const {
  return FindBy(Child(All(), ListOfItem(id)), "ItemId", id);
}

void Inventory::Add(const std::string& id, std::int64_t days) {
  if (!IsItemList(ListOfItem(id))) throw std::runtime_error("cannot grant \"" + id + "\"");
  const Json held = Find(id);
  const std::int64_t heldUntil = Date(held, "EndDate");
  // With 3 days granted on day 10, a rental until day 12 runs to day 15, and one that ended on day
  // 8 runs to day 13. Permanent is -1, which the maximum would take for long expired, so it is
  // tested first.
  const std::int64_t end = days == kPermanent || heldUntil == kPermanent
                               ? kPermanent
                               : std::max(services_.Now(), heldUntil) + days * kDayMs;
  // Each further grant of an item with levels raises its level by one, even when it is already
  // permanent.
  const Json item = {{"ItemId", id},
                     {"EndDate", MakeDate(end)},
                     {"ItemLevel", HasLevels(id) ? Integer(held, "ItemLevel") + 1 : 0}};

  Json inventory = All();
  Json& list = inventory[ListOfItem(id)];
  if (held.is_null()) {
    list.push_back(item);
  } else {
    std::replace(list.begin(), list.end(), held, item);
  }
  Store(std::move(inventory));
}

void Inventory::AddDefaults() {
  for (const std::string& id : Catalogue(services_).DefaultItemIds()) {
    // Skipping permanent items keeps repeated calls from raising levels.
    if (Date(Find(id), "EndDate") != kPermanent) Add(id, kPermanent);
  }
}

void Inventory::DropExpired() {
  Json inventory = All();
  for (Json& list : inventory) {
    std::erase_if(list.get_ref<Json::array_t&>(), [&](const Json& item) {
      const std::int64_t end = Date(item, "EndDate");
      // Permanent is -1, below the current time, so it needs its own test.
      return end != kPermanent && end <= services_.Now();
    });
  }
  Store(std::move(inventory));
}

void Inventory::Store(Json inventory) {
  size_t count = 0;
  for (const Json& list : inventory) count += list.size();
  player_.SetStat("ItemsCount", count);
  player_.SetPrivate("Inventory", std::move(inventory));
}

}  // namespace server
