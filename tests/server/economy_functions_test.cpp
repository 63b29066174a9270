/*
 * Runs the wallet, reward, shop and rental calls of the server against one fresh player and checks
 * status codes, replies and stored stats together. The helpers of the fixture wrap one server call
 * each and act for the same account, so the steps of a test build on one another and their order
 * matters. Time moves only through the fixture's clock, which Wait advances while it renews the
 * token. Several tests repeat a call or send it at the wrong moment, then read the balance again
 * to show that nothing more was paid or taken.
 */
#include "tests/server/server_fixture.h"

namespace server {
namespace {

class Economy : public ServerTest {
 protected:
  // The expected totals below are all worked from these 1000 coins and 20 gems.
  Economy() : me_(NewPlayer()) {
    Set(me_.Node() + "/ProfileStats/Coins", 1000);
    Set(me_.Node() + "/ProfileStats/Gems", 20);
  }

  // Also renews the token, which would not last that long.
  void Wait(std::int64_t ms) {
    // The clock moves first, so the new token is issued at the later time and is valid for the
    // calls that follow.
    now_ += ms;
    me_.token = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body)["idToken"];
  }

  Json Coins() { return Stat(me_, "Coins"); }
  int Enter(const char* tier) { return Call(me_, "EnterGame", {{"tierId", tier}}).status; }
  // The match statistics travel as a string that holds JSON, not as a nested object.
  Response End(const char* function, const char* tier = "first") {
    return Call(me_, function, {{"tierId", tier}, {"gameStats", R"({"EnemyMarbles": 4})"}});
  }
  Response Claim(const char* id, const char* tier = "first") {
    return Call(me_, "ClaimReward", {{"rewardId", id}, {"tierId", tier}});
  }
  Response Buy(const char* id, const char* list = "Marbles", const char* watchAds = "0") {
    return Call(me_, "BuyItem", {{"itemType", list}, {"itemId", id}, {"watchAds", watchAds}});
  }

  Account me_;
};

// Only the onboarding match is played on the device; every other result is the room's.
TEST_F(Economy, TheOnboardingMatchIsChargedOncePaysOneResultAndOneAdvertisement) {
  // Before any entry there is no match to end and no reward to double, and both calls give 214.
  EXPECT_EQ(End("WinGame").status, 214);
  EXPECT_EQ(Claim("Double_Coins").status, 214);
  EXPECT_EQ(Enter("first"), 200);
  // Entering again before a result succeeds but costs nothing: 1000 - 100 leaves 900, not 800.
  EXPECT_EQ(Enter("first"), 200);
  EXPECT_EQ(Coins(), 900);
  EXPECT_EQ(Claim("Double_Coins").status, 214);

  // The win pays 200 on top of the 900 left, and the four EnemyMarbles sent by End come back as
  // Kills.
  const Response won = End("WinGame");
  Json stats = Json::parse(won.body)["NewPlayerStats"];
  EXPECT_EQ(stats["Coins"], 1100);
  EXPECT_EQ(stats["Experience"], 120);
  EXPECT_EQ(stats["Kills"], 4);
  // A settled match answers with its stored result, even when the second call claims a loss
  // instead of a win.
  EXPECT_EQ(End("WinGame").body, won.body);
  EXPECT_EQ(End("LoseGame").body, won.body);

  EXPECT_EQ(Claim("Minimize_Losses").status, 214);
  EXPECT_EQ(Claim("Double_Coins").body, R"({"RewardValue":200})");
  // The repeated claim returns the same body but pays once: 1100 + 200 = 1300.
  EXPECT_EQ(Claim("Double_Coins").body, R"({"RewardValue":200})");
  EXPECT_EQ(Coins(), 1300);
  EXPECT_EQ(Enter("first"), 214);
  EXPECT_EQ(Stat(me_, "Games"), 1);
}

// The loop that once gave millions: enter, win, double the winnings, again and again.
TEST_F(Economy, NoMatchThatNoRoomPlayedEarnsAnything) {
  const struct {
    const char* tier;
    int entered;
  } cases[] = {{"none", 216}, {"low", 214}, {"cup", 214}, {"high", 215}, {"first", 200}};
  // This pass already pays the 100 for "first", so the entry in round 0 of the loop below is the
  // free repeat.
  for (const auto& [tier, entered] : cases) {
    SCOPED_TRACE(tier);
    EXPECT_EQ(Enter(tier), entered);
  }
  for (int round = 0; round < 50; ++round) {
    for (const char* tier : {"low", "cup", "high", "first"}) {
      Enter(tier);
      End(round % 2 ? "LoseGame" : "WinGame", tier);
      Claim("Double_Coins", tier);
    }
  }
  // Out of 200 attempts, one counts: the entry costs 100, the win in round 0 pays 200 and doubling
  // it pays another 200, which leaves 1300.
  EXPECT_EQ(Coins(), 1000 - 100 + 200 + 200);
  EXPECT_EQ(Stat(me_, "Games"), 1);
}

TEST_F(Economy, TheWalletListenerHearsEachChangeWithWhatTheClientWrote) {
  const std::string stats = me_.Node() + "/ProfileStats";
  const auto socket = Connect(me_);
  socket->Ask({{"op", "set"}, {"path", stats + "/CurrentDeviceId"}, {"data", "phone"}});
  socket->Ask({{"op", "listen"}, {"path", stats}});
  // Listening sends the current value first; taking it here leaves just the events caused by the
  // two calls below.
  socket->TakeEvents();
  Enter("first");
  End("WinGame");

  std::vector<Json> events = socket->TakeEvents();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0]["data"]["LastBalanceChange"]["Reason"], "enter_game");
  // CurrentDeviceId was written by the client, so the server's update of the stats must not lose
  // it.
  EXPECT_EQ(events[1]["data"]["CurrentDeviceId"], "phone");
  // The clock isn't advanced between the two calls, yet each change must carry a Time of its own.
  EXPECT_NE(events[0]["data"]["LastBalanceChange"]["Time"],
            events[1]["data"]["LastBalanceChange"]["Time"]);
}

