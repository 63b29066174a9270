#pragma once

#include "kits/voice/voice_kit.h"

// A voice service that a test plays: it answers at the next drain of the main queue, as the
// service would, refuses what the test tells it to, and lets the test bring in other speakers,
// drop the login or lose the connection.
class ScriptedVoiceKit : public VoiceKit {
 public:
  void Initialize(KitCallback<> done) override;
  void Login(const LoginOptions& options, KitCallback<> done) override;
  void Logout(KitCallback<> done) override;
  bool IsLoggedIn() const override { return logged_in_; }
  void SetBlockedUsers(const QStringList& blocked) override { login.blockedUsers = blocked; }

  void JoinChannel(const QString& name, Capability capability, bool largeText,
                   KitCallback<> done) override;
  void LeaveChannel(const QString& name, KitCallback<> done) override;
  void LeaveAllChannels(KitCallback<> done) override;
  void SetTransmittingChannel(const QString& name, KitCallback<> done) override;

  void SetInputMuted(bool muted) override;
  bool InputMuted() const override { return input_muted_; }
  QString ActiveInputDevice() const override { return "Scripted microphone"; }
  QStringList InputDevices() const override { return {ActiveInputDevice()}; }
  QString ActiveOutputDevice() const override { return "Scripted speaker"; }
  QStringList OutputDevices() const override { return {ActiveOutputDevice()}; }
  void SetActiveInputDevice(const QString& device, KitCallback<> done) override;

  void FetchChannelHistory(const QString& channel, int count,
                           KitCallback<VoiceMessages> done) override;
  void SendChannelMessage(const QString& channel, const QString& text, KitCallback<> done) override;
  void SendDirectMessage(const QString& uid, const QString& text, KitCallback<> done) override;
  void FetchDirectHistory(const QString& uid, int count, KitCallback<VoiceMessages> done) override;
  void FetchConversations(int pageSize, int cursor, KitCallback<VoiceConversations> done) override;
  void MarkRead(const VoiceMessage& message, qint64 atMs) override;
  void ApplyLocal(const VoiceParticipant& participant) override;

  // What the test makes of the service.
  void AddSpeaker(const QString& channel, const QString& uid, const QString& displayName);
  void RemoveSpeaker(const QString& channel, const QString& uid);
  void DropLogin();
  void LoseConnection() { ConnectionFailedToRecover.Raise(); }
  void Receive(const VoiceMessage& message, bool direct);
  // The id token of the pair that the service was last given.
  const QString& IdToken() const { return id_token_; }

  bool refuseLogins = false;
  int joinFailures = 0;      // The next this many joins fail.
  int transmitFailures = 0;  // The next this many choices of the transmitting channel fail.
  bool muteFails = false;
  // What it was asked.
  LoginOptions login;
  int logins = 0, logouts = 0, joins = 0, leaves = 0;
  QString transmitting;
  QStringList sentChannelTexts, sentDirectTexts, readIds;
  VoiceMessages history;
  VoiceConversations conversations;
  QString lastDirectHistoryWith;
  int lastCursor = -1, lastPageSize = -1, lastHistoryCount = -1;

 private:
  void Answer(KitCallback<> done, bool ok, const QString& error = "refused");

  bool initialized_ = false, logged_in_ = false, input_muted_ = false;
};
