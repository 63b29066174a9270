/*
 * Keeps one guild's row up to date and passes the player's join, request or acceptance to
 * GuildJoin. Init derives the visible state from the stored guild, the player's own guild and the
 * browser's requests, and answers to a join come back through it. A guild reported gone is hidden
 * for good.
 */
#include "social/guilds/browse/guild_element.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/guild_records.h"
#include "social/guilds/browse/guild_browser.h"
#include "social/guilds/guild_join.h"

namespace {

constexpr int kNoLongerExists = 210;

// Init casts a GuildJoinState straight to the view's action number, so the two enums must keep the
// same order.
static_assert(int(GuildJoinState::AcceptInvite) == GuildElement::AcceptInvite &&
              int(GuildJoinState::InviteOnly) == GuildElement::InviteOnly);

int MaxPlayer() { return Catalogue::Current ? Catalogue::Current->GuildData.MaxPlayer : 0; }

QString OwnGuildId() { return PelmoraPlayer::Stats().GuildId; }

}  // namespace

void GuildElement::Init(const GuildProfileData* data) {
  if (data) data_ = *data;
  // The empty test keeps a player without a guild from matching a record whose id is empty.
  if (gone_ || (!OwnGuildId().isEmpty() && data_.Id == OwnGuildId())) {
    set_shown(false);
    return;
  }
  set_guildId(data_.Id);
  set_avatarUrl(data_.AvatarUrl);
  set_level(data_.Level());
  set_name(data_.Name);
  set_members(QString::number(data_.PlayerCount) + "/" + QString::number(MaxPlayer()));
  set_action(int(JoinStateOf(data_, browser_ ? &browser_->PlayerRequests() : nullptr)));
  set_shown(true);
}

void GuildElement::JoinGuild() { Ask(false); }

void GuildElement::RequestToJoin() { Ask(true); }

void GuildElement::Ask(bool request) {
  GuildJoin::Join(
      data_, Bind([this](const GuildProfileData* guild, int status) { OnAnswered(guild, status); }),
      request);
}

void GuildElement::OnAnswered(const GuildProfileData* guild, int status) {
  Init(guild);
  if (status != kNoLongerExists) return;
  gone_ = true;
  set_shown(false);
  // Called after the row is hidden, because the browser recounts by shown().
  if (browser_) browser_->RowGone();
}

void GuildElement::AcceptGuildInvite() {
  GuildJoin::AcceptInvite(data_, Bind([] {}));
}
