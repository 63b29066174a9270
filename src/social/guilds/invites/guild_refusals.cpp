/*
 * Checks guild membership limits against data already at hand and shows a message on refusal.
 */
#include "social/guilds/invites/guild_refusals.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "social/guilds/guild_manager.h"

namespace {

// Returns true so that a check can show its message and answer in one expression.
bool Refuse(const char* key) {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(key));
  return true;
}

}  // namespace

bool GuildRefusals::GuildIsFull(const GuildProfileData* guild) {
  // Held for the whole call, since guild may point into it.
  const auto own = GuildManager::Instance()->MyGuildData();
  if (!guild) guild = own.get();
  const auto catalogue = Catalogue::Current;
  // With a maximum of 50, 49 members pass and 50 are refused; without a catalogue or a guild
  // nothing is refused.
  if (!catalogue || !guild || guild->PlayerCount < catalogue->GuildData.MaxPlayer) return false;
  return Refuse("Guild-Is-Full");
}

bool GuildRefusals::AlreadyInGuild() {
  return !PelmoraPlayer::Stats().GuildId.isEmpty() && Refuse("Already-In-Guild");
}
