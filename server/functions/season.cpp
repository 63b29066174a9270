/*
 * Counts what a player does in matches and elsewhere towards season missions and the challenge
 * pass, and lets the player claim rewards or buy levels on the season's track. Match totals and
 * single actions are both turned into an amount per mission; CountSeasonMissions adds those to the
 * daily and weekly lists and turns completed missions into season experience. That experience is
 * the Progress that ClaimSeasonPassReward and SkipSeasonPassLevel read. The season state lies
 * under the player's MissionsStats node, which StartSeasonIfNew must reset before anything is
 * written for a new season. Notices gathered on the way are sent separately as pushes.
 */
#include "server/functions/season.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "game/common/season_levels.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/boxes.h"
#include "server/functions/catalogue.h"
#include "server/functions/functions.h"
#include "server/functions/minigames.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoSuchReward = 216;
constexpr int kNotReached = 217;
constexpr int kAlreadyClaimed = 218;
constexpr int kNoGems = 215;
constexpr int kTrackLevels = 30;

constexpr std::int64_t kWeekMs = 7 * kDayMs;

// Lies inside MissionsStats, so setting that whole node replaces this record as well.
const Path kSeasonPass = Path("MissionsStats") / "SeasonPass";

// The player's record of the active season; one of another season, or none, starts afresh.
Json SeasonRecord(const Player& player, const Json& season) {
  Json record = player.Get(kSeasonPass);
  if (Text(record, "Id") == Text(season, "Id")) return record;
  return {{"Id", Text(season, "Id")},
          {"Progress", 0},
          {"StartDate", MakeDate(Date(season, "StartDate"))},
          {"EndDate", MakeDate(Date(season, "EndDate"))},
          {"ClaimedNormalRewardLevels", Json::array()},
          {"ClaimedPremiumRewardLevels", Json::array()}};
}

// A season of another id leaves missions that no longer count.
void StartSeasonIfNew(Player& player, const Json& season) {
  if (Text(player.Get(kSeasonPass), "Id") == Text(season, "Id")) return;
  // Replacing the whole node is what drops the old daily and weekly lists and the completed ids;
  // for the season already on record that must not happen, hence the early return.
  player.Set("MissionsStats", {{"SeasonPass", SeasonRecord(player, season)}});
}

Json ActiveSeasonOrRefuse(const Call& call) {
  Json season = Catalogue(call.services).ActiveSeason();
  if (season.is_null()) throw Refusal(kNoSuchReward, "no season is running");
  return season;
}

// The catalogue says "Coin" and "Gem" where replies say "Coins" and "Gems".
std::string ReplyId(const std::string& id) {
  if (id == "Coin") return kCoins;
  if (id == "Gem") return kGems;
  return id;
}

bool HoldsNumber(const Json& list, std::int64_t number) {
  return list.is_array() && std::ranges::find(list, Json(number)) != list.end();
}

Json ClaimSeasonPassReward(const Call& call) {
  Player player = call.Caller();
  const Json season = ActiveSeasonOrRefuse(call);
  const Json rewards = Catalogue(call.services)
                           .SeasonRewardsAt(ToInteger(call.form.Required("rewardsParentIndex"), 0,
                                                      std::numeric_limits<int>::max()));
  // The caller picks the reward set by index, so its id is compared with the active season's;
  // without this a set of another season could be claimed.
  if (Text(rewards, "Id") != Text(season, "Id")) {
    throw Refusal(kNoSuchReward, "these are not this season's rewards");
  }
  const std::string type = call.form.Required("rewardType");
  if (type != "Normal" && type != "Premium") throw Refusal(kBadRequest, "no such reward type");
  const bool premium = type == "Premium";
  const Json& list = Child(rewards, premium ? "PremiumRewards" : "NormalRewards");
  const std::int64_t index = ToInteger(call.form.Required("rewardIndex"), 0, kTrackLevels * 4);
  if (!list.is_array() || index >= std::ssize(list)) throw Refusal(kNoSuchReward, "no such reward");
  const Json& reward = list[index];
  const std::int64_t level = Integer(reward, "Level");
  if (level < 1 || level > kTrackLevels) throw Refusal(kNoSuchReward, "not on the track");
  if (premium && !player.HasSeasonPass()) throw Refusal(kForbidden, "the pass was not bought");

  Json record = SeasonRecord(player, season);
  // A reward of level 5 needs season level 4: the track's levels run from 1 to 30, and the season
  // level it is compared with is one lower.
  if (common::SeasonLevel(Integer(record, "Progress")) < level - 1) {
    throw Refusal(kNotReached, "this level is not reached yet");
  }
  const char* claimedList = premium ? "ClaimedPremiumRewardLevels" : "ClaimedNormalRewardLevels";
  // A reference into the record, so the level added below is saved with it. Claims are kept by
  // level, not by place in the list, so a level pays once on each track.
  Json& claimed = record[claimedList];
  if (!claimed.is_array()) claimed = Json::array();
  if (HoldsNumber(claimed, level)) throw Refusal(kAlreadyClaimed, "this reward was claimed");
  claimed.push_back(level);
  // Must come before the record is set. Once the new season's id is stored, this call would return
  // early and last season's missions would stay.
  StartSeasonIfNew(player, season);
  player.Set(kSeasonPass, record);
  return player.Grant({{ReplyId(RequiredText(reward, "RewardId")), Integer(reward, "Amount")}},
                      "season_pass_" + type);
}

