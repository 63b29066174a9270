#pragma once

#include <QUrl>
#include <functional>
#include <map>

#include "engine/json.h"
#include "engine/voice/voice_audio.h"
#include "kits/voice/voice_kit.h"

class QWebSocket;

// The voice service of the game's own server: one socket for each login, opened with the player's
// id token, which carries the channels, the participants, the texts and the speech both ways. The
// speech is captured, coded and played by `voice::VoiceAudio`.
class DesktopVoiceKit : public VoiceKit {
 public:
  using TokenFetcher = std::function<void(KitCallback<QString>)>;
  using CaptureMaker = std::function<std::unique_ptr<voice::CaptureSource>()>;

  // `fetchToken` gives the signed-in player's id token; `capture` the microphone, or a test's;
  // `mixer` what the others are heard through, the device's when none.
  DesktopVoiceKit(QUrl server, TokenFetcher fetchToken,
                  CaptureMaker capture = voice::DeviceMicrophone, Mixer* mixer = nullptr);
  ~DesktopVoiceKit() override;

  void Initialize(KitCallback<> done) override;
  void Login(const LoginOptions& options, KitCallback<> done) override;
  void Logout(KitCallback<> done) override;
  bool IsLoggedIn() const override { return logged_in_; }
  void SetBlockedUsers(const QStringList& blocked) override;

  void JoinChannel(const QString& name, Capability capability, bool largeText,
                   KitCallback<> done) override;
  void LeaveChannel(const QString& name, KitCallback<> done) override;
  void LeaveAllChannels(KitCallback<> done) override;
  void SetTransmittingChannel(const QString& name, KitCallback<> done) override;

  void SetInputMuted(bool muted) override;
  bool InputMuted() const override { return input_muted_; }
  QString ActiveInputDevice() const override;
  QStringList InputDevices() const override;
  QString ActiveOutputDevice() const override;
  QStringList OutputDevices() const override;
  void SetActiveInputDevice(const QString& device, KitCallback<> done) override;

  void FetchChannelHistory(const QString& channel, int count,
                           KitCallback<VoiceMessages> done) override;
  void SendChannelMessage(const QString& channel, const QString& text, KitCallback<> done) override;
  void SendDirectMessage(const QString& uid, const QString& text, KitCallback<> done) override;
  void FetchDirectHistory(const QString& uid, int count, KitCallback<VoiceMessages> done) override;
  void FetchConversations(int pageSize, int cursor, KitCallback<VoiceConversations> done) override;
  void MarkRead(const VoiceMessage& message, qint64 atMs) override;
  void ApplyLocal(const VoiceParticipant& participant) override;

  // The sound, once initialised; for the benchmark's and the tests' seams.
  voice::VoiceAudio* Audio() { return audio_.get(); }
  // Whether the machine had a microphone to send from, the last time it was asked.
  bool HasMicrophone() const { return has_microphone_; }

 private:
  using Reply = std::function<void(const Json&)>;
  void Open(const QString& idToken, const LoginOptions& options, KitCallback<> done);
  // Sends with an "ask" that the reply carries back to `reply`.
  void Ask(Json request, Reply reply);
  void ReceiveText(const QString& text);
  void ReceiveFrame(const QByteArray& bytes);
  void Closed();
  void UpdateSending();
  VoiceParticipantPtr ParticipantOf(const Json& described, const QString& channel) const;
  VoiceMessage MessageOf(const Json& message) const;

  const QUrl server_;
  const TokenFetcher fetch_token_;
  const CaptureMaker capture_;
  Mixer* const mixer_;
  std::unique_ptr<voice::VoiceAudio> audio_;
  QWebSocket* socket_ = nullptr;
  QString uid_;
  bool logged_in_ = false, input_muted_ = false, has_microphone_ = true;
  QString transmitting_;
  int last_ask_ = 0;
  std::map<int, Reply> waiting_;
};
