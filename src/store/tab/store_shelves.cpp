/*
 * Decides which items a shelf shows and in what order. Arrange sorts by currency and price, drops
 * what has no stats or no section, then groups the rest by section with a second, stable sort.
 */
#include "store/tab/store_shelves.h"

#include <algorithm>

namespace StoreShelves {

bool IsRestricted(const Item& item) {
  return item.IsComingSoon || item.IsSeasonPassOnly || item.IsEventOnly || item.IsExchangeOnly;
}

bool ComesFirst(const Item& a, const Item& b) {
  if (a.CurrencyType != b.CurrencyType) return a.CurrencyType > b.CurrencyType;
  return a.Price > b.Price;
}

namespace {

// Where an item goes, or nothing when it is not listed.
std::optional<Section> SectionOf(const Item& item, bool owned, const Inputs& inputs) {
  // The order of these tests matters: an owned item passes the inactive, restricted and timed
  // tests, so it stays listed after its sale ends.
  if (!item.IsActive() && !owned) return std::nullopt;
  if (IsRestricted(item) && !owned) return Section::Limited;
  if (owned && inputs.splitOwned) return Section::Owned;
  if (item.IsTimed && !owned) {
    // Both ends are excluded: a window from 100 to 200 lists the item from 101 to 199.
    const bool running = item.TimeStart < inputs.now && inputs.now < item.TimeEnd;
    return running ? std::optional(Section::Limited) : std::nullopt;
  }
  return Section::Main;
}

}  // namespace

std::vector<Placed> Arrange(const std::vector<Item>& items, const Inputs& inputs) {
  // These pointers, and those in the result, point into items, which must outlive what Arrange
  // returns.
  std::vector<const Item*> sorted;
  for (const Item& item : items) sorted.push_back(&item);
  std::ranges::stable_sort(sorted, [](const Item* a, const Item* b) { return ComesFirst(*a, *b); });

  std::vector<Placed> placed;
  for (const Item* item : sorted) {
    const Stats* stats = inputs.statsOf(*item);
    if (!stats) continue;
    const bool owned = inputs.owns(item->Id);
    const std::optional<Section> section = SectionOf(*item, owned, inputs);
    if (section) placed.push_back({item, stats, *section, owned});
  }
  // Owned tiles lead their section; the rest keep the price order.
  std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
    if (a.section != b.section) return a.section < b.section;
    return a.owned && !b.owned;
  });
  return placed;
}

}  // namespace StoreShelves
