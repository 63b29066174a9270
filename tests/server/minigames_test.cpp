#include "server/functions/minigames.h"

#include "tests/server/server_fixture.h"

namespace server {
namespace {

class MiniGamesServer : public ServerTest {
 protected:
  MiniGamesServer() : me_(NewPlayer()) {
    Set("MiniGames/Definitions", R"({"version": 3, "miniGames": {
        "wheel": {"active": true, "miniGame_type": "basic", "min_version": "1.0"},
        "flick": {"active": true, "miniGame_type": "basic", "min_version": "1.0"},
        "over": {"active": true, "date_end": {"value": 1}, "min_version": "1.0"}}})"_j);
    Set("MiniGames/Configs/wheel", R"({"max_free_entries": 1, "max_rewarded_entries": 1,
        "leaderboards": {"spins": {"bucket_count": 4}}, "leaderboard_shift": 2,
        "stores": [{"store_type": "Tickets", "items": [
            {"id": "t5", "amount": 5, "price": 20, "currency": 1, "extra_data": {"img": "x.png"}},
            {"id": "hidden", "amount": 50, "price": 1, "currency": 1}]},
          {"store_type": "Items", "items": [
            {"id": "Frame_Pearl_3", "amount": -1, "price": 300, "currency": 3,
             "extra_data": {"img": "y.png"}}]}],
        "rewards": [{"Id": "Coins", "Amount": 100, "Weight": 1}, {"Id": "Gems", "Amount": 2},
                    {"Id": "minigamecurrency", "Amount": 150}]})"_j);
    Set("MiniGames/Configs/flick", R"({"max_free_entries": 1, "max_rewarded_entries": 0,
        "max_points_per_shot": 100, "leaderboards": {"weekly": {"bucket_count": 1}},
        "progression": {"play": {"repeats": 0, "missions": [
            {"threshold": 1, "reward": {"key": "tickets", "value": 2}},
            {"threshold": 2, "reward": {"key": "currency", "value": 40}}]}}})"_j);
    Set("MiniGames/Configs/over", R"({"max_free_entries": 1})"_j);
    Set(me_.Node() + "/ProfileStats/Gems", 100);
  }
  Response Do(const std::string& function, Fields fields) {
    return Call(me_, function, std::move(fields));
  }
  Response Submit(const std::string& game, const std::string& data) {
    return Do("MiniGamesSubmitMiniGame", {{"minigame_id", game}, {"data", data}});
  }
  Json Data(const std::string& game) {
    return Get("MiniGames/Data/" + game + "/Players/" + me_.uid);
  }
  Account me_;
};

// The web game's pages are this server's, on whatever port it listens now: a start on another
// port than the last one points them there again, and leaves others' pages alone.
TEST_F(MiniGamesServer, WebGamesPointAtTheServerWhereverItListensNow) {
  Set("MiniGames/Configs/web", R"({"base_url": "/minigames/lantern-lights/index.html",
      "button_image_url": "https://pictures.example.com/minigames/b.png",
      "popup": {"image_url": "/minigames/lantern-lights/popup.png"}})"_j);
  for (int start = 0; start < 2; ++start) {
    Restart();
    const std::string origin = server_->Address();
    EXPECT_EQ(Get("MiniGames/Configs/web/base_url"),
              origin + "/minigames/lantern-lights/index.html");
    EXPECT_EQ(Get("MiniGames/Configs/web/popup/image_url"),
              origin + "/minigames/lantern-lights/popup.png");
    EXPECT_EQ(Get("MiniGames/Configs/web/button_image_url"),
              "https://pictures.example.com/minigames/b.png");
  }
}

TEST(MiniGameBucket, TheHashIsTheClientsWithItsNegativeRemainder) {
  EXPECT_EQ(MiniGameBucket("abc", 10, 0), "Bucket_4");
  EXPECT_EQ(MiniGameBucket("abc", 10, 7), "Bucket_5");
  EXPECT_EQ(MiniGameBucket("user-0001", 16, 3), "Bucket_10");
}

