/*
 * Takes a snapshot of what a store page depends on and later tells whether the present still
 * matches it. Now copies the player's records and the settings, then narrows a window of time to
 * the nearest date on each side of the clock. StillHold compares the same sources again, the clock
 * first and the whole records last. The catalogue's sorted dates are cached in function statics,
 * shared by all snapshots.
 */
#include "store/tab/store_page_inputs.h"

#include <limits>

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "framework/library/record_walk.h"
#include "framework/text/language.h"

namespace {

// The catalogue's dates in order, read once for each catalogue that is put in force.
const std::vector<qint64>& DatesOf(const std::shared_ptr<const GameData>& catalogue) {
  static std::weak_ptr<const GameData> read;
  static std::vector<qint64> dates;
  if (read.lock() != catalogue) {
    read = catalogue;
    dates.clear();
    if (catalogue)
      Records::ForEachDate(*catalogue, [](JDateTime date) { dates.push_back(date.value); });
    std::ranges::sort(dates);
  }
  return dates;
}

}  // namespace

StorePageInputs StorePageInputs::Now(int group) {
  StorePageInputs inputs;
  inputs.group_ = group;
  inputs.catalogue_ = Catalogue::Current;
  if (const PlayerInventory* inventory = LocalPlayer::Inventory()) inputs.inventory_ = *inventory;
  inputs.stats_ = PelmoraPlayer::Stats();
  inputs.arabic_ = Language::IsArabic();
  inputs.splitOwned_ = RemoteValues::SplitInventoryFromStore;
  inputs.localizedCurrency_ = RemoteValues::LocalizedCurrency;

  const qint64 now = JDateTime::NowTimestamp().value;
  inputs.since_ = std::numeric_limits<qint64>::min();
  inputs.until_ = std::numeric_limits<qint64>::max();
  // A date equal to now sets both ends, and StillHold refuses such a window at every later moment,
  // so that page is always made again.
  const auto around = [&](JDateTime date) {
    if (date.value <= now) inputs.since_ = std::max(inputs.since_, date.value);
    if (date.value >= now) inputs.until_ = std::min(inputs.until_, date.value);
  };
  const std::vector<qint64>& dates = DatesOf(Catalogue::Current);
  // With catalogue dates 40, 90 and 130 and now at 100, this search finds 130 and the next one
  // steps back from 130 to 90.
  const auto after = std::ranges::lower_bound(dates, now);
  if (after != dates.end()) around(JDateTime(*after));
  if (const auto at = std::ranges::upper_bound(dates, now); at != dates.begin()) {
    around(JDateTime(*std::prev(at)));
  }
  // The player's dates are not sorted, so each goes through around, which can only narrow the
  // window.
  if (inputs.inventory_) Records::ForEachDate(*inputs.inventory_, around);
  Records::ForEachDate(inputs.stats_, around);
  return inputs;
}

bool StorePageInputs::StillHold(int group) const {
  const qint64 now = JDateTime::NowTimestamp().value;
  // A date that the clock reached or passed, either way, may open or close a shelf.
  if (group != group_ || now <= since_ || now >= until_) return false;
  // The catalogue is compared by identity, not by contents. Without the first test, an expired
  // catalogue and an absent current one would both be null and count as equal.
  if (!Catalogue::Current || catalogue_.lock() != Catalogue::Current ||
      Language::IsArabic() != arabic_ || RemoteValues::SplitInventoryFromStore != splitOwned_ ||
      RemoteValues::LocalizedCurrency != localizedCurrency_) {
    return false;
  }
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  // Past this line both inventories exist or neither does, which the dereference of inventory_
  // below relies on.
  if (bool(inventory) != inventory_.has_value()) return false;
  if (inventory && !Records::Same(*inventory, *inventory_)) return false;
  return Records::Same(PelmoraPlayer::Stats(), stats_);
}
