#pragma once

#include <QImage>

#include "base/social/guild_records.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

// A developer's panel for calling the guild functions by hand with made-up values: found, change,
// invite, join, leave, kick and answer a request, each under the veil, with every reply written
// into its log. A found or changed guild then takes its picture as the creation form gives it one.
class GuildsTester : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A developer tool adds it")
  VIEW_PART(InputField, guildIdInput)
  VIEW_PART(InputField, guildNameInput)
  VIEW_PART(InputField, descriptionInput)
  VIEW_PART(InputField, privacyInput)
  VIEW_PART(InputField, playerNameInput)
  VIEW_PART(InputField, playerIdInput)
  VIEW_PART(InputField, playerAvatarInput)
  VIEW_PART(InputField, avatarIndexInput)
  VIEW_STATE(bool, accepted, true)
  VIEW_STATE(QString, logText)

 public:
  static constexpr auto kTestGuildName = " Test Guild";
  static constexpr auto kTestDescription = "Test test stsfsd";
  static constexpr auto kTestGuildAvatarIndex = "3";

  GuildsTester();

  // A photo to upload after a found or a change; none gives the built-in emblem of the index.
  QImage testGuildImage;

  Q_INVOKABLE void TestCreate();
  Q_INVOKABLE void TestUpdateGuildData();
  Q_INVOKABLE void TestGuildInvite();
  Q_INVOKABLE void TestJoinGuild();
  Q_INVOKABLE void TestLeaveGuild();
  Q_INVOKABLE void TestKickFromGuild();
  Q_INVOKABLE void TestAccept_RejectGuildRequest();
  Q_INVOKABLE void ToggleAccepted() { set_accepted(!accepted()); }

 private:
  void OnEnable() override;
  void Log(const QString& entry);
  // The veil, and a reply that lowers it and logs the call's outcome.
  VoidCallback Done(const QString& call);
  VoidCallback Failed(const QString& call);
  Callback<const GuildProfileData&> Answered(const QString& call, bool withPicture);
  void UploadPicture(const GuildProfileData& guild);
  void StorePicture(const GuildProfileData& guild, bool builtIn);
};