TEST_F(Economy, RewardsAreClaimedOnlyWhenDue) {
  const struct {
    std::int64_t wait;
    const char* id;
    int status;
    int coins;
  } steps[] = {
      {0, "One_Time_Gift_Launch", 200, 1250},
      {0, "One_Time_Gift_Launch", 218, 1250},
      {0, "One_Time_Gift_MadeUp", 216, 1250},
      {0, "Daily_Gift", 200, 1320},
      {0, "Watch_Ad", 200, 1360},
      {0, "Watch_Ad", 200, 1400},
      {3 * kHourMs - 1, "Watch_Ad", 218, 1400},
      {1, "Watch_Ad", 200, 1440},
      {0, "Watch_Ad", 200, 1480},
      {0, "Daily_Gift", 218, 1480},
      {21 * kHourMs, "Daily_Gift", 200, 1550},
  };
  // Waits add up from row to row. The third advert is refused one millisecond before three hours
  // and granted at three; the last row adds 21 hours, which makes the full day that the daily gift
  // needs.
  for (const auto& step : steps) {
    Wait(step.wait);
    EXPECT_EQ(Claim(step.id).status, step.status) << step.id;
    EXPECT_EQ(Coins(), step.coins) << step.id;
  }
}

TEST_F(Economy, LevelRewardsAndBoxesAreHandedOutOnce) {
  Set("LevelRewards", R"({
    "ByLevel": {"Level3": [{"Id": "Marble_Prize_4", "Amount": -1},
                           {"Id": "Normal_Box", "Amount": 1}]},
    "Otherwise": [{"Id": "Coins", "Amount": 250}]})"_j);
  Set(me_.Node() + "/ProfileStats/Experience", 400);
  // Two levels without a list of their own pay 250 each, merged into one entry of 500, while
  // Level3 gives its own list. The amount -1 becomes an EndDate of -1, so the marble does not run
  // out.
  EXPECT_EQ(Reply(me_, "ClaimLevelUpReward")["Items"],
            R"([{"Id": "Coins", "Amount": 500}, {"Id": "Marble_Prize_4", "Amount": -1},
                {"Id": "Normal_Box", "Amount": 1}])"_j);
  EXPECT_EQ(Stat(me_, "LastClaimedLevelReward"), 4);
  EXPECT_EQ(Reply(me_, "GetUserInventory")["Marbles"][1]["EndDate"]["value"], -1);
  EXPECT_TRUE(Reply(me_, "ClaimLevelUpReward")["Items"].empty());
  EXPECT_EQ(Coins(), 1500);

  // The claim must empty the whole list of boxes, and the shards it gives land under Marbles.
  Set(me_.Node() + "/ProfileStats/RewardedMesteryBoxesIDs/1", "Retired_Box");
  EXPECT_EQ(Reply(me_, "ClaimRewardedMysteryBox_V2")["Items"],
            R"([{"Id": "Shards_4", "Amount": 6}, {"Id": "Gems", "Amount": 1}])"_j);
  EXPECT_EQ(Stat(me_, "RewardedMesteryBoxesIDs"), nullptr);
  EXPECT_EQ(Stat(me_, "Shards/Marbles"), 6);
}

TEST_F(Economy, AGrantThatFailsHalfwayIsRolledBack) {
  Set("GameData/MysteryBoxes/0/ExtraDrops/0/Id", "Unheard_Of");
  Set(me_.Node() + "/ProfileStats/RewardedMesteryBoxesIDs/0", "Normal_Box");
  // The snapshot covers the whole database, so a partial grant left anywhere would show in the
  // comparison.
  const Json before = Get("");
  EXPECT_EQ(Call(me_, "ClaimRewardedMysteryBox_V2").status, 500);
  EXPECT_EQ(Get(""), before);
}

