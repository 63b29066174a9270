#pragma once

#include <QColor>
#include <QSet>

#include "engine/component.h"
#include "engine/view_state.h"
#include "kits/voice/voice_kit.h"

namespace Pelmora::Voice {

// The voice chat of a friendly room's match: one channel named by the room's id, kept through
// dropped logins and lost connections; the microphone button; on each seat panel whether its
// player is in voice, muted and speaking; blocked players silent here, and whoever holds no seat
// silent to the seated.
class InGameVoiceManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // The microphone button: hidden until the first channel is confirmed, and again from a dropped
  // login until the next one.
  VIEW_STATE(bool, buttonShown)
  VIEW_STATE(QColor, buttonColor)
  VIEW_STATE(QString, micIcon)
  // Shown while the local microphone is on; lit while it hears speech.
  VIEW_STATE(bool, localAudioEnergy)
  VIEW_STATE(bool, localSpeaking)

 public:
  static constexpr int MaxJoinAutoRetries = 2;
  static constexpr double JoinAutoRetryDelay = 3.0;
  static constexpr double VivoxStaleSessionCooldown = 60.0;
  static constexpr int MaxLoginDropRecoveries = 3;
  static constexpr double LoginDropRecoveryDelay = 2.0;
  static constexpr double LoginDropCountResetSeconds = 120.0;
  static constexpr double VoiceParticipantCheckInterval = 2.0;
  static constexpr int MaxVoiceParticipantChecks = 5;
  static constexpr double SetActiveChannelRetryDelay = 2.0;
  static constexpr int MaxSetActiveChannelRetries = 3;
  static constexpr int RejoinAfterLeaveDelayMs = 1000;

  inline static const QColor VoiceEnabledColor{"#2fb39a"};
  inline static const QColor VoiceDisabledColor{"#8a8398"};
  static constexpr const char* VoiceEnabledSprite = "icons/mic";
  static constexpr const char* VoiceDisabledSprite = "icons/mic_off";

  InGameVoiceManager();

  // Whether the room has voice chat; the match screen offers no other voice manager.
  bool Enabled() const { return _intialized; }
  const QString& ActiveChannel() const { return activeChannel; }

  bool IsLocalMuted() const;
  void SetIsLocalMuted(bool muted);
  void JoinRoom();
  RoutineHandle LeaveRoom();
  void RefreshParticipants();
  void RefreshMuteStateFromPermission();
  static bool IsVoicePermissionGranted();
  Q_INVOKABLE void ToggleMute();
  // The question that a tap asks while the microphone is not allowed.
  void AskForMicrophone();

  // The app went to the background: the microphone goes off, remembered, and the channel is left.
  void GoToBackground();
  // Back: the microphone as it was, and the channel again if the room is still there.
  void ComeToForeground(bool rejoin);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  Routine JoinRoomSteps();
  Routine LeaveRoomSteps();
  Routine PermissionGranted(bool granted);
  void SubscribeChannelHandlers();
  void UnsubscribeChannelHandlers();
  void VivoxManager_OnChannelJoined(const QString& name);
  Routine TrySetActiveVoiceChannel(QString name, int attempt);
  void ScheduleJoinRetryIfAllowed();
  void HandleLoginStateChanged(bool loggedIn);
  void HandleConnectionFailedToRecover();
  void ApplyBlockMute(const VoiceParticipantPtr& participant, const QString& id);
  void ResetStaleParticipantIcons(const QSet<int>& resolved);
  void StartVoiceParticipantCheck();
  void ShowSpeaking(const VoiceParticipantPtr& participant);
  void RequestPermission();
  bool IsSpectating() const;

  bool _intialized = false;
  QString activeChannel;
  bool _isJoiningChannel = false;
  int _joinGeneration = 0;
  int _joinRetryCount = 0;
  RoutineHandle _joinRetryRoutine;
  bool _needsFullRelogin = false;
  RoutineHandle _staleSessionCooldownRoutine;
  bool _inStaleSessionCooldown = false;
  int _loginDropRecoveries = 0;
  double _lastLoginDropRecoveryAt = -std::numeric_limits<double>::infinity();
  bool _loginRecoveryInFlight = false;
  RoutineHandle _voiceParticipantCheckRoutine;
  QSet<QString> _mutedForBlock;
  // Whether the trip to the background muted the microphone.
  bool _mutedForBackground = false;
  QObject channel_handlers_;
};

}  // namespace Pelmora::Voice
