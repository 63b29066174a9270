#include "tests/server/server_fixture.h"

namespace server {
namespace {

// The free gifts' row of two gifts and the daily box, claimed on the server's clock.
class RewardedGiftsServer : public ServerTest {
 protected:
  RewardedGiftsServer() : me_(NewPlayer()) {
    Set("GameData/MysteryBoxes/0/FreePercentage", 100);
    Set("Private/RewardedGifts", R"({
      "Rewarded_Gift_1": {"CoinsAmount": 100, "Active": true},
      "Rewarded_Gift_2": {"GemsAmount": 3, "Active": true, "AdRequired": true},
      "Rewarded_Gift_4": {"CoinsAmount": 9999, "Active": true}})"_j);
  }

  Response Gift(const std::string& id) { return Call(me_, "ClaimRewardItems", {{"rewardId", id}}); }
  Response Box() { return Call(me_, "ClaimFreeMysteryBox", {{"id", "Daily"}}); }
  void Wait(std::int64_t ms) {
    now_ += ms;
    me_.token = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body)["idToken"];
  }
  std::int64_t Balance(const char* currency) { return Stat(me_, currency).get<std::int64_t>(); }

  Account me_;
};

TEST_F(RewardedGiftsServer, TheRowIsClaimedInOrderOnceADay) {
  const std::int64_t coins = Balance("Coins"), gems = Balance("Gems");
  // Out of turn: the second gift, the box, and a gift past the row's end.
  EXPECT_EQ(Gift("Rewarded_Gift_2").status, 218);
  EXPECT_EQ(Box().status, 218);
  EXPECT_EQ(Gift("Rewarded_Gift_4").status, 218);

  const Response first = Gift("Rewarded_Gift_1");
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(Json::parse(first.body)["Items"], R"([{"Id": "Coins", "Amount": 100}])"_j);
  EXPECT_EQ(Stat(me_, "LastGiftIndex"), 0);
  EXPECT_EQ(Date(Get(me_.Node() + "/ProfileStats"), "LastGiftTime"), now_);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "Rewarded_Gift_1");
  EXPECT_EQ(Gift("Rewarded_Gift_1").status, 218);

  Wait(kHourMs);
  ASSERT_EQ(Gift("Rewarded_Gift_2").status, 200);
  // Only an advertised gift counts an advertisement.
  EXPECT_EQ(Stat(me_, "AdsWatched"), 1);
  const Response box = Box();
  ASSERT_EQ(box.status, 200) << box.body;
  EXPECT_EQ(Json::parse(box.body)["MysteryBoxId"], "Normal_Box");
  EXPECT_EQ(Stat(me_, "LastGiftIndex"), 2);
  EXPECT_EQ(Balance("Coins"), coins + 100);
  EXPECT_GE(Balance("Gems"), gems + 3);

  // The whole row is taken until a day after its first claim, whatever the hour of the others.
  Wait(kDayMs - kHourMs - 1);
  for (const char* id : {"Rewarded_Gift_1", "Rewarded_Gift_2"}) EXPECT_EQ(Gift(id).status, 218);
  EXPECT_EQ(Box().status, 218);
  Wait(1);
  EXPECT_EQ(Gift("Rewarded_Gift_2").status, 218);
  ASSERT_EQ(Gift("Rewarded_Gift_1").status, 200);
  EXPECT_EQ(Date(Get(me_.Node() + "/ProfileStats"), "LastGiftTime"), now_);
}

TEST_F(RewardedGiftsServer, RefusesWhatTheRowDoesNotHold) {
  const Json before = Get(me_.Node());
  for (const char* id : {"Rewarded_Gift_", "Rewarded_Gift_x", "Rewarded_Gift_0",
                         "Rewarded_Gift_99999999999", "Rewarded_Gift_3"}) {
    EXPECT_NE(Gift(id).status, 200) << id;
  }
  // A gift the catalogue has switched off gives nothing, and keeps its turn.
  Set("Private/RewardedGifts/Rewarded_Gift_1/Active", false);
  EXPECT_EQ(Gift("Rewarded_Gift_1").status, 216);
  EXPECT_EQ(Get(me_.Node()), before);
}

TEST_F(RewardedGiftsServer, AnAdvertisedGiftWaitsForTheAdvertisementsToComeBack) {
  ASSERT_EQ(Gift("Rewarded_Gift_1").status, 200);
  Set(me_.Node() + "/ProfileStats/AdsWatched", 1000);
  Set(me_.Node() + "/ProfileStats/LastAdTime", MakeDate(now_));
  EXPECT_EQ(Gift("Rewarded_Gift_2").status, 218);
  EXPECT_EQ(Stat(me_, "LastGiftIndex"), 0);
}

}  // namespace
}  // namespace server
