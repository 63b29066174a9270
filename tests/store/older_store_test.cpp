/*
 * Checks the older store's pure helpers for rental time, rental price, screen shape and shard
 * progress. Each result depends on the arguments alone, so no panel is built.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "store/exchange/exchange_listing_ui.h"
#include "store/older/in_store_panel.h"
#include "store/older/store_panel.h"

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kDay = 86'400 * kSecond;

TEST(OlderStoreText, TheRentalCountsDownToZeroAndNoFurther) {
  EXPECT_EQ(RentalTimeLeft(2 * kDay + 5 * 3600 * kSecond + 7 * 60 * kSecond + 9 * kSecond),
            "2d 05h 07m 09s");
  EXPECT_EQ(RentalTimeLeft(59 * kSecond), "0d 00h 00m 59s");
  // Zero and overdue times share one text, so an expired rental never shows negative parts.
  for (const qint64 over : {qint64(0), -kSecond, -3 * kDay}) {
    EXPECT_EQ(RentalTimeLeft(over), "0d 00h 00m 00s") << over;
  }
}

TEST(OlderStoreText, ARentalsPriceReadsPriceThenDaysInTheWordsThatTheNumberTakes) {
  const struct {
    int days;
    const char* english;
    const char* arabic;
  } cases[] = {{1, "300 / 1 Days", " / يوم واحد"},
               {2, "300 / 2 Days", " / يومان"},
               {7, "300 / 7 Days", " / 7 أيام"},
               {11, "300 / 11 Days", " / 11 يومًا"},
               {100, "300 / 100 Days", " / 100 يوم"}};
  // English keeps "Days" even for 1, while Arabic has its own words for one and two and changes
  // the noun at 7, 11 and 100. Just the price is isolated, not the text after it.
  for (const auto& [days, english, arabic] : cases) {
    EXPECT_EQ(RentPerPeriod(300, days, false), english);
    EXPECT_EQ(RentPerPeriod(300, days, true), IsolateNumber("300") + arabic);
  }
}

TEST(OlderStoreText, ANearSquareScreenTakesTheTabletStrip) {
  // The longer side is compared with the shorter, whichever comes first. Ratios of 1.33 and 1.67
  // count as a tablet and 2.22 does not. A zero side must give false rather than a division by
  // zero.
  EXPECT_TRUE(StorePanel::IsTablet(1536, 2048));
  EXPECT_TRUE(StorePanel::IsTablet(1000, 600));
  EXPECT_TRUE(StorePanel::IsTablet(600, 1000));
  EXPECT_FALSE(StorePanel::IsTablet(1080, 2400));
  EXPECT_FALSE(StorePanel::IsTablet(2400, 1080));
  EXPECT_FALSE(StorePanel::IsTablet(0, 100));
}

TEST(OlderStoreText, TheShardTargetKeepsTheBalanceBetweenNothingAndThePrice) {
  EXPECT_EQ(ShardTarget(7, 20), "7/20");
  EXPECT_EQ(ShardTarget(20, 20), "20/20");
  // A balance above the price is capped, so 25 of 20 reads as full, and a negative one reads as 0.
  EXPECT_EQ(ShardTarget(25, 20), "20/20");
  EXPECT_EQ(ShardTarget(-4, 20), "0/20");
}

}  // namespace
