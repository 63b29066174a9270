#pragma once

#include <QRectF>

#include "engine/screen.h"
#include "framework/panels/hold.h"
#include "social/guilds/guild_manager.h"

// The guilds tab: the player's own guild, with its emblem, name, id, description, level and the
// leader's or a member's buttons over two tabs, the guild chat and the week's missions; or, for a
// player without a guild, the browse page. It follows `GuildManager`, which holds the guild.
//
// The other guild screens come in through it: the browser, the chat and the missions each install
// an embedded screen into their place on the page, and the popups and sections that its buttons
// open install the way to open them in `ways`. A place that nothing fills shows what the guild
// manager knows; a button whose way is missing is not shown.
class GuildsManager : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(bool, inGuild)
  // The player has a guild whose profile has not come yet.
  VIEW_STATE(bool, waiting)
  // The player has a guild that could not be read: a way to try again, never the way to found one.
  VIEW_STATE(bool, failed)
  VIEW_STATE(QString, guildId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, name)
  VIEW_STATE(QString, description)
  VIEW_STATE(QString, shownId)
  VIEW_STATE(int, level, 1)
  VIEW_STATE(double, progress)
  VIEW_STATE(QString, badge)
  VIEW_STATE(QString, members)
  VIEW_STATE(bool, leader)
  // 0 the chat, 1 the missions.
  VIEW_STATE(int, tab)
  VIEW_STATE(bool, pinned)
  VIEW_STATE(QString, pinnedName)
  VIEW_STATE(QString, pinnedText)
  VIEW_STATE(Screen*, browsePage)
  VIEW_STATE(Screen*, chatPage)
  VIEW_STATE(Screen*, missionsPage)
  // Which of `ways` are there.
  VIEW_STATE(bool, canCreate)
  VIEW_STATE(bool, canUpdate)
  VIEW_STATE(bool, canInvite)
  VIEW_STATE(bool, canSettings)
  VIEW_STATE(bool, canMembers)
  // The dot on the settings button: the leader's requests wait.
  VIEW_STATE(bool, requestsIndicator)

 public:
  static constexpr auto kShowWelcomeToGuild = "ShowWelcomeToGuild";

  GuildsManager() : Screen(Layer::Scene) {}

  // What the page's buttons open. Each is given by the screen that it opens.
  struct Ways {
    VoidCallback create;   // The creation form, for a player without a guild.
    VoidCallback update;   // The same form, to edit the guild: the leader's.
    VoidCallback invite;   // Friends to invite: the leader's.
    VoidCallback members;  // The members list.
    // The settings menu, beside the button that the view places here.
    Callback<const QRectF&> settings;
    // Shows the welcome to guilds and closes it when the turn's hold is released.
    Callback<Hold> welcome;
  };
  void SetWays(Ways ways);
  // For a screen that adds its own way to those already given.
  const Ways& ways() const { return ways_; }
  // The embedded screens that fill the page's places. Each is made a child of this page.
  void InstallBrowsePage(Screen* page) { set_browsePage(page); }
  void InstallChatPage(Screen* page) { set_chatPage(page); }
  void InstallMissionsPage(Screen* page) { set_missionsPage(page); }

  Q_INVOKABLE void Create();
  Q_INVOKABLE void UpdateData();
  Q_INVOKABLE void Share();
  Q_INVOKABLE void Settings(const QRectF& button);
  Q_INVOKABLE void Members();
  Q_INVOKABLE void Retry();
  Q_INVOKABLE void PickTab(int index) { set_tab(index); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowPage(bool inGuild);
  void ShowWaiting();
  void UpdateGuildProfileData();
  void ShowPinned();

  Ways ways_;
};
