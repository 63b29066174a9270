#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "engine/callback.h"
#include "kits/kit_result.h"

class VoiceKit;

// One member of a channel, as this device hears them. The kit keeps it up to date for as long as
// they are in the channel; the local volume and mute are this listener's alone.
class VoiceParticipant {
 public:
  VoiceParticipant(VoiceKit& kit, QString uid, QString displayName, QString channel, bool isSelf)
      : kit_(&kit),
        uid_(std::move(uid)),
        display_name_(std::move(displayName)),
        channel_(std::move(channel)),
        is_self_(isSelf) {}

  // The speaker's own choice of name, which the service checks only at its head.
  const QString& DisplayName() const { return display_name_; }
  const QString& ChannelName() const { return channel_; }
  bool IsSelf() const { return is_self_; }
  // Whether they muted their microphone.
  bool IsMuted() const { return muted_; }
  bool SpeechDetected() const { return speaking_; }

  // -50 is silent, 0 as they speak, 50 twice as loud.
  int LocalVolume() const { return local_volume_; }
  void SetLocalVolume(int volume);
  bool LocalMute() const { return local_mute_; }
  void SetLocalMute(bool mute);

  // For the kit.
  const QString& Uid() const { return uid_; }
  void SetMuted(bool muted) { muted_ = muted; }
  void SetSpeaking(bool speaking) { speaking_ = speaking; }
  void Forget() { kit_ = nullptr; }

 private:
  VoiceKit* kit_;
  QString uid_, display_name_, channel_;
  bool is_self_;
  bool muted_ = false, speaking_ = false;
  int local_volume_ = 0;
  bool local_mute_ = false;
};
using VoiceParticipantPtr = std::shared_ptr<VoiceParticipant>;
using VoiceParticipants = QList<VoiceParticipantPtr>;

// A text in a channel, or directly between two players.
struct VoiceMessage {
  QString id, text, channel;
  QString senderUid, senderDisplayName;
  bool fromSelf = false;
  qint64 sentAtMs = 0;
};
using VoiceMessages = QList<VoiceMessage>;

struct VoiceConversation {
  enum class Kind { Channel, Direct };
  QString name;
  Kind kind = Kind::Direct;
};
using VoiceConversations = QList<VoiceConversation>;

// The voice chat service: one login of this player at a time, its channels, its microphone and
// what it hears. Every answer and event comes on the main thread, never inside the call.
class VoiceKit : public QObject {
 public:
  enum class Capability { TextOnly, TextAndAudio };
  struct LoginOptions {
    QString uid;
    // Begins with the uid and "|"; the service refuses any other.
    QString displayName;
    QStringList blockedUsers;
  };

  ~VoiceKit() override;

  // The kit in use, once the shell has chosen one.
  static VoiceKit* Instance() { return instance_; }
  static void Install(VoiceKit* kit) { instance_ = kit; }

  // The service's sign-in layer: the pair that the game's server issued for this player.
  virtual bool HasSession() const { return !id_token_.isEmpty(); }
  void AcceptTokens(const QString& idToken, const QString& sessionToken) {
    id_token_ = idToken;
    session_token_ = sessionToken;
  }
  virtual void Initialize(KitCallback<> done) = 0;

  virtual void Login(const LoginOptions& options, KitCallback<> done) = 0;
  virtual void Logout(KitCallback<> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  // Changes who this login never hears.
  virtual void SetBlockedUsers(const QStringList& blocked) = 0;

  // The channel is not made the transmitting one by joining it.
  virtual void JoinChannel(const QString& name, Capability capability, bool largeText,
                           KitCallback<> done) = 0;
  virtual void LeaveChannel(const QString& name, KitCallback<> done) = 0;
  virtual void LeaveAllChannels(KitCallback<> done) = 0;
  const QMap<QString, VoiceParticipants>& ActiveChannels() const { return channels_; }
  // Empty for none.
  virtual void SetTransmittingChannel(const QString& name, KitCallback<> done) = 0;

  virtual void SetInputMuted(bool muted) = 0;
  virtual bool InputMuted() const = 0;
  virtual QString ActiveInputDevice() const = 0;
  virtual QStringList InputDevices() const = 0;
  virtual QString ActiveOutputDevice() const = 0;
  virtual QStringList OutputDevices() const = 0;
  virtual void SetActiveInputDevice(const QString& device, KitCallback<> done) = 0;

  virtual void FetchChannelHistory(const QString& channel, int count,
                                   KitCallback<VoiceMessages> done) = 0;
  virtual void SendChannelMessage(const QString& channel, const QString& text,
                                  KitCallback<> done) = 0;
  virtual void SendDirectMessage(const QString& uid, const QString& text, KitCallback<> done) = 0;
  virtual void FetchDirectHistory(const QString& uid, int count,
                                  KitCallback<VoiceMessages> done) = 0;
  virtual void FetchConversations(int pageSize, int cursor,
                                  KitCallback<VoiceConversations> done) = 0;
  virtual void MarkRead(const VoiceMessage& message, qint64 atMs) = 0;

  // A participant's local volume or mute changed.
  virtual void ApplyLocal(const VoiceParticipant& participant) = 0;

  Event<> LoggedIn, LoggedOut;
  Event<const QString&> ChannelJoined, ChannelLeft;
  Event<const VoiceParticipantPtr&> ParticipantAdded, ParticipantRemoved, ParticipantUpdated;
  Event<const VoiceMessage&> ChannelMessage, DirectMessage;
  Event<> InputDevicesChanged, OutputDevicesChanged;
  // The kit lost the service and could not get it back by itself.
  Event<> ConnectionFailedToRecover;

 protected:
  // The channels' members, kept as the service tells.
  VoiceParticipantPtr Find(const QString& channel, const QString& uid) const;
  void AddToChannel(const VoiceParticipantPtr& participant);
  VoiceParticipantPtr RemoveFromChannel(const QString& channel, const QString& uid);
  void ForgetChannel(const QString& channel);
  void ForgetChannels();

  QString id_token_, session_token_;
  QMap<QString, VoiceParticipants> channels_;

 private:
  static inline VoiceKit* instance_ = nullptr;
};
