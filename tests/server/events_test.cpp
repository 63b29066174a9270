/*
 * Covers timed events from both sides: the calls a player makes to register and claim, and the
 * match bookkeeping that fills boards, missions and challenges. EventFunctions sends requests to
 * the server of the shared fixture. MatchScores builds the services in the test itself and drives
 * MatchBook directly, so a match is a call to Begin, End and Count in that order. Both fixtures
 * load the same event list and then move its dates to suit their clocks. Results are mostly read
 * back from the stored data, since boards and missions are written there by the bookkeeping.
 */
#include "server/base/refusal.h"
#include "server/functions/boards.h"
#include "server/functions/match_book.h"
#include "server/functions/player.h"
#include "server/functions/season.h"
#include "server/net/network.h"
#include "server/pushes.h"
#include "server/services.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// Three events around the fixture's date: one open for registration, one running, one ended.
constexpr const char* kEvents = R"([
  {"EventId": "spring", "Price": 10, "MinVersion": "1.2", "MaxVersion": "2.0.1",
   "StartDate": {"value": 1000}, "EndDate": {"value": 2000},
   "Tiers": [{"Id": "spring_table", "Price": 100, "Reward": 190}]},
  {"EventId": "free", "MinVersion": "1.0", "MaxVersion": "99.0", "StartDate": {"value": 1000}, "EndDate": {"value": 2000}},
  {"EventId": "cup", "MinVersion": "1.0", "MaxVersion": "99.0", "StartDate": {"value": 1}, "EndDate": {"value": 2},
   "Rewards": [{"CoinsAmount": 500, "GemsAmount": 5, "Items": [{"Id": "Normal_Box", "Amount": 1}]},
               {"CoinsAmount": 200}, {"CoinsAmount": 100}, {"CoinsAmount": 50}]}])";

// The priority is the negated score, so an ascending sort puts the highest score first: 95 becomes
// -95 and comes before -90.
Json Row(std::int64_t score) {
  return {{"0", score}, {"1", "someone"}, {"2", ""}, {".priority", -score}};
}

class EventFunctions : public ServerTest {
 protected:
  EventFunctions() : me_(NewPlayer()) {
    Json events = Json::parse(kEvents);
    // Registration is open before an event starts, so "spring" and "free" are set to begin a day
    // from now. The "cup" event keeps its early start and ended an hour ago, which leaves it open
    // for claims alone.
    events[0]["StartDate"]["value"] = now_ + kDayMs;
    events[0]["EndDate"]["value"] = now_ + 3 * kDayMs;
    events[1]["StartDate"]["value"] = now_ + kDayMs;
    events[1]["EndDate"]["value"] = now_ + 3 * kDayMs;
    events[2]["EndDate"]["value"] = now_ - kHourMs;
    Set("GameData/Events", events);
    Set(me_.Node() + "/ProfileStats/Gems", 10);
  }

  Response Register(const char* id, const char* version = "1.5.0") {
    return Call(me_, "RegisterEvent", {{"eventId", id}, {"gameVersion", version}});
  }
  Response Claim(const char* id) { return Call(me_, "ClaimEventReward", {{"eventId", id}}); }
  // Places the player on the ended event's board among three others.
  void Rank(int place) {
    Json board = Json::object();
    for (int i = 1; i <= 4; ++i) board["p" + std::to_string(i)] = Row(100 - 10 * i);
    // The others hold 90, 80, 70 and 60, and the extra 5 puts the player between two of them
    // without a tie. Place 1 gives 95, above them all; place 4 gives 65, below 70 and above 60.
    board[me_.uid] = Row(100 - 10 * place + 5);
    Set("Leaderboards_V2/cup", board);
  }

  Account me_;
};

