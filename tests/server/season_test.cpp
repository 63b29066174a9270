/*
 * Calls the season pass's functions on a running server and reads the database back to see what
 * each booked or left alone. The fixture seeds a player and a rewards table before each test,
 * which then sets the progress, wallet or missions that it is about. The last test needs no
 * server: it plays matches in memory, counts each action by the rules just before it is played,
 * and compares the counts with those read from the transcript.
 */
#include "server/functions/season.h"

#include <map>
#include <random>

#include "game/common/season_levels.h"
#include "game/rules/turn_choice.h"
#include "server/rooms/match.h"
#include "server/rooms/room_tally.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

class Season : public ServerTest {
 protected:
  // The season in play stands second in the table, at position 1, behind another whose larger
  // reward would show in the coins if the wrong list were read. The wallet starts from known sums
  // because the tests compare exact ones.
  Season() : me_(NewPlayer()) {
    Set("GameData/SeasonPassesRewards", R"([
      {"Id": "last", "NormalRewards": [{"Level": 1, "RewardId": "Coin", "Amount": 999}]},
      {"Id": "season",
       "NormalRewards": [{"Level": 1, "RewardId": "Coin", "Amount": 300},
                         {"Level": 2, "RewardId": "Gem", "Amount": 5},
                         {"Level": 30, "RewardId": "Normal_Box", "Amount": 1}],
       "PremiumRewards": [{"Level": 1, "RewardId": "Marble_Swirl_1", "Amount": 7}]}])"_j);
    Set(me_.Node() + "/ProfileStats/Coins", 0);
    Set(me_.Node() + "/ProfileStats/Gems", 500);
  }

  // Positions count from zero and levels from one, so index 1 of the normal rewards is the five
  // gems of level 2, and index 2 the box of level 30. The response comes back unchecked, so that a
  // refusal's status can be tested.
  Response Claim(const char* type, int index, int parent = 1) {
    return Call(me_, "ClaimSeasonPassReward",
                {{"rewardsParentIndex", std::to_string(parent)},
                 {"rewardType", type},
                 {"rewardIndex", std::to_string(index)}});
  }
  Json Record() { return Get(me_.Node() + "/MissionsStats/SeasonPass"); }
  void SetProgress(int experience) {
    Set(me_.Node() + "/MissionsStats/SeasonPass/Progress", experience);
  }

  Account me_;
};

// A reward is granted once, only from the level at which it stands, and never from a list
// position or a season that is not this one's.
TEST_F(Season, AFreeRewardIsClaimedOnceFromItsLevelAndRepliesInTheRepliesWords) {
  // Each refusal has a cause of its own: level 2 is not reached yet, position 0 is another season,
  // position 7 is past the list's three rewards, and Gold is no track. The coins then show that
  // none of them paid.
  EXPECT_EQ(Claim("Normal", 1).status, 217);
  EXPECT_EQ(Claim("Normal", 0, 0).status, 216);
  EXPECT_EQ(Claim("Normal", 7).status, 216);
  EXPECT_EQ(Claim("Gold", 0).status, 400);
  EXPECT_EQ(Stat(me_, "Coins"), 0);

  EXPECT_EQ(Reply(me_, "ClaimSeasonPassReward",
                  {{"rewardsParentIndex", "1"}, {"rewardType", "Normal"}, {"rewardIndex", "0"}}),
            R"({"Items": [{"Id": "Coins", "Amount": 300}]})"_j);
  EXPECT_EQ(Claim("Normal", 0).status, 218);
  EXPECT_EQ(Stat(me_, "Coins"), 300);
  // The record keeps levels rather than list positions: the claim of position 0 is booked as 1.
  EXPECT_EQ(Record()["ClaimedNormalRewardLevels"], "[1]"_j);
  EXPECT_EQ(Record()["Id"], "season");

  SetProgress(123);
  EXPECT_EQ(Reply(me_, "ClaimSeasonPassReward",
                  {{"rewardsParentIndex", "1"},
                   {"rewardType", "Normal"},
                   {"rewardIndex", "1"}})["Items"][0]["Id"],
            "Gems");
  EXPECT_EQ(Stat(me_, "Gems"), 505);
  EXPECT_EQ(Record()["ClaimedNormalRewardLevels"], "[1, 2]"_j);
}

