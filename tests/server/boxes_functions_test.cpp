/*
 * Checks buying mystery boxes, earning the free one and claiming the store gifts, each through the
 * public function calls. The fixture writes its own prices and gifts over the game data, and the
 * tests compare the player's balances, counters and timestamps before and after. Refusals are
 * checked by comparing the player's whole node, so a partial charge or grant would show.
 */
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// Holds one player with 20 gems and boxes at 15. One purchase leaves 20 - 15 + 1 = 6, too few for
// a second.
class BoxesServer : public ServerTest {
 protected:
  BoxesServer() : me_(NewPlayer()) {
    Set(me_.Node() + "/ProfileStats/Gems", 20);
    Set("GameData/MysteryBoxes/0/Price", 15);
    Set("GameData/MysteryBoxes/0/FreePercentage", 100);
    Set("GameData/RewardsItems", R"({
      "Daily_Gift_V3": {"CoinsAmount": 50, "Active": true,
                        "Items": [{"Id": "Normal_Box", "Amount": 1}]},
      "Weekly_Gift_V4": {"CoinsAmount": 30, "GemsAmount": 2, "Active": true}})"_j);
  }

  Response Buy(const char* id) { return Call(me_, "BuyMysteryBox", {{"mysteryBoxId", id}}); }
  Response Claim(const char* id) { return Call(me_, "ClaimRewardItems", {{"rewardId", id}}); }
  Response Free(const char* type = "Threshold") {
    return Call(me_, "ClaimFreeMysteryBox", {{"id", type}});
  }
  Json Mine() { return Get(me_.Node()); }
  // Also renews the token, which would not last that long.
  void Wait(std::int64_t ms) {
    // Moves the clock before refreshing, so the new token's life starts at the new time. Only the
    // ID token is replaced; the refresh token is used again on the next wait.
    now_ += ms;
    me_.token = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body)["idToken"];
  }

  Account me_;
};

TEST_F(BoxesServer, ABoxIsPaidForOpenedAtOnceAndCountedTowardsTheFreeOne) {
  EXPECT_EQ(Json::parse(Buy("Normal_Box").body)["Items"],
            R"([{"Id": "Shards_4", "Amount": 6}, {"Id": "Gems", "Amount": 1}])"_j);
  EXPECT_EQ(Stat(me_, "Gems"), 20 - 15 + 1);
  EXPECT_EQ(Stat(me_, "Shards")["Marbles"], 6);
  EXPECT_EQ(Stat(me_, "CurrentMysteryBoxes"), 1);
  EXPECT_EQ(Stat(me_, "TotalPurchasedMysteryBoxes"), 1);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "mystery_box_Normal_Box");

  // Six gems are left: too few, and nothing may change.
  const Json before = Mine();
  EXPECT_EQ(Buy("Normal_Box").status, 212);
  EXPECT_EQ(Buy("Made_Up_Box").status, 216);
  // A price of zero makes the box unavailable, not free.
  Set("GameData/MysteryBoxes/0/Price", 0);
  EXPECT_EQ(Buy("Normal_Box").status, 216);
  EXPECT_EQ(Mine(), before);
}

TEST_F(BoxesServer, TheFreeBoxNeedsItsThresholdAndResetsIt) {
  // Eight counted boxes are one short and nine are enough. The unknown type is tried at nine, so
  // its refusal cannot come from the count.
  Set(me_.Node() + "/ProfileStats/CurrentMysteryBoxes", 8);
  EXPECT_EQ(Free().status, 218);
  Set(me_.Node() + "/ProfileStats/CurrentMysteryBoxes", 9);
  EXPECT_EQ(Free("Weekly").status, 216);
  const Json reply = Json::parse(Free().body);
  EXPECT_EQ(reply["MysteryBoxId"], "Normal_Box");
  EXPECT_EQ(reply["Items"], R"([{"Id": "Shards_4", "Amount": 6}, {"Id": "Gems", "Amount": 1}])"_j);
  EXPECT_EQ(Stat(me_, "CurrentMysteryBoxes"), 0);
  EXPECT_EQ(Date(Get(me_.Node() + "/ProfileStats"), "LastFreeMysteryBoxTime"), now_);
  // A replay finds the count spent.
  EXPECT_EQ(Free().status, 218);
  // 20 + 1: the free box cost nothing, and the replay added nothing.
  EXPECT_EQ(Stat(me_, "Gems"), 21);
}