Json SkipSeasonPassLevel(const Call& call) {
  Player player = call.Caller();
  const Json season = ActiveSeasonOrRefuse(call);
  Json record = SeasonRecord(player, season);
  const std::int64_t progress = Integer(record, "Progress");
  const int level = common::SeasonLevel(progress);
  // From level 28 a skip to 29 is still sold; at 29 it is refused, as 29 already opens the rewards
  // of level 30.
  if (level + 1 >= kTrackLevels) throw Refusal(kNoSuchReward, "no level is left to skip");
  const int price = common::SeasonSkipPrice(progress);
  if (!player.Spend(kGems, price, "skip_season_level")) throw Refusal(kNoGems, "not enough gems");
  // Progress is set, not added to, so points gained within the current level are not carried on
  // top of the next.
  record["Progress"] = common::SeasonLevelStart(level + 1);
  StartSeasonIfNew(player, season);
  player.Set(kSeasonPass, record);
  return {};
}

}  // namespace

std::int64_t MatchAmount(const MatchCount& count, const std::string& criterion, int cardValue) {
  if (count.friendly) return 0;
  const SeatTally& tally = count.tally;
  const bool quick = count.quick;
  // Yes-or-no criteria come out as 1 or 0. An unknown criterion counts 0, so a catalogue naming
  // one leaves that mission standing still rather than failing.
  if (criterion == "wins") return count.won;
  if (criterion == "play") return 1;
  if (criterion == "gold_won") return count.coinsWon;
  if (criterion == "marbles_total") return tally.enemyKills + tally.friendlyKills;
  if (criterion == "marbles_friendly") return tally.friendlyKills;
  if (criterion == "marbles_enemy") return tally.enemyKills;
  if (criterion == "marbles_swap") return tally.swaps;
  if (criterion == "specific_card_played") {
    // The range check keeps the index inside the array of 14; a mission without a usable card
    // value counts nothing.
    return cardValue >= 1 && cardValue <= 13 ? tally.cardsPlayed[cardValue] : 0;
  }
  if (criterion == "burner") return tally.burns;
  if (criterion == "ruiner") return tally.ruins;
  if (criterion == "PlayCom") return !quick;
  if (criterion == "WinCom") return !quick && count.won;
  if (criterion == "PlayQuick") return quick;
  if (criterion == "WinQuick") return quick && count.won;
  return 0;
}

