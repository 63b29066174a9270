#pragma once

#include "base/social/guild_records.h"
#include "engine/component.h"
#include "engine/owner.h"

class GuildBrowser;

// One guild in the guild browser: its emblem, name and members, and the one thing that its
// privacy lets the player do about it: join, ask to join, accept its invitation, or nothing.
class GuildElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild browser adds it")
  VIEW_STATE(QString, name)
  // Members, "/" and the most a guild may have.
  VIEW_STATE(QString, members)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, guildId)
  VIEW_STATE(int, level, 1)
  VIEW_STATE(int, action)
  // The player's own guild and a guild that is gone keep their row out of sight.
  VIEW_STATE(bool, shown, true)

 public:
  // As `GuildJoinState` orders them.
  enum Action { Join, RequestJoin, InviteOnly, RequestSent, AcceptInvite };
  Q_ENUM(Action)

  explicit GuildElement(GuildBrowser* browser) : browser_(browser) {}

  // Draws the row; without data it keeps its guild and only follows the player's requests.
  void Init(const GuildProfileData* data = nullptr);
  const GuildProfileData& Data() const { return data_; }

  // Join at once, or ask to: the server decides by the guild's privacy.
  Q_INVOKABLE void JoinGuild();
  Q_INVOKABLE void RequestToJoin();
  Q_INVOKABLE void AcceptGuildInvite();

 private:
  void Ask(bool request);
  void OnAnswered(const GuildProfileData* guild, int status);

  Weak<GuildBrowser> browser_;
  GuildProfileData data_;
  // Answered "no longer exists": no later redraw brings it back.
  bool gone_ = false;
};
