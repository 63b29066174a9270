#include "economy/purchases/purchaser.h"
#include "engine/files.h"
#include "kits/store/order_book.h"
#include "tests/support/engine_test.h"

namespace {

using PurchasesTest = EngineTest;

// The milestones that analytics heard of, in order.
std::vector<int> Milestones() {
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
  for (const auto& [dollars, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {4.99f, 5}}) {
    EXPECT_EQ(Purchaser::RoundedPrice(dollars), rounded) << dollars;
  }
  EXPECT_EQ(CentsText(1871), "18.71");
  EXPECT_EQ(CentsText(1870, true), "18.7");
  EXPECT_EQ(CentsText(1800, true), "18");
  EXPECT_EQ(CentsText(5), "0.05");
}

}  // namespace