TEST_F(Season, ThePremiumTrackWaitsForThePassAndARecordOfAnotherSeasonStartsOver) {
  // The old record has the very level claimed that is asked for below, and 4000 experience, so
  // either would show if it were carried over.
  Set(me_.Node() + "/MissionsStats",
      R"({"SeasonPass": {"Id": "old", "Progress": 4000, "ClaimedPremiumRewardLevels": [1]},
          "CompletedMissionIds": ["old_mission"]})"_j);
  EXPECT_EQ(Claim("Premium", 0).status, 403);
  EXPECT_EQ(Record()["Id"], "old");

  Set(me_.Node() + "/ProfileStats/PurchasedSeasonPasses", R"(["season"])"_j);
  // The first claim succeeds although the old record lists level 1, since that list does not count
  // for this season; the second meets the level that the first has just booked.
  EXPECT_EQ(Claim("Premium", 0).status, 200);
  EXPECT_EQ(Claim("Premium", 0).status, 218);
  EXPECT_EQ(Record()["Progress"], 0);
  EXPECT_EQ(Record()["ClaimedPremiumRewardLevels"], "[1]"_j);
  // Completed missions lie beside the season's record, not in it, and go with the old season too.
  EXPECT_TRUE(Get(me_.Node() + "/MissionsStats/CompletedMissionIds").is_null());
  EXPECT_FALSE(Get("Private/Players/" + me_.uid + "/Inventory").dump().find("Marble_Swirl_1") ==
               std::string::npos);
}

// A claim that the server cannot finish books nothing, and the player may claim again.
TEST_F(Season, AFailedClaimLosesNothing) {
  server_->Admin({"fail", "ClaimSeasonPassReward", "503"});
  EXPECT_EQ(Claim("Normal", 0).status, 503);
  server_->Admin({"fail", "ClaimSeasonPassReward", "0"});
  // This holds for an absent list as well, since a null value is empty.
  EXPECT_TRUE(Record()["ClaimedNormalRewardLevels"].empty());
  EXPECT_EQ(Claim("Normal", 0).status, 200);
  EXPECT_EQ(Stat(me_, "Coins"), 300);
}

TEST_F(Season, ASkipCostsByTheBandAndLandsOnTheNextLevel) {
  // One skip in each band, and one from a level's middle.
  for (const int from : {0, 200, 1476, 3400}) {
    SetProgress(from);
    const Json gems = Stat(me_, "Gems");
    EXPECT_EQ(Reply(me_, "SkipSeasonPassLevel"), Json::object());
    EXPECT_EQ(Stat(me_, "Gems"), gems.get<int>() - common::SeasonSkipPrice(from)) << from;
    // Experience earned within a level is not added on top: progress becomes the next level's
    // start, wherever in the level the skip began.
    EXPECT_EQ(Record()["Progress"], common::SeasonLevelStart(common::SeasonLevel(from) + 1))
        << from;
  }
  Set(me_.Node() + "/ProfileStats/Gems", 79);
  SetProgress(3562);
  EXPECT_EQ(Call(me_, "SkipSeasonPassLevel").status, 215);
  EXPECT_EQ(Record()["Progress"], 3562);
  EXPECT_EQ(Stat(me_, "Gems"), 79);
  // The wallet is filled again so that gems cannot be the reason for the refusal, which then has
  // another status, 216 in place of 215.
  Set(me_.Node() + "/ProfileStats/Gems", 500);
  SetProgress(common::SeasonLevelStart(29));
  EXPECT_EQ(Call(me_, "SkipSeasonPassLevel").status, 216);
  EXPECT_EQ(Stat(me_, "Gems"), 500);
}

