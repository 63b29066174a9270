#pragma once

#include <QtQml/qqml.h>

#include <QImage>
#include <QQmlParserStatus>

#include "base/social/guild_records.h"
#include "engine/view_state.h"

// What `GuildAvatar.qml` shows of a guild: its emblem or uploaded picture, and the frame and badge
// of its level's band with the level written in. A tap opens the guild's mini profile, unless the
// guild is the player's own.
class GuildProfilePictureManager : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  VIEW_INPUT(QString, avatarUrl)
  VIEW_INPUT(QString, guildId)
  VIEW_INPUT(int, level, 1)

  // A baked picture, shown until an uploaded one has come.
  VIEW_STATE(QString, builtInPicture)
  VIEW_STATE(QImage, profilePicture)
  VIEW_STATE(bool, hasPhoto)
  // Below the second band the plain level-one frame shows, with its own label.
  VIEW_STATE(bool, levelOne, true)
  VIEW_STATE(QString, border)
  VIEW_STATE(QString, badge)
  // A tap opens the mini profile: there is a record, and it is not the player's own guild.
  VIEW_STATE(bool, opensProfile)

 public:
  static constexpr auto kDefaultEmblem = "guilds/default";

  // Draws a guild, as a row, a notice or a header does.
  void Init(const GuildProfileData& data);
  void SetPicture(const QString& avatarUrl, const QString& guildId);
  void SetBorder(int level);

  // Opens the mini profile of the guild last drawn, if a record of it was given.
  Q_INVOKABLE void Open();

  void classBegin() override {}
  void componentComplete() override;

 private:
  void Redraw();
  void Keep(const GuildProfileData& data);

  std::optional<GuildProfileData> record_;
  // A recycled row must not show what was asked for the guild it held before.
  int request_ = 0;
};
