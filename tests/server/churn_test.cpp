#include "tests/server/server_fixture.h"

namespace server {
namespace {

// The three-day gift of a young account, over several days of the server's clock.
class ChurnServer : public ServerTest {
 protected:
  ChurnServer() : me_(NewPlayer()) {
    Set("GameData/ChurnMysteryRewards", R"([{"Data": [{"Id": "Coins", "Amount": 10}]},
                                            {"Data": [{"Id": "Coins", "Amount": 20}]}])"_j);
    Set("GameData/ChurnBundleRewards", R"([
      {"DataObject": [{"Data": [{"Id": "Coins", "Amount": 100}]},
                      {"Data": [{"Id": "Gems", "Amount": 3}]}]},
      {"DataObject": [{"Data": [{"Id": "Coins", "Amount": 200}]},
                      {"Data": [{"Id": "Gems", "Amount": 6}]}]}])"_j);
    Segment("1");
    for (const char* currency : {"Coins", "Gems"}) start_[currency] = Wallet(currency);
    // The gift is offered from an account's second day on.
    Later(kDayMs);
  }

  void Segment(const std::string& value) { Set("Private/RemoteConfig/ChurnSegment", value); }
  Response Claim(int bundle = 0, int segment = 1) {
    return Call(me_, "ClaimChurnRewardItems",
                {{"bundleIndex", std::to_string(bundle)}, {"segment", std::to_string(segment)}});
  }
  // Moves the clock on, with a fresh sign-in as the app would make.
  void Later(std::int64_t ms) {
    now_ += ms;
    const Json session = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body);
    me_.token = session["idToken"];
    me_.refreshToken = session["refreshToken"];
  }
  // What the claims have added to the starting wallet.
  std::int64_t Wallet(const char* currency) {
    return Stat(me_, currency).get<std::int64_t>() - start_[currency];
  }

  Account me_;
  std::map<std::string, std::int64_t> start_;
};

TEST_F(ChurnServer, AYoungAccountClaimsEachOfItsThreeDaysOnceAndNotEarly) {
  const Json record = Reply(me_, "GetChurnData");
  EXPECT_EQ(record["percentage"], 70);
  EXPECT_FALSE(record["Dum_Date"].get<std::string>().empty());
  EXPECT_EQ(Stat(me_, "ChurnData"), record);

  const Response first = Claim(1);
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(Json::parse(first.body)["Items"], R"([{"Id": "Gems", "Amount": 3}])"_j);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "Churn_Day1_Claimed");
  EXPECT_EQ(Stat(me_, "LastChurnClaimedIndex"), 0);

  // Again at once, and just short of a day later: nothing more.
  EXPECT_EQ(Claim(1).status, 218);
  Later(kDayMs - kMinuteMs);
  EXPECT_EQ(Claim(1).status, 218);
  EXPECT_EQ(Wallet("Gems"), 3);

  Later(2 * kMinuteMs);
  ASSERT_EQ(Claim(0).status, 200);
  EXPECT_EQ(Stat(me_, "LastChurnClaimedIndex"), 1);
  EXPECT_EQ(Wallet("Coins"), 200);

  // The third day lies past the catalogue's last, so it gives the last day's bundles again.
  Later(kDayMs + kMinuteMs);
  const Response third = Claim(1);
  ASSERT_EQ(third.status, 200) << third.body;
  EXPECT_EQ(Json::parse(third.body)["Items"], R"([{"Id": "Gems", "Amount": 6}])"_j);
  EXPECT_EQ(Stat(me_, "LastChurnClaimedIndex"), 2);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "Churn_Day3_Claimed");

  // The three days are over.
  Later(kDayMs + kMinuteMs);
  EXPECT_EQ(Claim(1).status, 218);
  EXPECT_EQ(Wallet("Gems"), 9);
}

TEST_F(ChurnServer, ADayMissedIsLostAndTheNextClaimIsTheThirdDay) {
  ASSERT_EQ(Claim().status, 200);
  Later(2 * kDayMs + kHourMs);
  ASSERT_EQ(Claim().status, 200);
  EXPECT_EQ(Stat(me_, "LastChurnClaimedIndex"), 2);
  Later(kDayMs + kMinuteMs);
  EXPECT_EQ(Claim().status, 218);
}

TEST_F(ChurnServer, TheServersSegmentDecidesBetweenBoxesAndBundles) {
  // Boxes: the server's own segment counts, not the one the client sends.
  Segment("0");
  const Response boxes = Claim(5, 1);
  ASSERT_EQ(boxes.status, 200) << boxes.body;
  EXPECT_EQ(Json::parse(boxes.body)["Items"], R"([{"Id": "Coins", "Amount": 10}])"_j);

  // A bundle that the day lacks is refused and uses up nothing.
  Segment("2.7");
  Later(kDayMs + kMinuteMs);
  for (const std::string& index : {"2", "-1", "one", ""}) {
    EXPECT_EQ(Call(me_, "ClaimChurnRewardItems", {{"bundleIndex", index}}).status, 216) << index;
  }
  EXPECT_EQ(Stat(me_, "LastChurnClaimedIndex"), 0);
  EXPECT_EQ(Claim(1).status, 200);
}

TEST_F(ChurnServer, OnlyAYoungAccountThatLooksLikelyToLeaveIsOffered) {
  // Nobody is leaving on the day they came: no record yet, and nothing to claim.
  const Account newcomer = NewPlayer();
  EXPECT_EQ(Reply(newcomer, "GetChurnData")["Dum_Date"], "");
  EXPECT_TRUE(Stat(newcomer, "ChurnData").is_null());
  EXPECT_EQ(Call(newcomer, "ClaimChurnRewardItems", {{"bundleIndex", "0"}}).status, 219);

  // A player who has played many games is not.
  Set(me_.Node() + "/ProfileStats/Games", 7);
  EXPECT_EQ(Reply(me_, "GetChurnData")["percentage"], 35);
  EXPECT_EQ(Claim().status, 219);
  EXPECT_EQ(Wallet("Coins"), 0);

  // Nor a ten-day-old one, whose record stays empty.
  const Account older = NewPlayer();
  now_ += 10 * kDayMs;
  const Json session = Json::parse(Auth("refresh", {{"refreshToken", older.refreshToken}}).body);
  const Account signedIn{older.uid, session["idToken"], session["refreshToken"]};
  EXPECT_EQ(Reply(signedIn, "GetChurnData")["Dum_Date"], "");
  EXPECT_TRUE(Stat(signedIn, "ChurnData").is_null());
  EXPECT_EQ(Call(signedIn, "ClaimChurnRewardItems", {{"bundleIndex", "0"}}).status, 219);
}

}  // namespace
}  // namespace server
