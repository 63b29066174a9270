#pragma once

#include <QStringList>

#include "app/profile/missions_stats.h"
#include "app/profile/profile_stats.h"
#include "social/records/player_info.h"
#include "social/records/profile_data.h"

// A player's whole profile; each part is a child of the player's database node.
struct CollectiveProfile {
  ::ProfileStats ProfileStats;
  ::MissionsStats MissionsStats;
  ::PlayerInfo PlayerInfo;
  ::ProfileData ProfileData;

  QStringList GetBlockedUsers() const {
    QStringList userIds;
    for (const auto& [userId, name] : ProfileData.BlockList) userIds.append(userId);
    return userIds;
  }
  bool IsBlocked(const QString& userId) const { return ProfileData.BlockList.contains(userId); }

  RECORD(CollectiveProfile, ProfileStats, MissionsStats, PlayerInfo, ProfileData)
};