TEST_F(BoxesServer, TheStoreGiftsComeBackOnlyAfterTheirWait) {
  // Waits add up from row to row. The weekly gift is refused at 6 h - 1 ms and given at 6 h; the
  // daily one is refused at 24 h - 1 ms and given at 24 h, since 6 + 18 = 24.
  const struct {
    std::int64_t wait;
    const char* id;
    int status;
  } steps[] = {
      {0, "Daily_Gift_V3", 200},  {0, "Weekly_Gift_V4", 200},
      {0, "Daily_Gift_V3", 218},  {6 * kHourMs - 1, "Weekly_Gift_V4", 218},
      {1, "Weekly_Gift_V4", 200}, {18 * kHourMs - 1, "Daily_Gift_V3", 218},
      {1, "Daily_Gift_V3", 200},
  };
  for (const auto& step : steps) {
    Wait(step.wait);
    EXPECT_EQ(Claim(step.id).status, step.status) << step.id << " after " << step.wait;
  }
  // Only the two weekly claims pay gems, 2 each; the boxes from the daily gifts are still
  // unopened.
  EXPECT_EQ(Stat(me_, "Gems"), 20 + 2 * 2);
  EXPECT_EQ(Date(Get(me_.Node() + "/ProfileStats"), "LastDailyGift"), now_);
  // The box inside each daily gift waits to be opened, and opening empties the list.
  EXPECT_EQ(Stat(me_, "RewardedMesteryBoxesIDs"), R"(["Normal_Box", "Normal_Box"])"_j);
  EXPECT_EQ(Reply(me_, "ClaimRewardedMysteryBox_V2")["Items"].size(), 2);
  EXPECT_EQ(Stat(me_, "RewardedMesteryBoxesIDs"), nullptr);
}

TEST_F(BoxesServer, ClaimsGrantedAheadLetTheDailyGiftThroughEarly) {
  EXPECT_EQ(Json::parse(Claim("Daily_Gift_V3").body)["Items"],
            R"([{"Id": "Coins", "Amount": 50}, {"Id": "Normal_Box", "Amount": 1}])"_j);
  // One claim granted ahead replaces the wait once. It is used up by the early claim, so the third
  // attempt meets the wait again.
  Set(me_.Node() + "/ProfileStats/DailyClaimCount", 1);
  EXPECT_EQ(Claim("Daily_Gift_V3").status, 200);
  EXPECT_EQ(Stat(me_, "DailyClaimCount"), 0);
  EXPECT_EQ(Claim("Daily_Gift_V3").status, 218);

  Set("GameData/RewardsItems/Weekly_Gift_V4/Active", false);
  const Json before = Mine();
  EXPECT_EQ(Claim("Weekly_Gift_V4").status, 216);
  EXPECT_EQ(Mine(), before);
}

TEST_F(BoxesServer, NoOtherTokenBuysOrClaimsForThePlayer) {
  Set(me_.Node() + "/ProfileStats/CurrentMysteryBoxes", 9);
  const Account intruder = NewPlayer();
  const Account noToken, uidAsToken{.token = me_.uid};
  // One form carries the parameters of all three functions and names the victim's uid in two ways.
  // The free box is due as well, so a call that went by the form would change the player.
  const Fields form = {{"mysteryBoxId", "Normal_Box"},
                       {"id", "Threshold"},
                       {"rewardId", "Weekly_Gift_V4"},
                       {"uid", me_.uid},
                       {"userId", me_.uid}};
  const Json before = Mine();
  for (const char* function : {"BuyMysteryBox", "ClaimFreeMysteryBox", "ClaimRewardItems"}) {
    SCOPED_TRACE(function);
    for (const Account& nobody : {noToken, uidAsToken}) {
      EXPECT_EQ(Call(nobody, function, form).status, 401);
    }
    // The status is not checked, because the call may rightly act on the intruder's own account.
    // What counts is that the player's node stays the same.
    Call(intruder, function, form);
  }
  EXPECT_EQ(Mine(), before);
}

}  // namespace
}  // namespace server
