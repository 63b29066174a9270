#pragma once

#include "base/catalogue/passes.h"
#include "base/social/guild_records.h"
#include "engine/object_list.h"
#include "engine/screen.h"
#include "framework/library/main_timer.h"

// One of the guild's missions of the week, with the guild's progress on it.
class GuildMissionElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild's missions add it")
  // What a `MissionRow` shows.
  VIEW_STATE(QVariantMap, mission)

 public:
  void Init(const MissionData& data, int progress);
  void ReInit(int progress);
  const MissionData& Data() const { return data_; }

 private:
  MissionData data_;
};

// The guild's missions of the current week and the time left to the next. The sets of missions
// take turns week by week; the server counts the guild's progress, and this only shows it.
class GuildMissions : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild page adds it")
  VIEW_PART(ObjectList, rows)
  VIEW_PART(MainTimer, Timer)
  // A record has come.
  VIEW_STATE(bool, loaded)

 public:
  static constexpr qint64 kWeek = 604800000;
  static constexpr int kSets = 4;

  GuildMissions();

  // For each new progress record; none leaves the tab as it is.
  void InitMissions(const GuildMissionsProgress* progress);

  // The week counted from the start of week 0, and the end of the week that `now` is in.
  static int WeekOf(JDateTime start, JDateTime now);
  static JDateTime WeekEnd(JDateTime start, JDateTime now);

  int week = 0;

 private:
  void OnCreate() override;
  void Rebuild(const std::vector<MissionData>& missions,
               const std::vector<MissionProgress>& progress);

  // The week of the rows shown; none before the first record.
  std::optional<int> rowsWeek_;
};