// The missions' test counts for the caller alone, and only on a server started for developers.
TEST_F(Season, TheMissionsTestCountsForTheCallerOnADevelopersServerOnly) {
  const Account other = NewPlayer();
  // The daily mission stands in the third list, the one that the server takes for today's here.
  Set("GameData/DailyMissions",
      R"([{"Missions": []}, {"Missions": []},
          {"Missions": [{"Id": "day3_wins", "Criteria": "wins", "Target": 2, "SeasonPassEXP": 40}]}])"_j);
  Set("GameData/WeeklyMissions",
      R"([{"Missions": [{"Id": "week1_play", "Criteria": "play", "Target": 9}]}])"_j);
  const auto test = [&](const char* number) {
    return Call(me_, "TestMissionsStats", {{"testNumber", number}});
  };
  // The panel's edits of the record are the player's own writes, refused but for developers.
  const auto write = [&](const Account& owner, const std::string& below, const char* value) {
    // The token is the caller's, whoever owns the record, so that one player's write to another's
    // can be tried.
    return Http("PUT", "/db/" + owner.Node() + "/MissionsStats" + below + ".json?auth=" + me_.token,
                value)
        .status;
  };
  EXPECT_EQ(test("3").status, 403);
  EXPECT_EQ(write(me_, "/SeasonPass/Progress", "5000"), 403);
  EXPECT_TRUE(Get(me_.Node() + "/MissionsStats/DailyMissions").is_null());

  // The flag is set before the restart so that the server starts with it; the account and missions
  // made earlier still hold afterwards.
  developer_ = true;
  Restart();
  for (const char* bad : {"0", "1001", "x"}) EXPECT_EQ(test(bad).status, 400) << bad;
  EXPECT_EQ(Reply(me_, "TestMissionsStats", {{"testNumber", "3"}}), R"({"Items": []})"_j);
  // The number is how far each mission here moves, whatever its criterion. Three passes the daily
  // target of 2 and is kept as 3, not cut to 2, while the weekly mission stands at 3 of 9. The
  // finished one alone gives experience, its 40.
  EXPECT_EQ(Get(me_.Node() + "/MissionsStats/DailyMissions"),
            R"([{"Id": "day3_wins", "Progress": 3, "IsComplete": true}])"_j);
  EXPECT_EQ(Get(me_.Node() + "/MissionsStats/WeeklyMissions"),
            R"([{"Id": "week1_play", "Progress": 3, "IsComplete": false}])"_j);
  EXPECT_EQ(Record()["Progress"], 40);
  EXPECT_EQ(Get(me_.Node() + "/MissionsStats/CompletedMissionIds"), R"(["day3_wins"])"_j);
  EXPECT_TRUE(Get(other.Node() + "/MissionsStats/DailyMissions").is_null());

  EXPECT_EQ(write(me_, "/SeasonPass/Progress", "100"), 200);
  EXPECT_EQ(Record()["Progress"], 100);
  // Even on a developers' server another player's record stays closed, and so does the caller's
  // own wallet.
  EXPECT_EQ(write(other, "/SeasonPass/Progress", "100"), 403);
  EXPECT_EQ(write(me_, "", "null"), 200);
  EXPECT_TRUE(Get(me_.Node() + "/MissionsStats").is_null());
  EXPECT_EQ(
      Http("PUT", "/db/" + me_.Node() + "/ProfileStats/Gems.json?auth=" + me_.token, "9999").status,
      403);
}