TEST_F(MiniGamesServer, RegistrationIsIdempotentAndMakesBothEntries) {
  EXPECT_EQ(Do("MiniGamesRegisterUser", {{"minigame_id", "wheel"}}).status, 200);
  const Json first = Data("wheel");
  EXPECT_EQ(first["free_entry"]["available"], 1);
  EXPECT_EQ(first["rewarded_entry"]["available"], 1);
  EXPECT_TRUE(first["extra_data"].contains("nextRewardIndex"));
  EXPECT_EQ(Do("MiniGamesRegisterUser", {{"minigame_id", "wheel"}}).status, 200);
  EXPECT_EQ(Data("wheel"), first) << "a repeat changes nothing";
  EXPECT_EQ(Do("MiniGamesRegisterUser", {{"minigame_id", "flick"}}).status, 200);
  EXPECT_EQ(Data("flick")["extra_data"]["level"], 0);
}

TEST_F(MiniGamesServer, EveryRefusalIsAnErrorStatusAndChangesNothing) {
  Do("MiniGamesRegisterUser", {{"minigame_id", "wheel"}});
  const Json before = Data("wheel");
  for (const auto& [function, fields] : std::vector<std::pair<std::string, Fields>>{
           {"MiniGamesRegisterUser", {{"minigame_id", "../Users-V2"}}},
           {"MiniGamesRegisterUser", {{"minigame_id", "over"}}},
           {"MiniGamesRegisterUser", {{"minigame_id", "nothing"}}},
           {"MiniGamesSubmitMiniGame", {{"minigame_id", "wheel"}, {"data", "[]"}}},
           {"MiniGamesSubmitMiniGame",
            {{"minigame_id", "wheel"}, {"data", R"({"is_free_entry": false, "spinCount": 7})"}}},
           {"MiniGamesSubmitMiniGame",
            {{"minigame_id", "wheel"}, {"data", R"({"is_free_entry": false, "spinCount": 1})"}}},
           {"MiniGamesBuyStoreItem",
            {{"minigame_id", "wheel"}, {"store_index", "0"}, {"item_id", "hidden"}}},
           {"MiniGamesBuyStoreItem",
            {{"minigame_id", "wheel"}, {"store_index", "9"}, {"item_id", "t5"}}},
           {"MiniGamesBuyStoreItem",
            {{"minigame_id", "wheel"}, {"store_index", "1"}, {"item_id", "Frame_Pearl_3"}}}}) {
    EXPECT_GE(Do(function, fields).status, 400) << function << " " << fields.Get("item_id");
  }
  EXPECT_EQ(Data("wheel"), before);
  EXPECT_EQ(Stat(me_, "Gems"), 100);
}

TEST_F(MiniGamesServer, TheWheelStopsWhereTheServerSaidAndAFreeSpinIsOneSpin) {
  Do("MiniGamesRegisterUser", {{"minigame_id", "wheel"}});
  Set("MiniGames/Data/wheel/Players/" + me_.uid + "/extra_data/nextRewardIndex", 2);
  ASSERT_EQ(Submit("wheel", R"({"is_free_entry": true, "spinCount": 25})").status, 200);
  Json data = Data("wheel");
  EXPECT_EQ(data["extra_data"]["claimedRewardsIndex"], R"([2])"_j) << "the previous stop";
  EXPECT_EQ(data["currency"], 150);
  EXPECT_EQ(data["free_entry"]["available"], 0);
  EXPECT_EQ(data["score"], 1);
  // The advert's play comes next, and then no free one is left.
  ASSERT_EQ(Submit("wheel", R"({"is_free_entry": true, "spinCount": 1})").status, 200);
  EXPECT_EQ(Data("wheel")["rewarded_entry"]["available"], 0);
  EXPECT_GE(Submit("wheel", R"({"is_free_entry": true, "spinCount": 1})").status, 400);

  // Tickets pay for the count: five spins, five prizes, the first where the last play left it.
  ASSERT_EQ(Do("MiniGamesBuyStoreItem",
               {{"minigame_id", "wheel"}, {"store_index", "0"}, {"item_id", "t5"}})
                .status,
            200);
  EXPECT_EQ(Stat(me_, "Gems"), 80);
  const std::int64_t next = Data("wheel")["extra_data"]["nextRewardIndex"];
  ASSERT_EQ(Submit("wheel", R"({"is_free_entry": false, "spinCount": 5})").status, 200);
  data = Data("wheel");
  EXPECT_EQ(data["tickets"], 0);
  ASSERT_EQ(data["extra_data"]["claimedRewardsIndex"].size(), 5u);
  EXPECT_EQ(data["extra_data"]["claimedRewardsIndex"][0], next);
  EXPECT_EQ(data["score"], 7);
  const std::string bucket = MiniGameBucket(me_.uid, 4, 2);
  const Json row = Get("MiniGames/Data/wheel/Leaderboards/spins/" + bucket + "/" + me_.uid);
  EXPECT_EQ(row["value"], 7);
}