TEST_F(Economy, RentalsExtendAndThenRunOut) {
  Buy("Marble_Swirl_1");
  Wait(kDayMs);
  Json reply = Json::parse(Buy("Marble_Swirl_1").body);
  // A rental lasts three days. After one day two are left, and the second purchase adds three,
  // which makes five; the coins fall by 300 twice, to 400.
  EXPECT_EQ(Date(reply["NewItem"], "EndDate"), now_ + 5 * kDayMs);
  EXPECT_EQ(reply["NewPlayerStats"]["Coins"], 400);
  EXPECT_EQ(Reply(me_, "GetUserInventory")["Marbles"].size(), 2);

  // The wait ends exactly on EndDate, and at that moment the item already counts as expired.
  Wait(5 * kDayMs);
  EXPECT_EQ(Reply(me_, "GetUserInventory")["Marbles"].size(), 1);
  Set("GameData/Items/Marbles/3/IsDefault", true);
  EXPECT_EQ(Reply(me_, "UpdateDefaultItems")["Marbles"][1]["ItemId"], "Marble_Dear_3");
  EXPECT_EQ(Stat(me_, "ItemsCount"), 3);
}

TEST_F(Economy, TheNoAdsOfferOpensOnceAtATimeAndNotForThoseWithoutAds) {
  const auto end = [this] { return Stat(me_, "NoAdsBundleOfferEndDate").value("value", 0LL); };
  EXPECT_EQ(Call(me_, "NoAdsBundleOfferEnd").status, 200);
  const std::int64_t opened = end();
  EXPECT_EQ(opened, now_ + kDayMs);
  Wait(kHourMs);
  EXPECT_EQ(Call(me_, "NoAdsBundleOfferEnd").status, 200);
  EXPECT_EQ(end(), opened);
  // Together with the hour above, 25 hours have passed since the offer opened, so the call opens a
  // new one.
  Wait(kDayMs);
  EXPECT_EQ(Call(me_, "NoAdsBundleOfferEnd").status, 200);
  EXPECT_EQ(end(), now_ + kDayMs);

  Wait(2 * kDayMs);
  Set(me_.Node() + "/ProfileStats/ActiveNoAdsPurchaseTime", Json{{"value", now_ + kDayMs}});
  EXPECT_EQ(Call(me_, "NoAdsBundleOfferEnd").status, 215);
  // The refusal must leave the old end date in the past instead of opening the offer again.
  EXPECT_LT(end(), now_);
}

TEST_F(Economy, OnlyWhatIsOnSaleIsSoldAndNothingTwice) {
  EXPECT_EQ(Buy("Marble_Swirl_1", "Bundles").status, 215);
  for (const char* id : {"Marble_None_9", "Marble_Prize_4", "Marble_Past_5", "Marble_Cash_6"}) {
    EXPECT_EQ(Buy(id).status, 216) << id;
  }
  EXPECT_EQ(Buy("Marble_Dear_3").status, 218);
  EXPECT_EQ(Coins(), 1000);

  EXPECT_EQ(Buy("Marble_Pearl_2", "Marbles", "1").status, 200);
  // The marble is already owned, so this purchase succeeds without a charge: the 13 gems are the
  // discounted price of the first one alone.
  EXPECT_EQ(Buy("Marble_Pearl_2").status, 200);
  EXPECT_EQ(Stat(me_, "Gems"), 20 - 13);

  Buy("Frame_Royal_Leveled", "Frames");
  // A second purchase of this frame raises the level of the entry already held.
  Buy("Frame_Royal_Leveled", "Frames");
  EXPECT_EQ(Reply(me_, "GetUserInventory")["Frames"][1]["ItemLevel"], 2);
}

// The device shows the advert, so the discount is bounded by the count of adverts that every
// reward for watching one keeps, and an advert that gives it is counted.
TEST_F(Economy, TheDiscountAfterAnAdvertNeedsAnAdvertLeftInTheCount) {
  // Two adverts watched just now use up the count, the same limit of two in three hours that
  // Watch_Ad meets above.
  Set(me_.Node() + "/ProfileStats/AdsWatched", 2);
  Set(me_.Node() + "/ProfileStats/LastAdTime", Json{{"value", now_.load()}});
  EXPECT_EQ(Buy("Marble_Pearl_2", "Marbles", "1").status, 400);
  EXPECT_EQ(Stat(me_, "Gems"), 20);

  Wait(3 * kHourMs);
  EXPECT_EQ(Buy("Marble_Pearl_2", "Marbles", "1").status, 200);
  EXPECT_EQ(Stat(me_, "Gems"), 20 - 13);
  // The old count of 2 has lapsed, so the discounted purchase is number 1 of a new count.
  EXPECT_EQ(Stat(me_, "AdsWatched"), 1);
}

}  // namespace
}  // namespace server