// What the server sees a player do outside a match counts for today's missions where it happens,
// once for each thing done, and the device hears a push that a phone shows, with the banner's
// record; a call that is refused counts nothing.
TEST_F(Season, LikesPostsCommentsBoxesAdvertsAndCoinsSpentMoveTheirMissions) {
  const Account member = Member();
  const Account other = NewPlayer();
  Set(member.Node() + "/ProfileStats/Coins", 1000);
  Set(member.Node() + "/ProfileStats/Gems", 500);
  Set("GameData/MysteryBoxes/0/Price", 20);
  Json missions = Json::array();
  for (const char* criterion : {"like", "post", "comment", "Box", "Normal_Box", "Rare_Box", "Ad",
                                "vedioAd", "SpendCoins", "inGameGift"}) {
    // The targets lie above what the calls below reach, so no mission completes and the pushes
    // tell of progress. SpendCoins counts coins, not purchases, and so needs a larger one.
    missions.push_back({{"Id", std::string("d_") + criterion},
                        {"Criteria", criterion},
                        {"Target", criterion == std::string("SpendCoins") ? 500 : 2},
                        {"SeasonPassEXP", 10}});
  }
  Set("GameData/DailyMissions", Json::array({{{"Missions", Json::array()}},
                                             {{"Missions", Json::array()}},
                                             {{"Missions", missions}}}));
  const std::string token =
      Text(Json::parse(Http("POST", "/push/token", R"({"deviceId": "phone"})").body), "token");
  const auto device = Connect(member);
  // The phone's token goes both to its connection and to the player's record before the first
  // like, whose push is already expected.
  device->Ask({{"op", "push-token"}, {"token", token}});
  Set(member.Node() + "/PlayerInfo/FCM/" + token, true);

  // The second like of the same player is answered with success too, but the mission stays at 1.
  EXPECT_EQ(Call(member, "LikePlayer", {{"otherId", other.uid}}).status, 200);
  EXPECT_EQ(Call(member, "LikePlayer", {{"otherId", other.uid}}).status, 200);
  const Json thread = Reply(member, "CreateChatThread_V2", {{"title", "Who plays tonight?"}});
  EXPECT_EQ(Call(member, "AddThreadMessage_V2",
                 {{"threadId", Text(thread, "ThreadId")}, {"message", "I do"}})
                .status,
            201);
  // One box moves two missions, Box and its own kind's; the advert below likewise moves Ad and
  // vedioAd.
  EXPECT_EQ(Call(member, "BuyMysteryBox", {{"mysteryBoxId", "Normal_Box"}}).status, 200);
  EXPECT_EQ(Call(member, "ClaimReward", {{"rewardId", "Watch_Ad"}}).status, 200);
  EXPECT_EQ(Call(member, "BuyItem", {{"itemType", "Marbles"}, {"itemId", "Marble_Swirl_1"}}).status,
            200);
  // Refused: too few gems for a box, and an item that costs more than the wallet.
  Set(member.Node() + "/ProfileStats/Gems", 5);
  EXPECT_NE(Call(member, "BuyMysteryBox", {{"mysteryBoxId", "Normal_Box"}}).status, 200);
  EXPECT_NE(Call(member, "BuyItem", {{"itemType", "Marbles"}, {"itemId", "Marble_Dear_3"}}).status,
            200);

  std::map<std::string, Json> progress;
  for (const Json& kept : Get(member.Node() + "/MissionsStats/DailyMissions")) {
    progress[Text(kept, "Id")] = kept["Progress"];
  }
  const std::map<std::string, Json> expected = {
      {"d_like", 1},         {"d_post", 1},      {"d_comment", 1}, {"d_Box", 1},
      {"d_Normal_Box", 1},   {"d_Rare_Box", 0},  {"d_Ad", 1},      {"d_vedioAd", 1},
      {"d_SpendCoins", 300}, {"d_inGameGift", 0}};
  EXPECT_EQ(progress, expected);
  EXPECT_TRUE(Get(other.Node() + "/MissionsStats/DailyMissions").is_null());

  std::vector<std::string> heard;
  for (const Json& push : device->TakeEvents()) {
    if (push["data"]["Type"] != "MissionProgress") continue;
    // The progress is JSON inside a string, so it is parsed a second time. The banner must tell
    // the same numbers: 1 / 2 for the like, 300 / 500 for the coins.
    const Json notice = Json::parse(push["data"]["ProgressData"].get<std::string>());
    heard.push_back(Text(notice, "stat_key"));
    EXPECT_EQ(push["notification"]["title"], "Mission progress") << heard.back();
    EXPECT_EQ(push["notification"]["body"], std::to_string(Integer(notice, "new_progress")) +
                                                " / " +
                                                std::to_string(Integer(notice, "target_progress")));
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"like", "post", "comment", "Box", "Normal_Box", "Ad",
                                             "vedioAd", "SpendCoins"}));
}

