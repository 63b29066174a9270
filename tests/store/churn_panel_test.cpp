/*
 * Checks the records, row split, prices and captions behind the churn offer. The price lookup
 * reads the global catalogue and the caption reads the global language, so the tests that set them
 * also put them back.
 */
#include "store/churn/churn_panel.h"

#include <gtest/gtest.h>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/profile_stats.h"
#include "economy/gifts/pelmora_reward_item.h"
#include "engine/json.h"
#include "framework/text/language.h"
#include "store/churn/churn_bundle_item.h"

namespace {

// The home screen's offer reads these records; one the server has not made yet is empty.
TEST(ChurnRecords, AnAbsentOrNullChurnRecordReadsAsEmpty) {
  for (const char* text : {R"({"Coins": 5})", R"({"Coins": 5, "ChurnData": null})",
                           R"({"Coins": 5, "ChurnData": {}})"}) {
    const auto stats = FromJsonText<ProfileStats>(QByteArray(text));
    // The result is dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(stats) << text;
    EXPECT_EQ(stats->Coins, 5) << text;
    EXPECT_TRUE(stats->ChurnData.Dum_Date.isEmpty()) << text;
    EXPECT_EQ(stats->ChurnData.percentage, 0) << text;
  }
}

TEST(ChurnPanelRows, OnlyABundleOfFiveTakesTwoRows) {
  // Five rewards split into 3 and 2, while four and even six stay in the first row.
  for (const auto& [rewards, first, second] : {std::tuple{4, 4, 0}, {5, 3, 2}, {6, 6, 0}}) {
    std::vector<Pelmora_RewardItemData> data(size_t(rewards), {100, "Coins"});
    ChurnBundleItem item;
    item.Init(data, 1);
    EXPECT_EQ(item.firstContent()->count(), first) << rewards;
    EXPECT_EQ(item.secondContent()->count(), second) << rewards;
  }
}

TEST(ChurnPanelPrices, TheCataloguesPriceLessACentOrTheLabelAsItWas) {
  auto catalogue = std::make_shared<GameData>();
  VoiceTicktesIAP ticket;
  ticket.ProductId = "pelmora_voice_ticket_15";
  ticket.Price = 2;
  catalogue->VoiceTicketPurchases = {ticket};
  Catalogue::Current = catalogue;
  // The price of 2 loses a cent. The second product has no record, so its given label comes back
  // unchanged.
  EXPECT_EQ(ChurnPanel::LocalizedPrice("pelmora_voice_ticket_15"), "$1.99");
  EXPECT_EQ(ChurnPanel::LocalizedPrice("pelmora_voice_ticket_40", "$39.99"), "$39.99");
  Catalogue::Current = nullptr;
}

TEST(ChurnPanelCaption, NamesTheDayInEitherLanguage) {
  Language::Set(Language::English);
  // Days are counted from zero, so index 0 is "Day 1" and index 2 is day 3.
  EXPECT_EQ(ChurnPanel::DayCaption(0), "Day 1");
  Language::Set(Language::Arabic);
  EXPECT_EQ(ChurnPanel::DayCaption(2), "يوم 3");
  Language::Set(Language::English);
}

}  // namespace