TEST_F(MiniGamesServer, AFlickResultIsBoundedAndMovesTheLevelAndItsMissionsAreClaimedOnce) {
  Do("MiniGamesRegisterUser", {{"minigame_id", "flick"}});
  ASSERT_EQ(Submit("flick", R"({"is_free_entry": true, "total_shots": 9, "total_score": 99999,
                               "goals": 7, "level": 500, "PlayAgain": false})")
                .status,
            200);
  Json data = Data("flick");
  EXPECT_EQ(data["extra_data"]["level"], 5) << "five shots at most, whatever the client says";
  EXPECT_EQ(data["score"], 500);
  EXPECT_EQ(Get("MiniGames/Data/flick/Leaderboards/weekly/Bucket_0/" + me_.uid)["value"], 500);

  Set("MiniGames/Data/flick/Players/" + me_.uid + "/progression/play",
      R"({"step": 0, "value": 3})"_j);
  const Json claimed = Json::parse(Do("MiniGamesClaimMissions", {{"minigame_id", "flick"}}).body);
  EXPECT_EQ(claimed["Items"], R"([{"Id": "Resources_minigames/flick/tickets", "Amount": 2},
                                  {"Id": "minigamecurrency", "Amount": 40}])"_j);
  data = Data("flick");
  EXPECT_EQ(data["tickets"], 2);
  EXPECT_EQ(data["currency"], 40);
  EXPECT_EQ(data["progression"]["play"]["step"], 2);
  EXPECT_FALSE(data["claim_available"]);
  EXPECT_EQ(Json::parse(Do("MiniGamesClaimMissions", {{"minigame_id", "flick"}}).body)["Items"],
            Json::array())
      << "a repeat claims nothing";
  EXPECT_EQ(Data("flick")["tickets"], 2);
}

TEST_F(MiniGamesServer, ItemsAreBoughtOnceWithTheGamesCurrency) {
  Do("MiniGamesRegisterUser", {{"minigame_id", "wheel"}});
  Set("MiniGames/Data/wheel/Players/" + me_.uid + "/currency", 400);
  const Fields buy{{"minigame_id", "wheel"}, {"store_index", "1"}, {"item_id", "Frame_Pearl_3"}};
  ASSERT_EQ(Do("MiniGamesBuyStoreItem", buy).status, 200);
  EXPECT_EQ(Data("wheel")["currency"], 100);
  EXPECT_EQ(Do("MiniGamesBuyStoreItem", buy).status, 409);
  EXPECT_EQ(Data("wheel")["currency"], 100);
}

TEST_F(MiniGamesServer, TheDefinitionsTakeANewVersionWhenTheyChange) {
  const std::int64_t before = Get("MiniGames/Definitions/version");
  Set("MiniGames/Definitions/miniGames/wheel/active", false);
  EXPECT_EQ(Get("MiniGames/Definitions/version"), before + 1);
  Set("MiniGames/Definitions/version", 40);
  EXPECT_EQ(Get("MiniGames/Definitions/version"), 40) << "a version written alone stays";
}

}  // namespace
}  // namespace server