// The tally reads the transcript alone; bots' matches are checked against what the rules say of
// each action as it is played.
TEST(RoomTally, CountsWhatEachSeatDidFromTheTranscript) {
  // Swaps, burns and ruins are added in as well as kills, so that the last check can tell whether
  // the matches gave the tally enough to count.
  int kills = 0;
  for (const auto& [complex, quick, seed] :
       {std::tuple(false, true, 1), {true, false, 2}, {false, false, 3}, {true, true, 4}}) {
    Match match(complex, quick, seed);
    std::array<SeatTally, rules::kSeats> expected{};
    match.Advance();
    // The bound ends a match that nobody wins, and the assertion after the loop then fails it.
    for (int turn = 0; turn < 5000 && !match.Table().board.WinningTeam(); ++turn) {
      const rules::Table& table = match.Table();
      const int seat = table.SeatOnTurn();
      const rules::Action action =
          rules::TurnChoice(rules::DecisionOnTurn(table), table.turnCount).Chosen();
      const rules::Card card = table.hands[seat].at(action.handIndex);
      if (table.states[seat] != rules::PlayerState::Discarding) {
        SeatTally& tally = expected[seat];
        ++tally.cardsPlayed[card.value];
        // Victims are worked out before Play, while the board still shows where the pawns stood. A
        // seat's own pawn among them is neither a friendly nor an enemy kill.
        for (const rules::PawnId victim : rules::Victims(table.board, action, card)) {
          if (victim.seat == seat) continue;
          ++(rules::SameTeam(victim.seat, seat) ? tally.friendlyKills : tally.enemyKills);
        }
        using enum rules::MovementMessageType;
        // The condition adds 0 or 1. A jack played in another way counts among the cards but not
        // as a swap.
        tally.swaps += card.value == rules::kJack && action.type == Teleport;
        tally.burns += action.type == DiscardFromOpponent || action.type == DiscardQueen;
        if (card.value == rules::kFive) {
          for (const rules::Action::Block& block : action.blocks) {
            for (int i = 0; i < rules::kPawnsPerSeat; ++i) {
              // A ruin is an opponent's pawn that a five leaves on a lower place, with both places
              // on the ring: from 20 to 15 would count once, from 20 to 25 not at all.
              const int was = table.board.places[block.seat][i], is = block.places[i];
              tally.ruins += !rules::SameTeam(block.seat, seat) && rules::OnRing(was) &&
                             rules::OnRing(is) && is < was;
            }
          }
        }
      }
      ASSERT_TRUE(match.Play(rules::Encode(action), card.DeckIndex()));
      match.Advance();
    }
    ASSERT_TRUE(match.Table().board.WinningTeam());
    const auto tallies = TallyTranscript(match.Transcript());
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      const SeatTally &got = tallies[seat], &want = expected[seat];
      EXPECT_EQ(got.enemyKills, want.enemyKills) << seed << " seat " << seat;
      EXPECT_EQ(got.friendlyKills, want.friendlyKills) << seed;
      EXPECT_EQ(got.swaps, want.swaps) << seed;
      EXPECT_EQ(got.burns, want.burns) << seed;
      EXPECT_EQ(got.ruins, want.ruins) << seed;
      EXPECT_EQ(got.cardsPlayed, want.cardsPlayed) << seed;
      kills += got.enemyKills + got.friendlyKills + got.swaps + got.burns + got.ruins;
    }
  }
  EXPECT_GT(kills, 40) << "matches in which little happens prove little";
}

}  // namespace
}  // namespace server
