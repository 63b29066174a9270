#include "tests/server/server_fixture.h"

namespace server {
namespace {

// The login calendar, claimed over several days of the server's clock.
class DailyGiftsServer : public ServerTest {
 protected:
  DailyGiftsServer() : me_(NewPlayer()) { Calendar("week_a"); }

  void Calendar(const std::string& id) {
    Json days = Json::array();
    for (int day = 1; day <= 6; ++day) {
      days.push_back(
          {{"Data", {{{"Id", "Coins"}, {"Amount", 100 * day}}, {{"Id", "Gems"}, {"Amount", 1}}}}});
    }
    days.push_back({{"Data", R"([{"Id": "Coins", "Amount": 1000}, {"Id": "Gems", "Amount": 20},
                                 {"Id": "Marble_Swirl_1", "Amount": -1}])"_j}});
    Set("GameData/SevenDaysLoginDataObjects",
        Json::array({{{"Id", "old"},
                      {"StartDate", MakeDate(now_ - 90 * kDayMs)},
                      {"EndDate", MakeDate(now_ - 60 * kDayMs)}},
                     {{"Id", id},
                      {"StartDate", MakeDate(now_ - kDayMs)},
                      {"EndDate", MakeDate(now_ + 30 * kDayMs)},
                      {"SevenDaysLoginRewardData", days}}}));
  }

  Response Claim(bool watchAds = false) {
    return Call(me_, "ClaimSevenDaysRewardItems_V2", {{"watchAds", watchAds ? "1" : "0"}});
  }
  // Moves the clock on, with a fresh sign-in as the app would make.
  void Later(std::int64_t ms) {
    now_ += ms;
    const Json session = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body);
    me_.token = session["idToken"];
    me_.refreshToken = session["refreshToken"];
  }
  std::int64_t Coins() { return Stat(me_, "Coins").get<std::int64_t>(); }

  Account me_;
};

TEST_F(DailyGiftsServer, OneClaimADayOnTheServersClock) {
  const std::int64_t start = Coins();
  const Response first = Claim();
  ASSERT_EQ(first.status, 200) << first.body;
  // A day's cell shows one reward, and that is what it gives.
  EXPECT_EQ(Json::parse(first.body)["Items"], R"([{"Id": "Coins", "Amount": 100}])"_j);
  EXPECT_EQ(Coins(), start + 100);
  EXPECT_EQ(Stat(me_, "LastSevenDaysRewardClaimedIndex"), 1);
  EXPECT_EQ(Stat(me_, "SevenDaysRewardsId"), "week_a");
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "ClaimedSevenDays_Day_1");

  // Again at once, and just short of a day later: nothing more.
  EXPECT_EQ(Claim().status, 218);
  Later(kDayMs - kMinuteMs);
  EXPECT_EQ(Claim().status, 218);
  EXPECT_EQ(Coins(), start + 100);
  Later(2 * kMinuteMs);
  ASSERT_EQ(Claim().status, 200);
  EXPECT_EQ(Coins(), start + 300);
}

TEST_F(DailyGiftsServer, TheSeventhDayGivesAllItsRewardsAndThenTheCalendarEnds) {
  Set(me_.Node() + "/ProfileStats/SevenDaysRewardsId", "week_a");
  Set(me_.Node() + "/ProfileStats/LastSevenDaysRewardClaimedIndex", 6);
  Set(me_.Node() + "/ProfileStats/LastSevenDaysRewardClaimedDate", MakeDate(now_ - 2 * kDayMs));
  const Json items = Reply(me_, "ClaimSevenDaysRewardItems_V2", {{"watchAds", "0"}})["Items"];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2], R"({"Id": "Marble_Swirl_1", "Amount": -1})"_j);
  Later(3 * kDayMs);
  EXPECT_EQ(Claim().status, 218);

  // A new calendar starts again at its first day.
  Calendar("week_b");
  ASSERT_EQ(Claim().status, 200);
  EXPECT_EQ(Stat(me_, "LastSevenDaysRewardClaimedIndex"), 1);
  EXPECT_EQ(Stat(me_, "SevenDaysRewardsId"), "week_b");
}

TEST_F(DailyGiftsServer, AnAdvertDoublesTheClaimOnlyWhileAdvertsAreAllowed) {
  const Json doubled = Json::parse(Claim(true).body)["Items"];
  EXPECT_EQ(doubled[0]["Amount"], 200);
  EXPECT_EQ(Stat(me_, "AdsWatched"), 1);
  // With the adverts of the window spent, the flag gives the plain claim.
  Later(kDayMs + kSecondMs);
  Set(me_.Node() + "/ProfileStats/AdsWatched", 99);
  Set(me_.Node() + "/ProfileStats/LastAdTime", MakeDate(now_));
  EXPECT_EQ(Json::parse(Claim(true).body)["Items"][0]["Amount"], 200);
  EXPECT_EQ(Stat(me_, "AdsWatched"), 99);
}

