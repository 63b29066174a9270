#pragma once

#include <optional>

#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"
#include "social/game_invites/game_invitation.h"

// A developer's panel for trying the partner handshake by hand between two devices: it sends,
// accepts, declines and publishes a room, and writes all that happens into its log.
class GameInvitesTester : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A developer tool adds it")
  VIEW_STATE(QString, logText)
  VIEW_STATE(bool, sendVisible, true)
  VIEW_STATE(bool, acceptVisible)
  VIEW_STATE(bool, rejectVisible)
  VIEW_STATE(bool, setReadyVisible)
  VIEW_STATE(bool, userIdVisible, true)
  VIEW_STATE(bool, roomNameVisible)
  VIEW_PART(InputField, userIdInput)
  VIEW_PART(InputField, roomNameInput)

 public:
  // The account that the panel offers to invite: a developer's setting, empty by default.
  static inline QString TestAccountUserId;
  static constexpr auto kTestTier = "competitive_1";

  GameInvitesTester();

  Q_INVOKABLE void Send();
  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Reject();
  Q_INVOKABLE void SetReady();

 private:
  void OnCreate() override;
  void Log(const QString& entry, bool spaced = true);

  std::optional<GameInvitation> activeInvitation_;
};
