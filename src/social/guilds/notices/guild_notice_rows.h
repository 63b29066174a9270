#pragma once

#include <optional>

#include "base/social/guild_records.h"
#include "engine/component.h"
#include "engine/view_state.h"

// What the side menu's guild rows share: the guild's emblem and name, and how a row tells the
// menu that it has gone, so that the menu's count drops with it.
class GuildNoticeRow : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")
  VIEW_STATE(QString, kind)
  VIEW_STATE(QString, guildId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(int, level, 1)
  VIEW_STATE(QString, name)
  // Plain text, English first.
  VIEW_STATE(QStringList, texts)
  VIEW_STATE(bool, canAccept)

 public:
  VoidCallback onGone;
  // Hides the row, and tells the menu once.
  void Hide();

 protected:
  explicit GuildNoticeRow(const QString& kind) { set_kind(kind); }
  // The emblem and name of the guild, or the deleted guild's name when it cannot be read.
  void ShowGuild(const GuildProfileData* guild, const QString& deletedEnglish);
};

// A notice from a guild to the player: kicked, promoted, demoted, muted, unmuted or accepted.
class GuildMessageElement : public GuildNoticeRow {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")

 public:
  GuildMessageElement() : GuildNoticeRow("message") {}
  void Init(const PlayerGuildMessageData& data);
  // Both languages of a notice; none for a type that names no notice.
  static std::optional<QStringList> MessageTexts(const QString& message);
  Q_INVOKABLE void Delete();

 private:
  QString messageId_;
};

// An invitation that the player received, with its answers.
class GuildInviteElement : public GuildNoticeRow {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")

 public:
  GuildInviteElement() : GuildNoticeRow("invite") {}
  void Init(const QString& guildId);
  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Reject();

 private:
  void Answer(bool accepted);
  std::optional<GuildProfileData> guild_;
};

// The leader's one notice that join requests wait; it leads to the guild's settings.
class GuildLeaderRequestsMessageElement : public GuildNoticeRow {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")

 public:
  GuildLeaderRequestsMessageElement() : GuildNoticeRow("leader") {}
  void Init();
  Q_INVOKABLE void Dismiss() { Hide(); }
  Q_INVOKABLE void GoToRequests();
  // Closes the side menu first.
  VoidCallback beforeRequests;
};
