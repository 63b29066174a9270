#include <algorithm>

#include "server/functions/guilds.h"
#include "server/functions/season.h"
#include "server/services.h"

// The guilds' weekly missions. The sets of the catalogue take turns by the week, and the matches
// that the rooms count for a guild's members move them on; a completed mission's reward is the
// guild's experience, which decides its level.

namespace server {
namespace {

constexpr std::int64_t kWeekMs = 7 * kDayMs;
constexpr std::int64_t kSets = 4;
// How often the server looks whether the week has turned.
constexpr double kWeekCheckSeconds = 60;
const Path kRolledWeek = "Private/GuildWeek";

const Json& Tuning(const Services& services) { return services.database.At("GameData/GuildData"); }

// The missions of the week; none before the first week, or for a set the catalogue lacks.
Json MissionsOf(const Services& services, std::int64_t week) {
  const Json& sets = Child(Tuning(services), "WeeklyMissions");
  if (week < 0 || !sets.is_array() || week % kSets >= std::ssize(sets)) return Json::array();
  const Json& missions = Child(sets[size_t(week % kSets)], "Missions");
  return missions.is_array() ? missions : Json::array();
}

// The week's progress as it stands, or afresh when it is of another week.
Json ProgressOf(const Services& services, const std::string& guild, std::int64_t week) {
  const Json& kept = services.database.At(GuildMissions(guild));
  if (kept.is_object() && Integer(kept, "CurrentWeekIndex", -1) == week) return kept;
  return FreshMissions(services, week);
}

// The timer and its handler hold each other until the network ends.
struct WeekRoll {
  Services& services;
  Timer timer;

  void Arm(const std::shared_ptr<WeekRoll>& self) {
    timer = services.network.After(kWeekCheckSeconds, [self] {
      RollGuildWeeks(self->services);
      self->Arm(self);
    });
  }
};

}  // namespace

std::int64_t GuildWeek(const Services& services) {
  return (services.Now() - Date(Tuning(services), "StartTime")) / kWeekMs;
}

Json FreshMissions(const Services& services, std::int64_t week) {
  Json progress = Json::array();
  for (const Json& mission : MissionsOf(services, week)) {
    progress.push_back({{"Id", Text(mission, "Id")}, {"Progress", 0}, {"IsComplete", false}});
  }
  return {{"WeeklyMissions", progress}, {"CurrentWeekIndex", week}};
}

void CountForGuild(Services& services, const Player& player, const MatchCount& count) {
  const std::string guild = GuildOfMember(player);
  if (guild.empty()) return;
  const std::int64_t week = GuildWeek(services);
  const Json before = ProgressOf(services, guild, week);
  Json after = before;
  Json& list = after["WeeklyMissions"];
  if (!list.is_array()) list = Json::array();
  std::int64_t experience = 0;
  for (const Json& mission : MissionsOf(services, week)) {
    const std::string id = Text(mission, "Id");
    auto entry = std::ranges::find_if(list, [&](const Json& e) { return Text(e, "Id") == id; });
    if (entry == list.end()) {
      list.push_back({{"Id", id}, {"Progress", 0}, {"IsComplete", false}});
      entry = list.end() - 1;
    }
    const std::int64_t target = std::max<std::int64_t>(Integer(mission, "Target"), 1);
    const std::int64_t added =
        MatchAmount(count, Text(mission, "Criteria"), int(Integer(mission, "CardValue")));
    const std::int64_t progress =
        std::clamp<std::int64_t>(Integer(*entry, "Progress") + added, 0, INT32_MAX);
    const bool done = Flag(*entry, "IsComplete") || progress >= target;
    if (done && !Flag(*entry, "IsComplete")) {
      experience += std::max<std::int64_t>(Integer(mission, "SeasonPassEXP"), 0);
    }
    (*entry)["Progress"] = progress;
    (*entry)["IsComplete"] = done;
  }
  if (after != services.database.At(GuildMissions(guild))) {
    services.database.Set(GuildMissions(guild), after);
  }
  if (experience > 0) {
    const Path exp = GuildProfile(guild) / "Exp";
    services.database.Set(
        exp,
        std::min<std::int64_t>(
            Integer(services.database.At(GuildProfile(guild)), "Exp") + experience, INT32_MAX));
  }
}

void RollGuildWeeks(Services& services) {
  const std::int64_t week = GuildWeek(services);
  const Json& rolled = services.database.At(kRolledWeek);
  if (rolled.is_number_integer() && rolled.get<std::int64_t>() == week) return;
  services.database.Transact([&] {
    const Json guilds = services.database.At("Guilds/GuildsProfiles");
    for (const auto& [guild, profile] : guilds.items()) {
      if (Integer(services.database.At(GuildMissions(guild)), "CurrentWeekIndex", -1) != week) {
        services.database.Set(GuildMissions(guild), FreshMissions(services, week));
      }
    }
    services.database.Set(kRolledWeek, week);
  });
}

void AddGuildWeeks(Services& services) {
  const auto roll = std::make_shared<WeekRoll>(WeekRoll{services, {}});
  roll->Arm(roll);
}

}  // namespace server
