#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/callback.h"
#include "kits/kit_result.h"
#include "kits/voice/voice_kit.h"

class VlDebugLogger;

// Whether the voice service's sign-in layer started.
class ServicesStartListener {
 public:
  static inline Event<> OnInitialized;
  static inline Event<> OnInitializationFailed;
  static void RaiseInitialized() {
    if (OnInitialized.HasListeners()) OnInitialized.Raise();
  }
  static void RaiseInitializationFailed() {
    if (OnInitializationFailed.HasListeners()) OnInitializationFailed.Raise();
  }
};

namespace Pelmora::Voice {

// The pair that "GetVivoxToken" issues to the signed-in player.
struct VoiceAccessToken {
  QString idToken;
  QString sessionToken;
  bool Assert() const { return !idToken.isEmpty() && !sessionToken.isEmpty(); }
  // Empty when the text is no such object.
  static std::optional<VoiceAccessToken> FromJson(const QString& text);
};

// The game's one door to the voice service: the player's login from a server-issued token pair,
// its recovery, the channels, the microphone and the texts. Every operation runs on the main
// thread, and every notification of the kit reaches the events below there.
class VivoxManager {
 public:
  enum class ChannelType { Voice = 0, Text = 1 };

  static constexpr const char* MIC_ENABLED = "Mic-Enabled";
  static constexpr QChar VoiceDisplayNameDelimiter = u'|';
  static constexpr int UserIdWaitAttempts = 10;
  static constexpr int UserIdWaitDelayMs = 500;
  static constexpr int CONVERSATIONS_PAGE_SIZE = 15;
  static constexpr int MAX_HISTORY_LENGTH = 20;

  static void SetEvents();
  static void PelmoraPlayer_VivoxTokenRecieved(const QString& tokenJson);
  static void FirebaseAuthClient_OnPlayerSignedOut();

  static Pending<bool> StartSession(std::optional<VoiceAccessToken> token);
  static Pending<> Initialize(std::optional<VoiceAccessToken> token);
  static Pending<bool> Login(QString userId, QString displayName, QStringList blockedUsers);
  static Pending<QString> WaitForValidUserId(QString userId);
  static Pending<> Relogin();
  static Pending<bool> EnsureLoggedIn();
  static Pending<bool> RecoverLogin();
  static Pending<> Logout();
  static bool IsLoggedIn();

  static Pending<VoiceMessages> JoinChannel(QString channelName, ChannelType channelType,
                                            int fetchHistoryLength, bool isLargeChannel);
  static Pending<> LeaveChannel(QString channelName);
  static void LeaveAllChannels();
  static Pending<> SetActiveVoiceChannel(QString channelName);
  static bool TryGetParticipants(const QString& channelName, VoiceParticipants& participants);
  static bool IsChannelJoined(const QString& channelName);

  static bool IsLocalMuted();
  static void ToggleLocalMute(bool mute);
  static std::pair<QString, QStringList> GetInputDevices();
  static std::pair<QString, QStringList> GetOutputDevices();
  static Pending<> RefreshInputDevice();
  // Tells the service of a changed block list, for the login in place.
  static void RefreshBlockedUsers();

  // Texts in channels and between two players.
  static Pending<bool> SendMessageToChannel(QString channelName, QString message);
  static Pending<bool> SendDirectMessage(QString playerId, QString message);
  static Pending<VoiceMessages> GetDirectMessagesHistory(QString playerId);
  static Pending<VoiceConversations> GetDirectConversationsAsync(int pageIndex);

  static QString EncodeVoiceDisplayName(const QString& firebaseUserId, const QString& displayName);
  static QString ExtractFirebaseIdFromVoiceDisplayName(const QString& text);
  static QString ExtractDisplayNameFromVoiceDisplayName(const QString& text);

  static inline Event<bool> OnLoginStateChanged;
  static inline Event<const QString&, const VoiceParticipants&> OnChannelJoined, OnChannelLeft;
  static inline Event<const QString&, const VoiceParticipantPtr&> OnParticipantAdded,
      OnParticipantRemoved, OnParticipantUpdated;
  static inline Event<const QString&, const VoiceMessage&> OnChannelMessageReceieved,
      OnDirectMessageRecieved;
  static inline Event<const QString&, const QStringList&> OnInputDevicesChanged,
      OnOutputDevicesChanged;
  static inline Event<> OnConnectionFailedToRecover;

  // For tests: forgets the last login and the recovery in flight.
  static void ResetForTests();

 private:
  static VoiceKit* Kit();
  static const VlDebugLogger& logger();
  static void RegisterVivoxEvents();
  static void UnregisterVivoxEvents();
  static void Instance_LoginChanged();
  static void ApplyStoredMicChoice();
  // The algorithms' steps, as routines.
  struct Steps;

  static inline QString _lastLoginUserId, _lastLoginDisplayName;
  static inline QStringList _lastLoginBlockedUsers;
  static inline std::optional<Pending<bool>> _recoverLoginTask;
  static inline bool _kitInitialized = false;
};

}  // namespace Pelmora::Voice
