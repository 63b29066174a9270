/*
 * Checks how store tiles turn an InAppPurchase into what the player reads, and how prices become
 * text. The tests of a tile's content build a pack with Pack(), hand it to the tile through its
 * setter and only then read the getters. The price cases call PackPrices directly, with no tile
 * between.
 */
#include "store/packs/package_element.h"

#include <gtest/gtest.h>

#include "store/pack_prices.h"

namespace {

InAppPurchase Pack(int amount, float discount = 1, int graphic = 0) {
  InAppPurchase pack;
  pack.ProductId = "pelmora_coins_5";
  pack.Price = 5;
  pack.Amount = amount;
  pack.Discount = discount;
  pack.GraphicID = graphic;
  return pack;
}

TEST(PacksTile, ShowsTheDiscountedAmountThePriceOneCentLowerAndABadgeOnlyForARealSale) {
  // The values fit the amount divided by the discount and rounded up: 1000 / 1.005 is 995.02 and
  // reads 996, 1000 / 0.98 is 1020.4 and reads 1021. A discount above 1 lowers the amount, so it
  // earns neither badge nor bonus.
  const struct {
    float discount;
    bool badge;
    const char* value;
    int bonus;
  } cases[] = {{1.005f, false, "996", 0}, {0.98f, true, "1021", 2}, {0.8f, true, "1250", 25}};
  for (const auto& c : cases) {
    CoinsPackageElement tile(nullptr, PurchasePlace::Store, "coins");
    tile.SetInAppPurchaseStats(Pack(1000, c.discount));
    EXPECT_EQ(tile.useSaleBadge(), c.badge) << c.discount;
    EXPECT_EQ(tile.value().first(), c.value) << c.discount;
    EXPECT_EQ(tile.bonus(), c.bonus) << c.discount;
    EXPECT_EQ(tile.price(), "$4.99");
    EXPECT_EQ(tile.ribbonPrice(), "$4.99");
  }
}

TEST(PacksTile, AGraphicIndexWithoutAPictureKeepsTheTemplates) {
  for (const int graphic : {6, -1, 1000}) {
    CoinsPackageElement tile(nullptr, PurchasePlace::Store, "gems");
    tile.SetInAppPurchaseStats(Pack(50, 1, graphic));
    EXPECT_EQ(tile.art(), "store/pack_gems_1") << graphic;
  }
  // The index counts from 0 and the pictures from 1: index 5 gives picture 6, while 6 is already
  // out of range.
  CoinsPackageElement tile(nullptr, PurchasePlace::Store, "gems");
  tile.SetInAppPurchaseStats(Pack(50, 1, 5));
  EXPECT_EQ(tile.art(), "store/pack_gems_6");
}

TEST(PacksTile, AVoicePackReadsItsCountInEachLanguageAndARibbonOnlyWhenItHasOne) {
  VoiceTicketPackageElement tile(nullptr);
  InAppPurchase pack = Pack(40);
  pack.RibbonCaption = {"Best value"};
  tile.SetVoiceTicketPurchaseStats(pack);
  EXPECT_EQ(tile.value(), QStringList({"x40", "40x"}));
  EXPECT_FALSE(tile.useRibbon());
  EXPECT_TRUE(tile.ribbonCaption().isEmpty()) << "the caption is not touched";

  // A caption given in English alone is shown in both languages.
  pack.HasRibbon = true;
  tile.SetVoiceTicketPurchaseStats(pack);
  EXPECT_TRUE(tile.useRibbon());
  EXPECT_EQ(tile.ribbonCaption(), QStringList({"Best value", "Best value"}));
}

TEST(PacksTile, ATapRunsWhatTheScreenGaveAndNothingWithout) {
  QObject screen;
  CoinsPackageElement tile(nullptr, PurchasePlace::OutOfPopup, "coins");
  // No callback is set yet, so this tap must do nothing; only the second one is counted.
  tile.Tap();
  int taps = 0;
  tile.ButtonCallback = {&screen, [&] { ++taps; }};
  tile.Tap();
  EXPECT_EQ(taps, 1);
}

TEST(PacksTile, CataloguePricesAreCountedInCents) {
  EXPECT_EQ(PackPrices::CatalogueText(5), "$4.99");
  EXPECT_EQ(PackPrices::CatalogueText(0.3f), "$0.29");
  EXPECT_EQ(PackPrices::CatalogueText(100), "$99.99");
  // The cent is not taken off a price of zero, which would make it negative.
  EXPECT_EQ(PackPrices::CatalogueText(0), "$0.00");
  const StoreProduct product{.priceCents = 1900, .isoCurrencyCode = "SAR"};
  EXPECT_EQ(PackPrices::StoreText(product), "SAR 19");
  EXPECT_EQ(PackPrices::StoreTextWithCents(product), "SAR 19.00");
}

}  // namespace