TEST_F(DailyGiftsServer, NoCalendarRunningGivesNothing) {
  Set("GameData/SevenDaysLoginDataObjects", Json::array());
  EXPECT_EQ(Claim().status, 216);
  EXPECT_TRUE(Stat(me_, "SevenDaysRewardsId").is_null());
}

// Promotional codes, which only the server knows.
class RedeemServer : public ServerTest {
 protected:
  RedeemServer() : me_(NewPlayer()) {
    Set("RedeemCodes",
        Json::array({
            {{"Id", "COINS"}, {"Rewards", R"([{"Id": "Coins", "Amount": 700}])"_j}},
            {{"Id", "FEW"}, {"TotalLimit", 1}, {"Rewards", R"([{"Id": "Gems", "Amount": 3}])"_j}},
            {{"Id", "OLD"},
             {"EndDate", MakeDate(now_ - kDayMs)},
             {"Rewards", R"([{"Id": "Gems", "Amount": 3}])"_j}},
            {{"Id", "PASS"}, {"Rewards", R"([{"Id": "season_pass", "Amount": 1},
                                           {"Id": "Coins", "Amount": 50},
                                           {"Id": "Marble_Swirl_1", "Amount": 3}])"_j}},
        }));
    Set("GameData/SeasonPasses", Json::array({{{"Id", "s1"},
                                               {"StartDate", MakeDate(now_ - kDayMs)},
                                               {"EndDate", MakeDate(now_ + kDayMs)}}}));
  }

  Response Redeem(const Account& who, const std::string& code) {
    return Call(who, "ClaimRedeemCode", {{"code", code}});
  }

  Account me_;
};

TEST_F(RedeemServer, ACodeGrantsOncePerPlayer) {
  const std::int64_t start = Stat(me_, "Coins").get<std::int64_t>();
  const Response first = Redeem(me_, "COINS");
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(Json::parse(first.body)["Items"], R"([{"Id": "Coins", "Amount": 700}])"_j);
  EXPECT_EQ(Redeem(me_, "COINS").status, 214);
  EXPECT_EQ(Stat(me_, "Coins"), start + 700);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "Redeem_Code");
}

TEST_F(RedeemServer, WrongInactiveAndUsedUpCodesGiveNothing) {
  const std::int64_t start = Stat(me_, "Gems").get<std::int64_t>();
  // The code is compared exactly as typed, and a typed path reaches no other record.
  // (Each by a player of its own, so that no guessing lock comes between them.)
  for (const std::string& wrong :
       {std::string(), std::string("coins"), std::string(" COINS"), std::string("NOPE"),
        std::string("../COINS"), std::string("COINS/Rewards"), std::string(200, 'A')}) {
    EXPECT_EQ(Redeem(NewPlayer(), wrong).status, 211) << wrong;
  }
  EXPECT_EQ(Redeem(me_, "OLD").status, 213);
  ASSERT_EQ(Redeem(NewPlayer(), "FEW").status, 200);
  EXPECT_EQ(Redeem(me_, "FEW").status, 215);
  EXPECT_EQ(Stat(me_, "Gems"), start);
  // The codes stay out of the catalogue that every client reads.
  EXPECT_EQ(Http("GET", "/db/RedeemCodes.json?auth=" + me_.token).status, 403);
}

TEST_F(RedeemServer, GuessingCodesLocksThePlayerOutForLongerEachTime) {
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Redeem(me_, "GUESS").status, 211) << guess;
  // The sixth wrong code is answered, and locks even a right one out for a second, then two.
  EXPECT_EQ(Redeem(me_, "GUESS").status, 211);
  EXPECT_EQ(Redeem(me_, "COINS").status, 429);
  now_ += kSecondMs;
  EXPECT_EQ(Redeem(me_, "GUESS").status, 211);
  now_ += kSecondMs;
  EXPECT_EQ(Redeem(me_, "COINS").status, 429);
  // Another player is not held up, and the lock ends.
  EXPECT_EQ(Redeem(NewPlayer(), "COINS").status, 200);
  now_ += kSecondMs;
  EXPECT_EQ(Redeem(me_, "COINS").status, 200);
}

TEST_F(RedeemServer, ASeasonPassCodeGivesThePassAndWhatFollowsIt) {
  const Json items = Reply(me_, "ClaimRedeemCode", {{"code", "PASS"}})["Items"];
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]["Id"], "season_pass");
  EXPECT_EQ(items[2]["Id"], "Marble_Swirl_1");
  EXPECT_EQ(Stat(me_, "PurchasedSeasonPasses"), Json::array({"s1"}));
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "Redeem_Code");
}

}  // namespace
}  // namespace server
