#pragma once

#include <optional>

#include "framework/panels/level_three_panel.h"
#include "social/guilds/guild_join.h"
#include "social/profile/full_profile_picture.h"

// Another guild's card: emblem and level, name, id, members, privacy and description, with the
// join, request or accept-invitation action that a browse row offers too. A tap on the emblem
// shows it at full size. Each join or request refreshes the card from the guild that the server
// returns, and each change of the player's notices from their requests and invitations, which may
// come after that reply.
class GuildMiniProfile : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(QString, guildId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(int, level, 1)
  VIEW_STATE(QString, nameText)
  VIEW_STATE(QString, descriptionText)
  VIEW_STATE(QString, playerCount)
  VIEW_STATE(QString, privacyText)
  // Of the privacy as the card reads it: an unknown one reads as open.
  VIEW_STATE(QString, privacyKey, "Guilds-Privacy-Public")
  VIEW_STATE(QString, Id)
  // A `GuildJoinState`.
  VIEW_STATE(int, action)

 public:
  GuildMiniProfile();

  // From any screen of the menu: fills and opens the card, with a back step to close it.
  static void Open(const GuildProfileData& data);
  void Show(const GuildProfileData& data);
  // Reads the guild once first; a failed read only lowers the veil.
  void Show(const QString& guildId);
  // Null keeps the guild on show.
  void Init(const GuildProfileData* data);

  Q_INVOKABLE void Join() { Act(false); }
  Q_INVOKABLE void Request() { Act(true); }
  Q_INVOKABLE void AcceptInvite();
  Q_INVOKABLE void ShowFullPicture();

 private:
  void OnCreate() override;
  void Act(bool request);

  std::optional<GuildProfileData> data_;
  FullProfilePicture* picture_;
};
