#pragma once

#include "base/social/guild_records.h"

// What the server would refuse anyway, told before anything is sent. Each shows the refusal's
// message and answers true when it refuses.
namespace GuildRefusals {

// A guild at its most members takes no one more; null for the player's own guild.
bool GuildIsFull(const GuildProfileData* guild = nullptr);
// A player in a guild joins no other.
bool AlreadyInGuild();

}  // namespace GuildRefusals
