/*
 * Keeps one row per guild member and updates the rows in place as the membership changes.
 * InitMembers reuses a row found by user id, or adds one that loads its profile once, then hides
 * those who left and renumbers the rest. A profile that fails to load raises Unavailable, which
 * sends its row to the end. Role, mute and actions are read afresh from GuildManager and the
 * player's stats at each Draw.
 */
#include "social/guilds/members/guild_members_panel.h"

#include "account/player/pelmora_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/text/string_extension.h"
#include "social/guilds/guild_manager.h"
#include "social/mini_profile/mini_profile.h"

void GuildMemberElement::Init(const QString& userId, int place) {
  set_UserId(userId);
  set_place(place);
  // Set before the profile is asked for, because the reply reads it to decide on the name.
  set_isLocal(userId == PelmoraPlayer::GetUserId());
  SetActive(true);
  PelmoraCloudMethods::GetPlayerMiniProfile(
      userId,
      {this,
       [this](const PlayerMiniProfile& profile) {
         profile_ = profile;
         set_AvatarUrl(profile.AvatarUrl);
         set_HasSeasonPass(profile.HasSeasonPass());
         // The local player's own row reads "You"; the view says it in the language in force.
         if (!isLocal()) set_Name(FixRtlLetters(profile.DisplayName));
         set_loaded(true);
         Draw();
       }},
      {this, [this](const QString& error) {
         VlDebugLogger::General().LogError(
             "[miniProfile]::error loading : Error occured while creating a new thread, error=" +
             error);
         // Set before the event, and kept, so that later InitMembers calls still place the row
         // last.
         set_unavailable(true);
         Unavailable.Raise();
       }});
}

void GuildMemberElement::Reinit(int place) {
  set_place(place);
  // A member who left and came back has a hidden row, which this shows again.
  SetActive(true);
  if (profile_) Draw();
}

void GuildMemberElement::Draw() {
  const auto players = GuildManager::Instance()->MyGuildPlayers();
  // Without a member list nobody is marked as leader or muted.
  set_isLeader(players && players->LeaderId == UserId());
  set_showActionButton(profile_ && !isLocal() &&
                       PelmoraPlayer::Stats().HasGuildActionPermission(GuildMemberActions::Kick));
  set_muted(players && players->IsMuted(UserId()));
}

void GuildMemberElement::ShowProfile() {
  if (isLocal() || !profile_) return;
  if (auto* popup = LevelThreeParent::Get<::MiniProfile>()) popup->Show(*profile_);
}

void GuildMemberElement::ShowActions(const QRectF& button) {
  if (!showActionButton() || !profile_) return;
  ActionsAsked.Raise(button, *profile_);
}

// It follows the membership from the start, shown or not, so that it opens on the rows of now.
GuildMembersPanel::GuildMembersPanel() {
  memberRows_ = new ObjectList(this);
  GuildManager* guilds = GuildManager::Instance();
  guilds->MembersChanged.Subscribe(this,
                                   [this](const GuildPlayers& members) { InitMembers(members); });
  if (const auto members = guilds->MyGuildPlayers()) InitMembers(*members);
}

void GuildMembersPanel::Open() {
  if (auto* panel = LevelTwoParent::Get<GuildMembersPanel>()) panel->Show();
}

GuildMemberElement* GuildMembersPanel::Row(const QString& userId) const {
  for (int i = 0; i < memberRows_->count(); ++i) {
    auto* row = memberRows_->At<GuildMemberElement>(i);
    if (row->UserId() == userId) return row;
  }
  return nullptr;
}

void GuildMembersPanel::InitMembers(const GuildPlayers& members) {
  int place = 1;
  for (const auto& [userId, member] : members.Players) {
    GuildMemberElement* row = Row(userId);
    if (row) {
      row->Reinit(place);
    } else {
      row = Add<GuildMemberElement>();
      memberRows_->Append(row);
      // Subscribed before Init starts the read, so that no failure is missed.
      row->Unavailable.Subscribe(this, [this, row] {
        MoveLast(row);
        Renumber();
      });
      row->Init(userId, place);
    }
    // Moved as soon as it is met; the places given in this loop are provisional until Renumber.
    if (userId == members.LeaderId) memberRows_->Move(row, 0);
    ++place;
  }
  for (int i = 0; i < memberRows_->count(); ++i) {
    auto* row = memberRows_->At<GuildMemberElement>(i);
    if (!members.IsMember(row->UserId())) row->SetActive(false);
  }
  // Backwards, because moving a row to the end shifts those after it. In rows L, A, B, C with A
  // and B unavailable, a forward pass would move A, find C in the next place and skip B.
  for (int i = memberRows_->count() - 1; i >= 0; --i) {
    auto* row = memberRows_->At<GuildMemberElement>(i);
    if (row->unavailable()) MoveLast(row);
  }
  Renumber();
  // The size of the membership, not of the list, which still holds the hidden rows.
  set_count(int(members.Players.size()));
}

void GuildMembersPanel::MoveLast(GuildMemberElement* row) {
  memberRows_->Move(row, memberRows_->count() - 1);
}

// The numbers run down the list as it is shown: the leader 1, a member without a profile last.
void GuildMembersPanel::Renumber() {
  int place = 1;
  for (int i = 0; i < memberRows_->count(); ++i) {
    auto* row = memberRows_->At<GuildMemberElement>(i);
    // Hidden rows take no number: of three rows with the middle one hidden, the others read 1 and
    // 2.
    if (row->activeSelf()) row->set_place(place++);
  }
}