TEST_F(EventFunctions, RegistrationTakesTheFeeOnceAndOnlyWhileItIsOpen) {
  EXPECT_EQ(Register("none").status, 216);
  // The "cup" event exists but has ended, so it gives 403, while an unknown id gives 216.
  EXPECT_EQ(Register("cup").status, 403);
  EXPECT_EQ(Register("spring").status, 200);
  EXPECT_EQ(Stat(me_, "Gems"), 0);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "event_registration_spring");
  EXPECT_EQ(Register("spring").status, 218);
  // This event has no Price, so registration works with the 0 gems left after "spring".
  EXPECT_EQ(Register("free").status, 200);
  EXPECT_EQ(Stat(me_, "RegisteredEvents"), R"(["spring", "free"])"_j);

  // One gem short: refused, and nothing taken.
  const Account poor = NewPlayer();
  Set(poor.Node() + "/ProfileStats/Gems", 9);
  EXPECT_EQ(Call(poor, "RegisterEvent", {{"eventId", "spring"}, {"gameVersion", "1.5"}}).status,
            212);
  EXPECT_EQ(Stat(poor, "Gems"), 9);
  EXPECT_TRUE(Stat(poor, "RegisteredEvents").is_null());
}

// Both ends are inside; a missing part comes before any present one.
TEST_F(EventFunctions, AnAppOutsideTheEventsVersionsCannotRegister) {
  for (const char* outside : {"1.1.9", "2.0.1.0", "2.1", "", "1", "1.x", "1.2.3.4.5"}) {
    EXPECT_EQ(Register("spring", outside).status, 403) << outside;
  }
  EXPECT_EQ(Stat(me_, "Gems"), 10);
  for (const char* inside : {"1.2", "2.0.1"}) {
    // A new player for each version, because a second registration by the same one would give 218
    // whatever the version.
    const Account player = NewPlayer();
    Set(player.Node() + "/ProfileStats/Gems", 10);
    EXPECT_EQ(
        Call(player, "RegisterEvent", {{"eventId", "spring"}, {"gameVersion", inside}}).status, 200)
        << inside;
  }
}

TEST_F(EventFunctions, OnlyTheFirstThreePlacesWinAndEachRewardIsPaidOnce) {
  // A place on the board is not enough: the player must have registered for the event.
  Rank(1);
  EXPECT_EQ(Claim("cup").status, 403);
  EXPECT_EQ(Stat(me_, "Gems"), 10);
  Set(me_.Node() + "/ProfileStats/RegisteredEvents", R"(["cup"])"_j);
  Rank(4);
  // The event lists a fourth reward, yet fourth place gets none: the limit is three places, not
  // the length of the list.
  EXPECT_EQ(Claim("cup").status, 216);
  Rank(1);
  const Json reply = Json::parse(Claim("cup").body);
  EXPECT_EQ(reply["Items"], R"([{"Id": "Coins", "Amount": 500}, {"Id": "Gems", "Amount": 5},
                                {"Id": "Normal_Box", "Amount": 1}])"_j);
  EXPECT_EQ(Stat(me_, "Gems"), 15);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "event_leaderbaord_cup");
  // Taken after the first payment, so comparing the whole player node shows that the refused
  // repeat changes nothing, not just that the gems stay at 15.
  const Json after = Get(me_.Node());
  EXPECT_EQ(Claim("cup").status, 218);
  EXPECT_EQ(Get(me_.Node()), after);

  // Nothing is paid before the end.
  Set("Leaderboards_V2/spring/" + me_.uid, Row(50));
  EXPECT_EQ(Claim("spring").status, 403);
}

TEST_F(EventFunctions, TheStoresGiftTakenAheadMovesTheDailyGiftToo) {
  Set("GameData/RewardsItems", R"({"Daily_Gift_V3": {"CoinsAmount": 50, "Active": true}})"_j);
  Set(me_.Node() + "/ProfileStats/DailyClaimCount", 1);
  EXPECT_EQ(Call(me_, "ClaimReward", {{"rewardId", "Daily_Gift"}}).status, 200);
  // Ahead of its day, on the count of claims granted ahead: the menu's gift waits a day again.
  EXPECT_EQ(Call(me_, "ClaimRewardItems", {{"rewardId", "Daily_Gift_V3"}}).status, 200);
  // Both gifts were claimed at the same clock reading, so the next is due exactly one day later:
  // refused one millisecond early, granted on time.
  now_ += kDayMs - 1;
  me_.token = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body)["idToken"];
  EXPECT_EQ(Call(me_, "ClaimReward", {{"rewardId", "Daily_Gift"}}).status, 218);
  now_ += 1;
  me_.token = Json::parse(Auth("refresh", {{"refreshToken", me_.refreshToken}}).body)["idToken"];
  EXPECT_EQ(Call(me_, "ClaimReward", {{"rewardId", "Daily_Gift"}}).status, 200);
}