namespace {

// Today's (or this week's) missions, with what the record has counted of each; a mission of an
// earlier day is dropped. Adds the match and returns the experience of those it completed.
using AmountOf = std::function<std::int64_t(const Json& mission)>;

std::int64_t CountMissions(Player& player, const AmountOf& amountOf, const Json& missions,
                           const char* list, std::vector<Json>& notices) {
  const Path path = Path("MissionsStats") / list;
  const Json before = player.Get(path);
  Json after = Json::array();
  // The daily and the weekly pass share this list; the second reads back what the first stored, so
  // neither loses the other's ids.
  Json completed = player.Get(Path("MissionsStats") / "CompletedMissionIds");
  if (!completed.is_array()) completed = Json::array();
  std::int64_t experience = 0;
  for (const Json& mission : missions) {
    const std::string id = Text(mission, "Id");
    if (id.empty()) continue;
    const Json& kept = FindBy(before, "Id", id);
    const std::int64_t old = Integer(kept, "Progress");
    // A target below 1 is raised to 1, so a mission cannot become complete before anything is
    // counted.
    const std::int64_t target = std::max<std::int64_t>(Integer(mission, "Target"), 1);
    const std::int64_t added = amountOf(mission);
    const std::int64_t now = std::clamp<std::int64_t>(old + added, 0, INT32_MAX);
    // While its record is kept, a mission once complete stays so, even if the catalogue raises its
    // target; its experience is therefore not paid again.
    const bool done = Flag(kept, "IsComplete") || now >= target;
    const bool newlyDone = done && !Flag(kept, "IsComplete");
    after.push_back({{"Id", id}, {"Progress", now}, {"IsComplete", done}});
    if (newlyDone) {
      experience += std::max<std::int64_t>(Integer(mission, "SeasonPassEXP"), 0);
      if (!Holds(completed, id)) completed.push_back(id);
    }
    // With a target of 5 and 4 counted, an amount of 3 stores 7 but the notice shows 4 to 5. The
    // next match starts at 7 and adds no further notice.
    if (added > 0 && old < target) {
      notices.push_back({{"event_id", "missions"},
                         {"stat_key", Text(mission, "Criteria")},
                         {"old_progress", old},
                         {"new_progress", std::min(now, target)},
                         {"target_progress", target},
                         {"reward_earned", newlyDone},
                         {"reward_value", Integer(mission, "SeasonPassEXP")},
                         {"reward_key", "season_xp"}});
    }
  }
  // Written only on a change. The new list holds just the missions passed in, which is how those
  // of an earlier day go.
  if (after != before) player.Set(path, after);
  if (!completed.empty()) player.Set(Path("MissionsStats") / "CompletedMissionIds", completed);
  return experience;
}

// The entry for the day or the week of the season that `now` falls in.
const Json& MissionsOf(const Json& lists, std::int64_t elapsed, std::int64_t length) {
  static const Json kNone = Json::array();
  const std::int64_t index = elapsed / length;
  // Two days and an hour into the season, the index is 2 for days and 0 for weeks. A negative
  // elapsed time needs its own check, since division rounds towards zero and would give 0 just
  // before the start.
  if (!lists.is_array() || elapsed < 0 || index >= std::ssize(lists)) return kNone;
  return Child(lists[index], "Missions");
}

void CountSeasonMissions(Player& player, const AmountOf& amountOf, std::vector<Json>& notices) {
  const Catalogue catalogue(player.Context());
  const Json season = catalogue.ActiveSeason();
  if (season.is_null()) return;
  // Done before counting, so that the lists and the experience below land in the active season's
  // record.
  StartSeasonIfNew(player, season);
  const std::int64_t elapsed = player.Context().Now() - Date(season, "StartDate");
  std::int64_t experience = 0;
  experience +=
      CountMissions(player, amountOf, MissionsOf(catalogue.SeasonMissions(false), elapsed, kDayMs),
                    "DailyMissions", notices);
  experience +=
      CountMissions(player, amountOf, MissionsOf(catalogue.SeasonMissions(true), elapsed, kWeekMs),
                    "WeeklyMissions", notices);
  if (experience > 0) {
    const std::int64_t progress = Integer(player.Get(kSeasonPass), "Progress");
    player.Set(kSeasonPass / "Progress", std::min<std::int64_t>(progress + experience, INT32_MAX));
  }
}

// Points of the challenge pass's first criterion.
std::int64_t ChallengePoints(const MatchCount& count, const Json& pass) {
  const std::string criteria = Text(pass, "Criteria");
  // "wins;play" yields "wins"; without a semicolon the whole text is taken.
  const std::string first = criteria.substr(0, criteria.find(';'));
  return MatchAmount(count, first, int(Integer(pass, "CardValue")));
}

// Only the pass's own tables count, and no more matches than it allows; a task's reward is
// granted the moment its target is reached.
void CountChallenge(Player& player, const MatchCount& count) {
  const Json pass = Catalogue(player.Context()).ActiveChallengePass();
  if (pass.is_null() || count.friendly ||
      FindBy(Child(pass, "Tiers"), "Id", count.tierId).is_null()) {
    return;
  }
  Json record = Child(player.Stats(), "BattlePass");
  if (Text(record, "Id") != Text(pass, "Id")) {
    record = {
        {"Id", Text(pass, "Id")}, {"GamesPlayed", 0}, {"Progress", 0}, {"Tasks", Json::array()}};
  }
  const std::int64_t played = Integer(record, "GamesPlayed");
  // At the limit nothing more is stored, so points stop as well; a match that scores 0 still uses
  // up one game.
  if (played >= Integer(pass, "MaxNumberOfGames")) return;
  record["GamesPlayed"] = played + 1;
  const std::int64_t points =
      std::min<std::int64_t>(Integer(record, "Progress") + ChallengePoints(count, pass), INT32_MAX);
  record["Progress"] = points;
  const Json& tasks = Child(pass, "Tasks");
  Json claims = Child(record, "Tasks");
  if (!claims.is_array()) claims = Json::array();
  RewardList rewards;
  // Claims match tasks by position, so reordering the tasks of a running pass would move the marks
  // to other tasks. Missing marks are added as unclaimed. With targets of 3 and 10, reaching 4
  // points grants the first task only.
  for (std::size_t i = 0; tasks.is_array() && i < tasks.size(); ++i) {
    while (claims.size() <= i) claims.push_back({{"IsClaimed", false}});
    if (Flag(claims[i], "IsClaimed") || points < Integer(tasks[i], "Target")) continue;
    claims[i]["IsClaimed"] = true;
    rewards.Add(ReplyId(Text(tasks[i], "RewardId")), Integer(tasks[i], "Amount"));
  }
  record["Tasks"] = claims;
  player.SetStat("BattlePass", record);
  player.Grant(rewards, "challenge_pass");
}

// A developer's test of the missions: each of today's and this week's missions of the caller
// counts `testNumber` more, as if matches had brought it. Only a server started for developers
// answers it, and only for the caller's own missions.
Json TestMissionsStats(const Call& call) {
  if (!call.services.options.developer) throw Refusal(kForbidden, "for developers only");
  Player player = call.Caller();
  const std::int64_t amount = ToInteger(call.form.Required("testNumber"), 1, 1000);
  std::vector<Json> notices;
  CountSeasonMissions(player, [amount](const Json&) { return amount; }, notices);
  SendNotices(call.services, call.uid, notices);
  return {{"Items", Json::array()}};
}

}  // namespace

