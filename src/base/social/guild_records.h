#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "base/social/mission_progress.h"
#include "engine/record.h"
#include "framework/library/j_date_time.h"

// The guilds' records, as the database nodes, the cloud functions and the catalogue carry them.
// The server writes every guild node; the client reads them and asks for changes by cloud call.

// `All` and `Search` are filters of the guild browser only, never a guild's own.
enum class GuildPrivacy { Public, Private, Closed, All, Search };
NAMED_ENUM(GuildPrivacy, Public, Private, Closed, All, Search)
enum class AuditType { Create, Update, Leave, Kick, Join, Promote, Demote, Mute, Unmute };
NAMED_ENUM(AuditType, Create, Update, Leave, Kick, Join, Promote, Demote, Mute, Unmute)
enum class GuildMessageType { Kick, Promote, Demote, Mute, Unmute, RequestAccepted };
NAMED_ENUM(GuildMessageType, Kick, Promote, Demote, Mute, Unmute, RequestAccepted)
enum class GuildMemberActions { Update, Kick, Promote, Demote, Accept_Reject, Invite, Pin };
NAMED_ENUM(GuildMemberActions, Update, Kick, Promote, Demote, Accept_Reject, Invite, Pin)
enum class GuildmemberRank { Leader, Member };

// Records name it by text. A text that names no member reads as the first one, so an unknown
// privacy acts as `Public`.
GuildPrivacy ParseGuildPrivacy(const QString& text);
QString NameOf(GuildPrivacy privacy);

// A guild's membership. Only the keys of the maps count: they are user ids.
struct GuildPlayers {
  QString LeaderId;
  QString CreatorId;
  std::map<QString, bool> Players;
  std::map<QString, bool> MutedPlayers;  // Missing: nobody is muted.
  bool IsMember(const QString& userId) const { return Players.contains(userId); }
  bool IsMuted(const QString& userId) const { return MutedPlayers.contains(userId); }
  RECORD(GuildPlayers, LeaderId, CreatorId, Players, MutedPlayers)
};

struct PlayerGuildRequestData {
  bool IsRequest = false;  // The player asked to join; otherwise the guild invited.
  QString GuildId;
  RECORD(PlayerGuildRequestData, IsRequest, GuildId)
};

// The local player's own pending requests and received invitations.
struct PlayerGuildRequests {
  std::vector<PlayerGuildRequestData> Data;
  bool HasRequested(const QString& guildId) const { return Holds(guildId, true); }
  bool IsInvitedTo(const QString& guildId) const { return Holds(guildId, false); }
  RECORD(PlayerGuildRequests, Data)

 private:
  bool Holds(const QString& guildId, bool request) const;
};

// A notice to the local player about a guild; `Message` names a `GuildMessageType`.
struct PlayerGuildMessageData {
  QString MessageId;
  QString GuildId;
  QString Message;
  RECORD(PlayerGuildMessageData, MessageId, GuildId, Message)
};

struct PlayerGuildMessages {
  std::vector<PlayerGuildMessageData> Data;
  RECORD(PlayerGuildMessages, Data)
};

// The player's node "Notifications".
struct Notifications {
  PlayerGuildRequests GuildRequests;
  PlayerGuildMessages GuildMessages;
  RECORD(Notifications, GuildRequests, GuildMessages)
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

  // From 1, by the catalogue's thresholds in force.
  int Level() const;
  // Within the level, from 0 to 1; 1 at the top level.
  float LevelProgress() const;
  // The browser's filters stand in no guild's record: such a text, as an unknown one, is open.
  ::GuildPrivacy Privacy() const;

  // Below the first threshold is level 1; reaching threshold i makes level i + 2.
  static int LevelOf(int exp, const std::vector<int>& thresholds);
  static float LevelProgressOf(int exp, const std::vector<int>& thresholds);
  // "ABCD-EFGH": a "-" after every 4 characters.
  static QString ShownId(const QString& id);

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

struct GuildPlayerData {
  ::GuildPlayerActionData GuildPlayerActionData_;
  int Score = 0;
  RECORD(GuildPlayerData, GuildPlayerActionData_, Score)
};

struct AuditLogData {
  ::GuildPlayerActionData GuildPlayerActionData_;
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

// A join request to the guild, or an invitation that it sent.
struct GuildRequestData {
  bool IsRequest = false;
  ::GuildPlayerActionData GuildPlayerActionData_;
  std::int64_t RequestTime = 0;  // Unix milliseconds.
  RECORD(GuildRequestData, IsRequest, GuildPlayerActionData_, RequestTime)
};

// The children of the guild's requests node, oldest first. Absent when there are none.
struct GuildRequests {
  std::vector<GuildRequestData> Data;
  RECORD(GuildRequests, Data)
};

// The guild's progress in this week's missions.
struct GuildMissionsProgress {
  std::vector<MissionProgress> WeeklyMissions;
  int CurrentWeekIndex = 0;  // Weeks since the catalogue's `GuildData.StartTime`.
  RECORD(GuildMissionsProgress, WeeklyMissions, CurrentWeekIndex)
};

// A band of guild levels, with the frame and the badge that decorate its guilds' emblems.
struct GuildLevelData {
  QString Frame;  // Pictures, by name.
  QString Badge;
  int startLevel = 1;
};

// The bands that ship with the game, in ascending `startLevel`.
struct GuildUnlockables {
  std::vector<GuildLevelData> LevelsData;

  static const GuildUnlockables& Shipped();
  // The last band that starts at or below the level; the first band when none does.
  const GuildLevelData& GetLevelDataByLevel(int level) const;
};
