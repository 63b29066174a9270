/*
 * Fills the tab of weekly guild missions from a progress record and the catalogue. InitMissions
 * works out the week from the clock, starts the countdown to its end and picks the week's set of
 * missions. If both the record and the rows belong to that week, the rows stay and take new
 * progress; otherwise Rebuild makes them again.
 */
#include "social/guilds/missions/guild_missions.h"

#include <cmath>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/mission_texts.h"
#include "social/guilds/guild_manager.h"

namespace {

constexpr qint64 kDay = 86400000;

// A mission without an entry in the record counts as not begun.
int ProgressOf(const std::vector<MissionProgress>& record, const QString& id) {
  const auto found = std::ranges::find(record, id, &MissionProgress::Id);
  return found == record.end() ? 0 : found->Progress;
}

}  // namespace

void GuildMissionElement::Init(const MissionData& data, int progress) {
  data_ = data;
  ReInit(progress);
}

void GuildMissionElement::ReInit(int progress) {
  set_mission(MissionTexts::RowOf(data_, progress));
}

GuildMissions::GuildMissions()
    : Screen(Layer::Embedded), rows_(new ObjectList(this)), Timer_(Add<MainTimer>()) {}

void GuildMissions::OnCreate() {
  GuildManager* guild = GuildManager::Instance();
  guild->MissionsChanged.Subscribe(
      this, [this](const GuildMissionsProgress* progress) { InitMissions(progress); });
  // The event tells only of later changes, so the record already held is shown by hand; it may be
  // null, which InitMissions turns away.
  InitMissions(guild->MissionsProgress().get());
}

int GuildMissions::WeekOf(JDateTime start, JDateTime now) {
  return int((now.value - start.value) / kWeek);
}

// Ten days after the start, 10 / 7 floors to 1 and the week ends at day 14; exactly at day 14 the
// end is day 21. Floor also rounds down before the start: day -3 gives -1, so that week ends at
// day 0.
JDateTime GuildMissions::WeekEnd(JDateTime start, JDateTime now) {
  const double days = double(now.value - start.value) / kDay;
  const qint64 weeks = qint64(std::floor(days / 7));
  return JDateTime(start.value + (weeks * 7 + 7) * kDay);
}

void GuildMissions::InitMissions(const GuildMissionsProgress* progress) {
  if (!progress || !Catalogue::Current) return;
  const GuildData& tuning = Catalogue::Current->GuildData;
  const JDateTime now = JDateTime::NowTimestamp();
  week = WeekOf(tuning.StartTime, now);
  // Before week 0, or with fewer sets than the weeks take turns over, the week has no missions.
  const int set = week % kSets;
  // Week 6 takes set 2 (6 % 4). Week -1 gives -1, since the remainder keeps the sign, and so an
  // empty list.
  const std::vector<MissionData> missions = set >= 0 && set < std::ssize(tuning.WeeklyMissions)
                                                ? tuning.WeeklyMissions[set].Missions
                                                : std::vector<MissionData>{};
  Timer()->StartCountDown(WeekEnd(tuning.StartTime, now));
  set_loaded(true);
  if (week != progress->CurrentWeekIndex) {
    // Last week's record, or one from ahead of this clock: this week's missions, not yet begun.
    Rebuild(missions, {});
    return;
  }
  if (rowsWeek_ != week) {
    Rebuild(missions, progress->WeeklyMissions);
    return;
  }
  for (int i = 0; i < rows()->count(); ++i) {
    auto* row = rows()->At<GuildMissionElement>(i);
    row->ReInit(ProgressOf(progress->WeeklyMissions, row->Data().Id));
  }
}

void GuildMissions::Rebuild(const std::vector<MissionData>& missions,
                            const std::vector<MissionProgress>& progress) {
  while (rows()->count()) {
    auto* row = rows()->At<GuildMissionElement>(0);
    // Out of the list first, so that it never holds a destroyed row.
    rows()->Remove(row);
    row->Destroy();
  }
  for (const MissionData& mission : missions) {
    auto* row = Add<GuildMissionElement>();
    row->Init(mission, ProgressOf(progress, mission.Id));
    rows()->Append(row);
  }
  // Noted even when the rows began at zero, so the first record of this week updates them in
  // place.
  rowsWeek_ = week;
}
