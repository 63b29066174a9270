/*
 * Checks how purchases are reported, priced and pictured. The milestones are read back from the
 * analytics log that Purchaser writes to, the price helpers are called directly, and PaymentSheet
 * looks up its pictures in a small catalogue that the test installs as the current one.
 */
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/payment_sheet.h"
#include "economy/purchases/purchaser.h"
#include "engine/files.h"
#include "kits/store/order_book.h"
#include "tests/support/engine_test.h"

namespace {

using PurchasesTest = EngineTest;

// The milestones that analytics heard of, in order.
std::vector<int> Milestones() {
  // The log keeps growing during a test, so each call returns every milestone so far, not just the
  // latest.
  std::vector<int> found;
  for (const QByteArray& line :
       ReadFile(DataFolder::Path("analytics.jsonl")).value_or("").split('\n')) {
    const std::optional<Json> entry = line.isEmpty() ? std::nullopt : ParseJson(line);
    if (entry && entry->value("event", "") == "PelmoraV2Events_In_App_Purchases") {
      found.push_back((*entry)["parameters"].value("Amount", 0));
    }
  }
  return found;
}

TEST_F(PurchasesTest, OneSpendMilestoneIsReportedPerPurchaseAndEachOnlyOnce) {
  // The running totals are 4, 9, 12, 111, 112, 113 and 163. At 111 the milestones 25, 50 and 100
  // are all passed, but only 25 is reported; the next two purchases bring out 50 and 100.
  const struct {
    int price;
    std::vector<int> heard;
  } purchases[] = {{4, {}},
                   {5, {}},
                   {3, {10}},
                   {99, {10, 25}},
                   {1, {10, 25, 50}},
                   {1, {10, 25, 50, 100}},
                   {50, {10, 25, 50, 100}}};
  for (const auto& purchase : purchases) {
    Purchaser::LogPurchasedEvent(purchase.price);
    EXPECT_EQ(Milestones(), purchase.heard) << "after " << purchase.price;
  }
}

TEST_F(PurchasesTest, PricesAreWholeCentsEverywhere) {
  // A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  for (const auto& [dollars, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {4.99f, 5}}) {
    EXPECT_EQ(Purchaser::RoundedPrice(dollars), rounded) << dollars;
  }
  EXPECT_EQ(CentsText(1871), "18.71");
  // The flag drops zeros at the end, and the point with them if no cents remain.
  EXPECT_EQ(CentsText(1870, true), "18.7");
  EXPECT_EQ(CentsText(1800, true), "18");
  EXPECT_EQ(CentsText(5), "0.05");
}

// Each pack of coins or gems is shown on the payment sheet by its own tile's picture.
TEST_F(PurchasesTest, ThePaymentSheetShowsThePacksOwnPicture) {
  const auto catalogue = std::make_shared<GameData>();
  // Pictures count from 1 and graphics from 0, so graphic 1 is shown as "store/pack_coins_2".
  for (int graphic = 0; graphic < 3; ++graphic) {
    InAppPurchase coins, gems;
    coins.ProductId = QString("pelmora_coins_%1").arg(graphic);
    gems.ProductId = QString("pelmora_gems_%1").arg(graphic);
    coins.GraphicID = gems.GraphicID = graphic;
    catalogue->InAppPurchases.push_back(coins);
    catalogue->GemPurchases.push_back(gems);
  }
  // No tile has this graphic, which forces the fallback.
  catalogue->InAppPurchases[2].GraphicID = 99;
  Catalogue::Current = catalogue;
  EXPECT_EQ(PaymentSheet::PictureOf("pelmora_coins_1"), "store/pack_coins_2");
  EXPECT_EQ(PaymentSheet::PictureOf("pelmora_coins_0"), "store/pack_coins_1");
  EXPECT_EQ(PaymentSheet::PictureOf("pelmora_gems_1"), "store/pack_gems_2");
  // Without a tile's picture, the kind's own.
  EXPECT_EQ(PaymentSheet::PictureOf("pelmora_coins_2"), "currency/coins_3");
  EXPECT_EQ(PaymentSheet::PictureOf("pelmora_no_ads_5"), "currency/no_ads");
  // The current catalogue is global and would otherwise stay for later tests.
  Catalogue::Current.reset();
}

}  // namespace
