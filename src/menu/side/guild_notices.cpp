/*
 * Keeps the guild rows of the side menu in step with the guild data. On creation it subscribes to
 * changes and then applies what is already there. New rows pass through AddRow, which lists and
 * counts them, while the leader's row is a single object that is hidden and shown again. When a
 * row goes, its onGone callback takes it off the count and out of the list.
 */
#include "menu/side/guild_notices.h"

#include <algorithm>

#include "menu/side/notification_manager.h"
#include "menu/side/sidebar_menu.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/notices/guild_notice_rows.h"
#include "social/guilds/settings/guild_settings.h"

namespace {

// The leader's notice is the guild's, not a notice's: a new guild counts it afresh.
QString LeaderKey() {
  const auto guild = GuildManager::Instance()->MyGuildData();
  return "leader:" + (guild ? guild->Id : QString());
}

// The menu may be gone by the time a row goes, but the count is still corrected, because the
// notification manager outlives the menu.
void Went(GuildNoticeRow* row, const QString& key) {
  NotificationManager::Instance()->Uncount(key);
  if (auto* menu = SidebarMenu::Instance()) menu->guildElements()->Remove(row);
}

}  // namespace

void GuildNotices::OnCreate() {
  GuildManager* guilds = GuildManager::Instance();
  guilds->NotificationsChanged.Subscribe(
      this, [this](const Notifications* notifications) { SetNotifications(notifications); });
  GuildSettings::JoinRequestsPending.Subscribe(this,
                                               [this](bool pending) { ShowLeaderNotice(pending); });
  SetNotifications(guilds->Notifications().get());
  // The requests may have come before this menu did.
  const auto requests = guilds->GuildRequests();
  ShowLeaderNotice(requests && std::ranges::any_of(requests->Data, &GuildRequestData::IsRequest));
}

// The key's prefix, "invite:" or "message:", keeps a guild id and a message id apart in the
// manager's one map of counted keys.
void GuildNotices::AddRow(GuildNoticeRow* row, const QString& key) {
  auto* menu = SidebarMenu::Instance();
  menu->guildElements()->Append(row);
  NotificationManager::Instance()->CountOnce(key);
  row->onGone = {this, [key, row] { Went(row, key); }};
}

void GuildNotices::SetNotifications(const Notifications* notifications) {
  auto* menu = SidebarMenu::Instance();
  if (!notifications || !menu || !NotificationManager::Instance()) return;
  for (const PlayerGuildRequestData& entry : notifications->GuildRequests.Data) {
    // Entries marked as requests are skipped, so a row stands for an invitation, and a guild has
    // at most one in this set.
    if (entry.IsRequest || invites_.contains(entry.GuildId)) continue;
    invites_.insert(entry.GuildId);
    auto* row = menu->AddInactive<GuildInviteElement>();
    AddRow(row, "invite:" + entry.GuildId);
    // Init comes last, when the row is listed and its onGone is in place.
    row->Init(entry.GuildId);
  }
  for (const PlayerGuildMessageData& entry : notifications->GuildMessages.Data) {
    if (messages_.contains(entry.MessageId)) continue;
    messages_.insert(entry.MessageId);
    auto* row = menu->AddInactive<GuildMessageElement>();
    AddRow(row, "message:" + entry.MessageId);
    row->Init(entry);
  }
}

void GuildNotices::ShowLeaderNotice(bool pending) {
  auto* menu = SidebarMenu::Instance();
  if (!menu || !NotificationManager::Instance()) return;
  if (!pending) {
    if (leader_ && leader_->activeSelf()) leader_->Dismiss();
    return;
  }
  // A notice that already shows is left alone, so repeated pending signals don't move it or count
  // it again.
  if (leader_ && leader_->activeSelf()) return;
  if (!leader_) {
    leader_ = menu->AddInactive<GuildLeaderRequestsMessageElement>();
    leader_->beforeRequests = {this, [] {
                                 if (auto* side = SidebarMenu::Instance()) side->SlideOut();
                               }};
  }
  // Taken out before it is appended, so the reused row isn't listed twice and comes back at the
  // end.
  menu->guildElements()->Remove(leader_);
  const QString key = LeaderKey();
  menu->guildElements()->Append(leader_);
  // Each showing counts once, and each hiding takes it off again.
  NotificationManager::Instance()->Count(key);
  // The key is captured as it was at this showing. If the player's guild changes before the row
  // goes, the same key that was counted is uncounted.
  leader_->onGone = {this, [this, key] { Went(leader_, key); }};
  leader_->Init();
}

void GuildNotices::HideGuildRequests() {
  auto* menu = SidebarMenu::Instance();
  if (!menu) return;
  for (int i = 0; i < menu->guildElements()->count(); ++i) {
    auto* row = menu->guildElements()->At<GuildNoticeRow>(i);
    // The list holds other notices too; the cast gives null for those, and they stay.
    if (auto* invite = qobject_cast<GuildInviteElement*>(row); invite && invite->activeSelf()) {
      invite->Hide();
    }
  }
}
