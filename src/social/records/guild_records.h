#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/record.h"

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
