#include "tests/server/server_fixture.h"

namespace server {
namespace {

// What a player may buy from the store's preview, and what a paid order can no longer be refused.
class OrdersShop : public ServerTest {
 protected:
  OrdersShop() : me_(NewPlayer()) {
    Set(me_.Node() + "/ProfileStats/Coins", 1000);
    Set(me_.Node() + "/ProfileStats/Gems", 100);
    Set("GameData/Offers", R"([{"ProductId": "offer_5", "Price": 5, "Amount": [
      {"Segment": "0", "Items": [{"Id": "Marble_Pearl_2", "Amount": 3}]}]}])"_j);
  }

  Response Buy(const char* id, const char* list, const char* watchAds = "0") {
    return Call(me_, "BuyItem", {{"itemType", list}, {"itemId", id}, {"watchAds", watchAds}});
  }

  Response Save(const Json& payload) {
    return Call(me_, "SavePurchasePayload",
                {{"purchase_payload", payload.dump()}, {"gameVersion", "1.5"}});
  }

  Account me_;
};

TEST_F(OrdersShop, TheSeasonPassTakesTenPercentOffGemsOnlyAndALevelledFrameComesOneLevelDown) {
  Set(me_.Node() + "/ProfileStats/PurchasedSeasonPasses", R"(["season"])"_j);
  ASSERT_EQ(Buy("Marble_Pearl_2", "Marbles").status, 200);
  EXPECT_EQ(Stat(me_, "Gems"), 100 - 13);
  ASSERT_EQ(Buy("Marble_Swirl_1", "Marbles").status, 200);
  EXPECT_EQ(Stat(me_, "Coins"), 1000 - 300);

  // The client raises the level itself when it files the item.
  for (const int level : {0, 1}) {
    const Response bought = Buy("Frame_Royal_Leveled", "Frames");
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_EQ(Json::parse(bought.body)["NewItem"]["ItemLevel"], level);
  }
  EXPECT_EQ(Reply(me_, "GetUserInventory")["Frames"][1]["ItemLevel"], 2);
}

TEST_F(OrdersShop, DaysGrantedOnAnItemHeldForGoodLeaveItHeldForGood) {
  ASSERT_EQ(Buy("Marble_Pearl_2", "Marbles").status, 200);
  Set("Private/RemoteConfig/Remote_Offers", Json{{"Offers",
                                                  {{{"OfferId", "pearls"},
                                                    {"ProductId", "offer_5"},
                                                    {"SegmentId", "0"},
                                                    {"StartTime", MakeDate(now_)},
                                                    {"Duration", 1},
                                                    {"MinVersion", "1.0"},
                                                    {"MaxVersion", "9.0"}}}}}
                                                .dump());
  const Json payload = {{"product_id", "offer_5"},
                        {"offer_id", "pearls"},
                        {"offer_segment_id", "0"},
                        {"category", 1}};
  ASSERT_EQ(Save(payload).status, 200);
  const std::string order = "PLM-orders-offer-0001";
  ASSERT_EQ(Call(me_, "StorePay",
                 {{"transaction_id", order},
                  {"product_id", "offer_5"},
                  {"currency", "USD"},
                  {"amount_cents", "499"}})
                .status,
            200);
  const Json details = {{"transaction_id", order}};
  const Response granted =
      Call(me_, "ProcessIAPV2", {{"purchase_details", details.dump()}, {"purchase_log_data", ""}});
  ASSERT_EQ(granted.status, 200) << granted.body;
  const Json marbles = Reply(me_, "GetUserInventory")["Marbles"];
  ASSERT_EQ(marbles.size(), 2);
  EXPECT_EQ(marbles[1]["EndDate"]["value"], -1);
}

TEST_F(OrdersShop, AGiftForSomebodyWhoIsNotThereIsRefusedBeforeAnybodyPays) {
  Set("GameData/GemPurchases", R"([{"ProductId": "gems_1", "Amount": 50, "ItemId": "Gem"}])"_j);
  EXPECT_EQ(Save({{"product_id", "gems_1"}, {"other_player_id", "nobody-at-all"}}).status, 400);
  EXPECT_EQ(Save({{"product_id", "gems_1"}, {"other_player_id", "../Users-V2"}}).status, 400);
  EXPECT_TRUE(Get("PurchasePayloads/" + me_.uid).is_null());
  const Account other = NewPlayer();
  EXPECT_EQ(Save({{"product_id", "gems_1"}, {"other_player_id", other.uid}}).status, 200);
}

}  // namespace
}  // namespace server
