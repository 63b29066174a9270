#pragma once

#include <set>

#include "base/social/guild_records.h"
#include "engine/component.h"
#include "engine/instance.h"

class GuildLeaderRequestsMessageElement;

// Turns the player's guild node into rows of the side menu: one for each invitation and each
// notice it has not shown in this menu, and the leader's notice while join requests wait. Each
// counts in the menu's count once in a run, however often the menu is loaded again.
class GuildNotices : public Component, public Instancer<GuildNotices> {
  Q_OBJECT

 public:
  void SetNotifications(const Notifications* notifications);
  void ShowLeaderNotice(bool pending);
  // Hides every invitation row that still shows.
  void HideGuildRequests();

 private:
  void OnCreate() override;
  void AddRow(class GuildNoticeRow* row, const QString& key);

  std::set<QString> invites_;
  std::set<QString> messages_;
  GuildLeaderRequestsMessageElement* leader_ = nullptr;
};
