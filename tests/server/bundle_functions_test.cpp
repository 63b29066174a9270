/*
 * Sells bundles from a small catalogue, for gems through BuyBundle and for money through a saved
 * payload, a store payment and its processing. A sale writes the time at which the bundle opens
 * again for that player under Resettable, and the tests read it back together with the balances.
 * Two players share the catalogue, so the tests can also show that one's gems and purchases do not
 * count for the other.
 */
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// Buys the catalogue's bundles for gems and with money, once in each period.
class BundlesServer : public ServerTest {
 protected:
  // In this catalogue CurrencyType 1 is paid in gems and 2 in money, while Duration 0, 1 and 2
  // close a bundle for the day, the week and the month. The second player has 19 gems, one short
  // of the daily bundle.
  BundlesServer() : me_(NewPlayer()), other_(NewPlayer()) {
    Set("GameData/Bundles", R"([
      {"BundleId": "day", "IsActive": true, "Price": 20, "CurrencyType": 1, "Duration": 0,
       "BundleContents": [{"Id": "Coins", "Amount": 2000}, {"Id": "Rare_Box", "Amount": 1},
                          {"Id": "Marble_Swirl_1", "Amount": 7}]},
      {"BundleId": "week", "IsActive": true, "Price": 30.5, "CurrencyType": 1, "Duration": 1,
       "BundleContents": [{"Id": "Voice", "Amount": 3}, {"Id": "RemoveAds", "Amount": -1}]},
      {"BundleId": "month", "IsActive": true, "ProductId": "bundle_10", "Price": 10,
       "CurrencyType": 2, "Duration": 2, "BundleContents": [{"Id": "Gems", "Amount": 500}]},
      {"BundleId": "old", "IsActive": false, "Price": 1, "CurrencyType": 1}])"_j);
    Set("GameData/BundlePurchases", R"([{"ProductId": "bundle_10", "Price": 10}])"_j);
    Set("GameData/FirstTimeOfferV2", R"({"ProductId": "first_1", "Coins": 40})"_j);
    Set(me_.Node() + "/ProfileStats/Gems", 60);
    Set(other_.Node() + "/ProfileStats/Gems", 19);
  }

  Response Buy(const Account& who, const std::string& id, Fields more = {}) {
    more.emplace_back("bundleId", id);
    return Call(who, "BuyBundle", std::move(more));
  }
  // Reads when the bundle opens again for this player; null means that no sale was recorded.
  Json NextTime(const std::string& period, const std::string& id, const Account& who) {
    return Get("Resettable/" + period + "/Bundles/" + id + "/" + who.uid);
  }
  // Must run before PayAndProcess for a bundle sale, because it is the only step that names the
  // bundle.
  Response SaveMonthly() {
    const Json payload = {{"product_id", "bundle_10"}, {"bundle_id", "month"}, {"category", 2}};
    return Call(me_, "SavePurchasePayload", {{"purchase_payload", payload.dump()}});
  }
  // Pays in the store and then has that transaction processed. The processing call sends an empty
  // payload, so it says nothing itself about which bundle was meant.
  Response PayAndProcess(const std::string& transaction) {
    const Response paid = Call(me_, "StorePay",
                               {{"transaction_id", transaction},
                                {"product_id", "bundle_10"},
                                {"currency", "USD"},
                                {"amount_cents", "999"},
                                {"outcome", "pay"}});
    EXPECT_EQ(paid.status, 200) << paid.body;
    const Json details = {{"transaction_id", transaction}};
    return Call(me_, "ProcessIAPV2",
                {{"purchase_payload", "{}"},
                 {"purchase_details", details.dump()},
                 {"purchase_log_data", "null"}});
  }

  Account me_;
  Account other_;
};

