#pragma once

#include <QStringList>

#include "base/profile/missions_stats.h"
#include "base/profile/profile_stats.h"
#include "base/social/player_info.h"
#include "base/social/profile_data.h"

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
