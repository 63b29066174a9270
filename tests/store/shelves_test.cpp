/*
 * Checks which store items are shown, in which section and order, and how time left and discounts
 * are worked out. The Shelves tests fill `owned`, pass items through StoreShelves::Arrange by way
 * of Arranged(), and compare the result as short strings such as "main:Cheap*". The countdown and
 * price tests need no fixture and call their functions with plain numbers.
 */
#include <gtest/gtest.h>

#include "economy/preview/store_grid_item.h"
#include "game/looks/stats.h"
#include "store/tab/store_item_detail.h"
#include "store/tab/store_shelves.h"

namespace {

using StoreShelves::Section;
using Currency = Item::CurrencyTypes;

constexpr qint64 kDay = 86'400'000;
// A fixed present in milliseconds, so that the sale windows below don't depend on the machine's
// clock.
constexpr qint64 kNow = 1'800'000'000'000;

Item Priced(const char* id, qint64 price, Currency currency = Currency::Coin) {
  Item item;
  item.Id = id;
  item.Price = price;
  item.CurrencyType = currency;
  return item;
}

class Shelves : public testing::Test {
 protected:
  // Where each item went, in order, with owned ones marked by a star.
  std::vector<std::string> Arranged(const std::vector<Item>& items, bool split = false) {
    // The item "Orphan" gets no stats, which is how a test asks for an item that must be left out.
    const StoreShelves::Inputs inputs{
        .statsOf = [this](const Item& item) { return item.Id == "Orphan" ? nullptr : &stats_; },
        .owns = [this](const QString& id) { return owned.contains(id); },
        .splitOwned = split,
        .now = JDateTime(kNow)};
    std::vector<std::string> shown;
    for (const auto& placed : StoreShelves::Arrange(items, inputs)) {
      // Indexed by the section's number, so the names must keep the order of the Section enum.
      const char* section[] = {"main", "limited", "owned"};
      shown.push_back(std::string(section[int(placed.section)]) + ":" +
                      placed.item->Id.toStdString() + (placed.owned ? "*" : ""));
    }
    return shown;
  }

  // Ids of the items the player has; a test sets them before it calls Arranged().
  QStringList owned;
  Stats stats_;
};

TEST_F(Shelves, GemsComeBeforeCoinsEachDearestFirstAndOwnedLead) {
  owned = {"Cheap"};
  // Prices past 32 bits still order as numbers.
  const std::vector<Item> items = {Priced("Cheap", 10), Priced("Huge", 5'000'000'000),
                                   Priced("Gem", 5, Currency::Gem), Priced("Dear", 900),
                                   Priced("Orphan", 1)};
  // Cheap leads at 10 coins because it is owned, and a gem price of 5 still precedes 5,000,000,000
  // coins. With the split, owned items move from the front to a section at the end.
  EXPECT_EQ(Arranged(items),
            (std::vector<std::string>{"main:Cheap*", "main:Gem", "main:Huge", "main:Dear"}));
  EXPECT_EQ(Arranged(items, /*split=*/true),
            (std::vector<std::string>{"main:Gem", "main:Huge", "main:Dear", "owned:Cheap*"}));
}

TEST_F(Shelves, RestrictedTimedAndInactiveItemsGoWhereTheyMay) {
  Item soon = Priced("Soon", 1), event = Priced("Event", 2), running = Priced("Running", 3);
  Item over = Priced("Over", 4), hidden = Priced("Hidden", 5), kept = Priced("Kept", 6);
  Item ownedSoon = Priced("OwnedSoon", 7);
  soon.IsComingSoon = ownedSoon.IsComingSoon = true;
  event.IsEventOnly = true;
  for (Item* timed : {&running, &over}) timed->IsTimed = true;
  running.TimeStart = JDateTime(kNow - kDay);
  running.TimeEnd = JDateTime(kNow + kDay);
  over.TimeStart = JDateTime(kNow - 2 * kDay);
  over.TimeEnd = JDateTime(kNow);  // Its end is not inside the window.
  hidden.Active = kept.Active = false;
  owned = {"Kept", "OwnedSoon"};
  // Over has run out and Hidden is inactive, so both drop out. Kept is inactive too, but owning it
  // keeps it shown, just as OwnedSoon stays out of the limited section. Within each section the
  // dearer item comes first.
  EXPECT_EQ(Arranged({soon, event, running, over, hidden, kept, ownedSoon}),
            (std::vector<std::string>{"main:OwnedSoon*", "main:Kept*", "limited:Running",
                                      "limited:Event", "limited:Soon"}));
  EXPECT_EQ(Arranged({ownedSoon}, /*split=*/true), (std::vector<std::string>{"owned:OwnedSoon*"}));
}

TEST(StoreCountDowns, TilesAndRentalsReadTheirTimeLeft) {
  const qint64 hour = 3'600'000, minute = 60'000, second = 1000;
  // A tile counts days only above 48 hours: one second more reads "2 days", exactly two days reads
  // "48:00:00". A rental shows seconds only under an hour. At zero or below, the tile's text is
  // empty and the rental's stays at zero.
  const struct {
    qint64 left;
    bool arabic;
    QString tile;
    QString rental;
  } cases[] = {
      {11 * kDay, true, "11 يوم", "11d 00h 00m"},
      {5 * kDay, true, "5 أيام", "5d 00h 00m"},
      {2 * kDay + second, false, "2 days", "2d 00h 00m"},
      {2 * kDay, false, "48:00:00", "2d 00h 00m"},
      {3 * hour, false, "3:00:00", "03h 00m"},
      {90 * minute, false, "1:30:00", "01h 30m"},
      {9 * minute + 5 * second, false, "9:05", "09m 05s"},
      {0, false, "", "00m 00s"},
      {-5 * hour, false, "", "00m 00s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(TileCountDown(c.left, c.arabic).text, c.tile);
    EXPECT_EQ(RentalCountDown(c.left).text, c.rental);
  }
  // Under two hours the rental's text is kept current; past them it is written once.
  EXPECT_EQ(RentalCountDown(90 * minute).again, 60);
  // Zero in `again` means that the text is not renewed.
  EXPECT_EQ(RentalCountDown(3 * hour).again, 0);
  EXPECT_EQ(RentalCountDown(-1).again, 0) << "a countdown that has run out stops";
}

TEST(StorePrices, TheDiscountIsNinetyPercentRoundedDown) {
  // 5 gives 4.5 and so 4; 36 gives 32.4 and so 32.
  EXPECT_EQ(StoreItemDetail::Discounted(1000), 900);
  EXPECT_EQ(StoreItemDetail::Discounted(5), 4);
  EXPECT_EQ(StoreItemDetail::Discounted(36), 32);
}

}  // namespace
