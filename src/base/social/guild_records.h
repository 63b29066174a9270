#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

enum class GuildMemberActions { Update, Kick, Promote, Demote, Accept_Reject, Invite, Pin };

// A guild's membership. Only the keys of the maps count: they are user ids.
struct GuildPlayers {
  QString LeaderId;
  QString CreatorId;
  std::map<QString, bool> Players;
  std::map<QString, bool> MutedPlayers;
  RECORD(GuildPlayers, LeaderId, CreatorId, Players, MutedPlayers)
};

struct PlayerGuildRequestData {
  bool IsRequest = false;  // The player asked to join; otherwise the guild invited.
  QString GuildId;
  RECORD(PlayerGuildRequestData, IsRequest, GuildId)
};

struct PlayerGuildRequests {
  std::vector<PlayerGuildRequestData> Data;
  RECORD(PlayerGuildRequests, Data)
};

struct GuildProfileData {
  QString Id;
  QString AvatarUrl;
  QString Name;
  QString Description;
  JDateTime CreateDate;
  int Exp = 0;
  int PlayerCount = 0;
  QString GuildPrivacy;  // "Public", "Private" or "Closed".
  RECORD(GuildProfileData, Id, AvatarUrl, Name, Description, CreateDate, Exp, PlayerCount,
         GuildPrivacy)
};

// One page of the guild browser.
struct FetchGuildProfileData {
  std::vector<GuildProfileData> Data;
  QString NextPageKey;
  QString FilteredGuildPrivacy;
  RECORD(FetchGuildProfileData, Data, NextPageKey, FilteredGuildPrivacy)
};

// The player that an audit entry, a request or an invitation is about.
struct GuildPlayerActionData {
  QString UserId;
  QString PlayerAvatarUrl;
  QString PlayerName;
  RECORD(GuildPlayerActionData, UserId, PlayerAvatarUrl, PlayerName)
};

struct AuditLogData {
  GuildPlayerActionData GuildPlayerActionData_;
  JDateTime AuditTime;
  QString AuditType;
  QString AuditerName;
  RECORD(AuditLogData, GuildPlayerActionData_, AuditTime, AuditType, AuditerName)
};

// One page of a guild's audit log.
struct AuditLog {
  QString NextPageKey;
  std::vector<AuditLogData> Data;
  RECORD(AuditLog, NextPageKey, Data)
};