// The room's side of a match, without a room: it seats, charges and ends as the room does.
class MatchScores : public testing::Test {
 protected:
  // The members are built in the order of their declaration, not of this list. The clock must come
  // before the options whose function reads it, and the options before the network and the
  // services that use them. The process id and the test name in the folder keep parallel runs
  // apart.
  MatchScores()
      : folder_(std::filesystem::temp_directory_path() /
                ("pelmora-scores-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())),
        options_{.dataFolder = Fresh(folder_), .now = [this] { return now_; }},
        network_(1, options_.now),
        services_(options_, network_),
        book_(services_) {
    Json events = Json::parse(kEvents);
    events[0]["StartDate"]["value"] = now_ - kDayMs;
    events[0]["EndDate"]["value"] = now_ + kDayMs;
    services_.database.Set("GameData/Events", events);
    // The "plain" table belongs to no event, so its matches can show what counts everywhere and
    // what counts for the event alone.
    services_.database.Set("GameData/Tiers", R"([{"Id": "plain", "Price": 10, "Reward": 19}])"_j);
    for (const char* uid : {"me", "other"}) {
      services_.database.Set(
          Path("Users-V2") / uid,
          {{"ProfileStats", {{"Coins", 1000}, {"Likes", 3}}},
           {"ProfileData", {{"MiniProfile", {{"DisplayName", uid}, {"AvatarUrl", "1#2#000"}}}}}});
    }
  }
  ~MatchScores() override { std::filesystem::remove_all(folder_); }

  static std::filesystem::path Fresh(const std::filesystem::path& folder) {
    // Leftovers of an earlier run with the same name would otherwise be loaded as data.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
  }

  void Play(const std::string& tier, bool won, const std::string& uid = "me") {
    // Each match gets a room name of its own, so no two matches share an entry in the book.
    const std::string room = "room" + std::to_string(++rooms_);
    // Begin charges the entry, End settles the room and Count then books the result for boards and
    // missions. CheckSeat is not called here, so a test can play a match that Seat would refuse.
    book_.Begin(room, tier, uid);
    book_.End(room, uid, won);
    book_.Count(uid, {.won = won, .tierId = tier});
  }
  const Json& Board(const std::string& name) {
    return services_.database.At(Path("Leaderboards_V2") / name);
  }
  void Register(const char* uid) {
    services_.database.Set(Path("Users-V2/" + std::string(uid) + "/ProfileStats/RegisteredEvents"),
                           R"(["spring"])"_j);
  }
  // Turns the outcome of CheckSeat into a status: a Refusal gives its own, and a normal return
  // counts as 200.
  int Seat(const char* uid, const char* version = "1.5") {
    try {
      book_.CheckSeat(uid, "spring_table", version);
      return 200;
    } catch (const Refusal& refusal) {
      return refusal.status;
    }
  }

  std::filesystem::path folder_;
  // A whole number of days plus nine hours is 09:00 UTC, so adding kDayMs lands on the next
  // calendar day, and an hour earlier is still the same day.
  std::int64_t now_ = 20'000 * kDayMs + 9 * kHourMs;
  Options options_;
  Network network_;
  Services services_;
  MatchBook book_;
  int rooms_ = 0;
};

TEST_F(MatchScores, AMatchBooksTheGeneralBoardsAndTheEventOfARegisteredPlayer) {
  EXPECT_EQ(Seat("me"), 403);
  // Registration comes before the version checks, because a missing registration gives 403 as well
  // and would hide the reason for the later refusals.
  Register("me");
  EXPECT_EQ(Seat("me"), 200);
  EXPECT_EQ(Seat("me", "2.1"), 403);
  EXPECT_EQ(Seat("me", ""), 403);
  Play("spring_table", true);
  Play("spring_table", false);
  Play("spring_table", true);
  Play("plain", true, "other");
  Play("plain", true);

  EXPECT_EQ(Board("WeeklyWins")["me"], R"({"0": 3, "1": "me", "2": "1#2#000", ".priority": -3})"_j);
  // Sums what the three wins paid, 399 in all, without subtracting any entry price.
  EXPECT_EQ(Board("WeeklyCoins")["me"]["0"], 190 + 190 + 19);
  // The wallet as booked here is 1000 less three entries of 100 and one of 10, which is 690; the
  // 399 won shows in WeeklyCoins and not in this figure.
  EXPECT_EQ(Board("AllTimeCoins")["me"]["0"], 1000 - 3 * 100 - 10);
  EXPECT_EQ(Board("AllTimeLikes")["other"]["0"], 3);
  // Two of the three wins were at the event's table; the win at "plain" does not count here.
  EXPECT_EQ(Board("spring")["me"]["0"], 2);
  EXPECT_FALSE(Board("spring").contains("other"));
  EXPECT_EQ(Boards(services_).Leaders("WeeklyWins", 3), (std::vector<std::string>{"me", "other"}));

  // The weekly boards start again a week on; the others keep their rows.
  now_ += 7 * kDayMs;
  Play("plain", false, "other");
  // The match just played was lost and adds no win, so after the restart the board has no rows and
  // reads as null.
  EXPECT_TRUE(Board("WeeklyWins").is_null());
  EXPECT_EQ(Board("spring")["me"]["0"], 2);
  // After its end, the event's board stands still, and its table seats nobody.
  Play("spring_table", true);
  EXPECT_EQ(Board("spring")["me"]["0"], 2);
  EXPECT_EQ(Seat("me"), 403);
}

TEST_F(MatchScores, ScoresStayExactAsFarAsAPriorityCanHoldThem) {
  Boards boards(services_);
  services_.database.Transact([&] {
    const Player me(services_, "me");
    const Player other(services_, "other");
    boards.Put("Big", me, Boards::kWidestScore - 1);
    // A score above the limit is cut to it. Without the cut, this player would hold the limit plus
    // 4 after the subtraction below and would lead; with it, the score is one under the limit and
    // comes second.
    boards.Put("Big", other, Boards::kWidestScore + 5);
    boards.Add("Big", me, 1);
  });
  EXPECT_EQ(Board("Big")["me"]["0"], Boards::kWidestScore);
  EXPECT_EQ(Board("Big")["other"]["0"], Boards::kWidestScore);
  services_.database.Transact([&] { boards.Add("Big", Player(services_, "other"), -1); });
  EXPECT_EQ(boards.Leaders("Big", 30), (std::vector<std::string>{"me", "other"}));
}

// Day by day on the server's clock, matches raise the day's and the week's missions, the season's
// experience by what each finished mission gives, and the challenge by its criterion on its own
// tables, up to its count of matches; a friendly match counts for none of them.
TEST_F(MatchScores, ASeasonOfMatchesRaisesTheMissionsTheLevelAndTheChallengeDayByDay) {
  auto& database = services_.database;
  database.Set("GameData/SeasonPasses", {{{"Id", "s1"},
                                          {"StartDate", {{"value", now_ - kHourMs}}},
                                          {"EndDate", {{"value", now_ + 30 * kDayMs}}}}});
  // One entry per day of the season: it began an hour ago, so today uses the first and tomorrow
  // the second.
  database.Set("GameData/DailyMissions", R"([
      {"Missions": [{"Id": "d0_wins", "Criteria": "wins", "Target": 2, "SeasonPassEXP": 40}]},
      {"Missions": [{"Id": "d1_play", "Criteria": "play", "Target": 1, "SeasonPassEXP": 30}]}])"_j);
  database.Set("GameData/WeeklyMissions", R"([
      {"Missions": [{"Id": "w0_play", "Criteria": "play", "Target": 3, "SeasonPassEXP": 100}]}])"_j);
  // The challenge has two targets, 1 and 3 wins, and takes at most four matches at "plain".
  Json pass = R"({"Id": "hunter", "Criteria": "wins", "Tiers": [{"Id": "plain"}],
      "MaxNumberOfGames": 4, "Tasks": [{"Target": 1, "RewardId": "Gem", "Amount": 1},
                                       {"Target": 3, "RewardId": "Gem", "Amount": 2}]})"_j;
  pass["StartDate"]["value"] = now_ - kHourMs;
  pass["EndDate"]["value"] = now_ + 30 * kDayMs;
  database.Set("GameData/BattlePassesV2", Json::array({pass}));
  const auto own = [&](const std::string& below) {
    return database.At(Path("Users-V2/me") + Path(below));
  };
  // A friendly win goes straight to Count, without a room or an entry fee.
  const auto friendly = [&] { book_.Count("me", {.friendly = true, .won = true}); };
  // The player's device, which hears the notice of each mission that a match moved on.
  struct Device : Peer {
    // Keeps the data part alone, since the checks below need the notice and not its envelope.
    void Send(std::string text) override { heard.push_back(Json::parse(text)["data"]); }
    void SendBinary(std::string) override {}
    void Close(int) override {}
    std::vector<Json> heard;
  } device;
  device.uid = "me";
  // The key under FCM must match the name given to Attach, or the notices for this player would
  // not find the device.
  database.Set("Users-V2/me/PlayerInfo/FCM", R"({"device": true})"_j);
  // The attachment is held in a variable for the rest of the test, and being declared after the
  // device, it is destroyed before it.
  const Pushes::Attachment attached = services_.pushes.Attach("device", device);

  Play("plain", true);
  Play("plain", false);
  friendly();
  EXPECT_EQ(own("MissionsStats/WeeklyMissions"),
            R"([{"Id": "w0_play", "Progress": 2, "IsComplete": false}])"_j);
  // Two matches counted and neither mission is finished: the daily one has 1 of 2 wins, the weekly
  // one 2 of 3 matches. Progress alone gives no experience.
  EXPECT_EQ(own("MissionsStats/SeasonPass/Progress"), 0);
  // Drops the notices of the earlier matches, so that the two counted next come from the third
  // alone.
  device.heard.clear();
  Play("plain", true);
  ASSERT_EQ(device.heard.size(), 2u);
  EXPECT_EQ(device.heard[0]["Type"], "MissionProgress");
  // ProgressData is a string that holds JSON, so it needs a second parse.
  EXPECT_EQ(Json::parse(device.heard[0]["ProgressData"].get<std::string>()),
            R"({"event_id": "missions", "stat_key": "wins", "old_progress": 1, "new_progress": 2,
                "target_progress": 2, "reward_earned": true, "reward_value": 40,
                "reward_key": "season_xp"})"_j);
  EXPECT_EQ(own("MissionsStats/DailyMissions"),
            R"([{"Id": "d0_wins", "Progress": 2, "IsComplete": true}])"_j);
  EXPECT_EQ(own("MissionsStats/WeeklyMissions"),
            R"([{"Id": "w0_play", "Progress": 3, "IsComplete": true}])"_j);
  // The third match finishes both missions at once: 40 for the daily one and 100 for the weekly
  // one.
  EXPECT_EQ(own("MissionsStats/SeasonPass/Progress"), 140);
  EXPECT_EQ(own("MissionsStats/CompletedMissionIds"), R"(["d0_wins", "w0_play"])"_j);
  EXPECT_EQ(own("ProfileStats/BattlePass/GamesPlayed"), 3);
  EXPECT_EQ(own("ProfileStats/BattlePass/Progress"), 2);
  // One win has met the first target and paid 1 gem; the second needs three wins, and there are
  // two.
  EXPECT_EQ(own("ProfileStats/Gems"), 1);

  // The next day brings its own mission; the week's stays done.
  now_ += kDayMs;
  Play("plain", true);
  EXPECT_EQ(own("MissionsStats/DailyMissions"),
            R"([{"Id": "d1_play", "Progress": 1, "IsComplete": true}])"_j);
  // The day's mission adds 30 to 140. The finished weekly mission must not pay its 100 again.
  EXPECT_EQ(own("MissionsStats/SeasonPass/Progress"), 170);
  EXPECT_EQ(own("ProfileStats/BattlePass/Progress"), 3);
  // The third win meets the second target, and its 2 gems join the first one.
  EXPECT_EQ(own("ProfileStats/Gems"), 3);
  EXPECT_EQ(own("ProfileStats/BattlePass/Tasks"),
            R"([{"IsClaimed": true}, {"IsClaimed": true}])"_j);
  // The challenge has had its four matches.
  Play("plain", true);
  EXPECT_EQ(own("ProfileStats/BattlePass/GamesPlayed"), 4);
  EXPECT_EQ(own("ProfileStats/BattlePass/Progress"), 3);
  // Four wins, two on each day. The friendly win is missing, and the last win counts here although
  // the challenge had already taken its four matches.
  EXPECT_EQ(Board("WeeklyWins")["me"]["0"], 4);
}

}  // namespace
}  // namespace server