void SendNotices(Services& services, const std::string& uid, const std::vector<Json>& notices) {
  // The player is looked up only when there is something to send, and one who does not exist is
  // passed over.
  if (notices.empty() || !Player::Exists(services, uid)) return;
  constexpr int kArabic = 1;
  const bool inArabic = Integer(Player(services, uid).MiniProfile(), "SelectedLanguage") == kArabic;
  // A phone shows a push only by its notification part; the banner reads the data.
  for (const Json& notice : notices) {
    const bool done = Flag(notice, "reward_earned");
    const char* title = inArabic ? (done ? "اكتملت مهمة" : "تقدّمت في مهمة")
                                 : (done ? "Mission complete" : "Mission progress");
    const std::string body = std::to_string(Integer(notice, "new_progress")) + " / " +
                             std::to_string(Integer(notice, "target_progress"));
    services.pushes.Send(uid, {{"title", title}, {"body", body}},
                         {{"Type", "MissionProgress"}, {"ProgressData", notice.dump()}});
  }
}

std::vector<Json> CountForSeason(Player& player, const MatchCount& count) {
  std::vector<Json> notices;
  CountSeasonMissions(
      player,
      [&count](const Json& mission) {
        return MatchAmount(count, Text(mission, "Criteria"), int(Integer(mission, "CardValue")));
      },
      notices);
  // Mini games are counted with card value 0, so specific_card_played adds nothing there. Neither
  // they nor the challenge pass add notices.
  CountForMiniGames(
      player, [&count](const std::string& criterion) { return MatchAmount(count, criterion, 0); });
  CountChallenge(player, count);
  return notices;
}

void CountAction(Player& player, std::initializer_list<std::string_view> criteria,
                 std::int64_t amount) {
  if (amount <= 0) return;
  CountForMiniGames(player, [&](const std::string& criterion) -> std::int64_t {
    return std::ranges::find(criteria, criterion) != criteria.end() ? amount : 0;
  });
  auto notices = std::make_shared<std::vector<Json>>();
  CountSeasonMissions(
      player,
      [&](const Json& mission) {
        return std::ranges::find(criteria, Text(mission, "Criteria")) != criteria.end() ? amount
                                                                                        : 0;
      },
      *notices);
  if (notices->empty()) return;
  Services& services = player.Context();
  // The callback may run after this function has returned, so it holds its own uid and shares the
  // notices; player and criteria must not be captured, since they may be gone by then. Waiting for
  // the commit keeps a transaction that fails from announcing progress.
  services.database.AfterCommit(
      [&services, uid = player.Uid(), notices] { SendNotices(services, uid, *notices); });
}

void AddSeasonFunctions(Services& services) {
  services.functions.Add("ClaimSeasonPassReward", ClaimSeasonPassReward);
  services.functions.Add("SkipSeasonPassLevel", SkipSeasonPassLevel);
  services.functions.Add("TestMissionsStats", TestMissionsStats);
}

}  // namespace server