TEST_F(BundlesServer, AGemBundleChargesOnceGrantsItsContentsAndClosesUntilTheNextDay) {
  const std::int64_t coins = Stat(me_, "Coins");
  const Response bought = Buy(me_, "day");
  ASSERT_EQ(bought.status, 200) << bought.body;
  const Json reply = Json::parse(bought.body);
  EXPECT_EQ(reply["NewPlayerStats"]["Gems"], 40);
  EXPECT_EQ(reply["NewPlayerStats"]["Coins"], coins + 2000);
  // The box is put aside unopened, while the marble goes straight into the inventory.
  EXPECT_EQ(reply["NewPlayerStats"]["RewardedMesteryBoxesIDs"], R"(["Rare_Box"])"_j);
  EXPECT_NE(reply["NewUserInventory"].dump().find("Marble_Swirl_1"), std::string::npos);
  EXPECT_EQ(Stat(me_, "Gems"), 40);
  EXPECT_EQ(NextTime("Daily", "day", me_), Json({{"value", kMidnight + kDayMs}}));

  // The repeat is refused before any charge, as the unchanged 40 gems show.
  EXPECT_EQ(Buy(me_, "day").status, 215);
  EXPECT_EQ(Stat(me_, "Gems"), 40);
  // The bundle opens at midnight exactly, not a moment later. The first token has expired by then,
  // hence the new session. Two sales at 20 take 60 gems down to 20.
  now_ = kMidnight + kDayMs;
  const Json session = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body);
  EXPECT_EQ(Buy({me_.uid, session["idToken"], {}}, "day").status, 200);
  EXPECT_EQ(Stat(me_, "Gems"), 20);
}

TEST_F(BundlesServer, AWeeklyBundleOpensOnMondayAndAMonthlyOneOnTheFirst) {
  // The fixture's day is a Friday, the 4th of October 2024.
  ASSERT_EQ(Buy(me_, "week").status, 200);
  EXPECT_EQ(NextTime("Weekly", "week", me_)["value"], kMidnight + 3 * kDayMs);
  // A fraction of a gem is charged whole; the bundle switches the ads off as well.
  EXPECT_EQ(Stat(me_, "Gems"), 60 - 31);
  // An Amount of -1 switches the ads off for 30 days, and nothing of it appears in the inventory.
  EXPECT_EQ(Stat(me_, "ActiveNoAdsPurchaseTime")["value"], now_ + 30 * kDayMs);
  EXPECT_EQ(Reply(me_, "GetUserInventory").dump().find("RemoveAds"), std::string::npos);

  ASSERT_EQ(SaveMonthly().status, 200);
  ASSERT_EQ(PayAndProcess("PLM-bundle-order-0001").status, 200);
  // Day 20000 since 1970 is the 4th of October 2024; 28 days on is the 1st of November, day 20028.
  EXPECT_EQ(NextTime("Monthly", "month", me_)["value"], 20028 * kDayMs);
  // Sold once in the month, before anybody pays again.
  now_ += 6 * kSecondMs;
  // The refusal comes when the payload is saved, so the player is stopped ahead of the payment.
  EXPECT_EQ(SaveMonthly().status, 216);
}

TEST_F(BundlesServer, NothingIsGrantedWithoutPayingWhatTheCatalogueAsks) {
  // The last row names a bundle that the player could afford; the added purchaseInfo alone gets it
  // refused.
  const struct {
    const char* id;
    Fields more;
    int status;
  } refused[] = {
      {"month", {}, 216},  // Sold with money only.
      {"old", {}, 216},
      {"nothing", {}, 216},
      {"day", {{"purchaseInfo", R"({"receipt": "forged"})"}}, 400},
  };
  for (const auto& call : refused) EXPECT_EQ(Buy(me_, call.id, call.more).status, call.status);
  // Another player's gems do not pay for it, and a short wallet changes nothing.
  EXPECT_EQ(Buy(other_, "day").status, 212);
  EXPECT_EQ(Stat(me_, "Gems"), 60);
  // A failed purchase must not close the bundle for the day.
  EXPECT_TRUE(NextTime("Daily", "day", other_).is_null());
  EXPECT_EQ(Call(me_, "BuyBundle", {}).status, 400);
  // An overlong id is malformed and gets 400, unlike an unknown one of ordinary length, which gets
  // 216.
  EXPECT_EQ(Buy(me_, std::string(200, 'x')).status, 400);
}

TEST_F(BundlesServer, TheFirstTimeOfferIsSoldOnlyUntilItIsBought) {
  const Json payload = {{"product_id", "first_1"}, {"category", 1}};
  const Fields save = {{"purchase_payload", payload.dump()}};
  EXPECT_EQ(Call(me_, "SavePurchasePayload", save).status, 200);
  // The offer counts as bought through this list in the player's own statistics, so the other
  // player can still get it.
  Set(me_.Node() + "/ProfileStats/BoughtOffers", R"(["FirstTimeOffer"])"_j);
  now_ += 6 * kSecondMs;
  EXPECT_EQ(Call(me_, "SavePurchasePayload", save).status, 216);
  EXPECT_EQ(Call(other_, "SavePurchasePayload", save).status, 200);
}

}  // namespace
}  // namespace server
