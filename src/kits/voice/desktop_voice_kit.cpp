/*
 * Speaks to the game's voice service over one web socket, where JSON texts carry requests, replies
 * and events, and binary messages carry coded speech. A request gets a number through Ask, and
 * ReceiveText hands the reply with that number back to whoever asked; texts without a number
 * change the channel lists and raise events. Microphone frames go out to the one transmitting
 * channel, and ReceiveFrame passes the others' frames to the audio. Whether the microphone runs
 * follows from the login, the mute and the transmitting channel, so a change to one of them is
 * followed by UpdateSending. Closed undoes a login's state however the socket ended.
 */
#include "kits/voice/desktop_voice_kit.h"

#include <QNetworkProxy>
#include <QUrlQuery>
#include <QWebSocket>

#include "engine/main_queue.h"
#include "engine/sound.h"

namespace {

// The first byte of a speech message in both directions; ReceiveFrame drops a binary message that
// starts with another.
constexpr char kFrameByte = 1;

// A field that is absent or not a string reads as empty text, so callers can compare or show it
// without checking the service's message first.
QString TextOf(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string()
             ? QString::fromStdString(found->get<std::string>())
             : QString();
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// Within 0 and 1 for the mixer: -50 silent, 0 as spoken; louder than spoken is as spoken.
float Gain(int localVolume) { return std::clamp((localVolume + 50) / 50.0f, 0.0f, 1.0f); }

}  // namespace

// Nothing is opened here: Initialize makes the audio and Login the socket. The mixer is kept as a
// plain pointer that the kit does not own, so it must outlive the kit.
DesktopVoiceKit::DesktopVoiceKit(QUrl server, TokenFetcher fetchToken, CaptureMaker capture,
                                 Mixer* mixer)
    : server_(std::move(server)),
      fetch_token_(std::move(fetchToken)),
      capture_(std::move(capture)),
      mixer_(mixer) {}

// The socket is this object's child, so it is deleted only in the QObject destructor, after the
// members here are gone. Cutting its signals first keeps a late disconnect from running Closed on
// them.
DesktopVoiceKit::~DesktopVoiceKit() {
  if (socket_) socket_->disconnect(this);
}

// The audio is made once; a second call only answers. Until the first call the kit can log in and
// exchange texts, but it neither sends nor plays speech.
void DesktopVoiceKit::Initialize(KitCallback<> done) {
  if (!audio_) {
    audio_ =
        std::make_unique<voice::VoiceAudio>(mixer_ ? *mixer_ : Sound::DeviceMixer(), capture_());
    audio_->onFrame = [this](const voice::EncodedFrame& frame) {
      // UpdateSending's conditions are checked again for each frame, so one that arrives after a
      // mute or a hang-up is not sent.
      if (!socket_ || !logged_in_ || transmitting_.isEmpty() || input_muted_) return;
      const QByteArray channel = transmitting_.toUtf8();
      QByteArray bytes;
      // Six bytes surround the channel's name: the kind, the name's length in one byte and the
      // sequence in four. The length counts UTF-8 bytes, not characters.
      bytes.reserve(6 + channel.size() + qsizetype(frame.bytes.size()));
      bytes.append(kFrameByte);
      bytes.append(char(channel.size()));
      bytes.append(channel);
      // Highest byte first, as ReceiveFrame reads it: sequence 258 goes out as 0, 0, 1, 2.
      for (int shift = 24; shift >= 0; shift -= 8) bytes.append(char(frame.sequence >> shift));
      bytes.append(reinterpret_cast<const char*>(frame.bytes.data()),
                   qsizetype(frame.bytes.size()));
      socket_->sendBinaryMessage(bytes);
    };
    // A microphone unplugged mid-call: nothing goes out any more, and whoever listens hears so.
    audio_->onCaptureLost = [this] {
      has_microphone_ = false;
      InputDevicesChanged.Raise();
    };
    audio_->onSpeaking = [this](const std::string& speaker, bool speaking) {
      // An empty speaker is this player's own microphone. Somebody who shares several channels
      // with the player has a participant in each, so the search does not stop at the first match,
      // and each one raises its own update.
      const QString uid = speaker.empty() ? uid_ : QString::fromStdString(speaker);
      for (const VoiceParticipants& members : channels_) {
        for (const VoiceParticipantPtr& participant : members) {
          if (participant->Uid() != uid) continue;
          participant->SetSpeaking(speaking);
          ParticipantUpdated.Raise(participant);
        }
      }
    };
  }
  MainQueue::Answer(done, KitResult<>());
}

void DesktopVoiceKit::Login(const LoginOptions& options, KitCallback<> done) {
  // The token is fetched anew for each login, and no socket exists until it has come; a failed
  // fetch leaves the kit ready for another try.
  if (socket_) return MainQueue::Answer(done, KitResult<>::Fault("already logged in"));
  fetch_token_({this, [this, options, done](const KitResult<QString>& token) {
                  if (!token.Completed()) return done(KitResult<>::Fault(token.error));
                  Open(token.value, options, done);
                }});
}

void DesktopVoiceKit::Open(const QString& idToken, const LoginOptions& options,
                           KitCallback<> done) {
  // Set before any message can arrive, since ParticipantOf and MessageOf compare against it to
  // tell the player's own entries from the others'.
  uid_ = options.uid;
  socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  socket_->setProxy(QNetworkProxy::NoProxy);
  connect(socket_, &QWebSocket::textMessageReceived, this, &DesktopVoiceKit::ReceiveText);
  connect(socket_, &QWebSocket::binaryMessageReceived, this, &DesktopVoiceKit::ReceiveFrame);
  // Until the login is answered, its end answers it.
  auto pending = std::make_shared<KitCallback<>>(done);
  // The callback sits in a shared holder because either the reply or the hang-up may come first.
  // Whichever does swaps it for an empty one, so the other cannot give the caller a second
  // outcome.
  connect(socket_, &QWebSocket::disconnected, this, [this, pending] {
    if (*pending) std::exchange(*pending, {})(KitResult<>::Fault("the voice service hung up"));
    Closed();
  });
  // The login can only be sent once the socket is connected, so opening the socket and logging in
  // are two steps: IsLoggedIn stays false until the service replies "loggedIn".
  connect(socket_, &QWebSocket::connected, this, [this, options, pending] {
    Json blocked = Json::array();
    for (const QString& uid : options.blockedUsers) blocked.push_back(Utf8(uid));
    Ask({{"type", "login"},
         {"idToken", Utf8(id_token_)},
         {"sessionToken", Utf8(session_token_)},
         {"displayName", Utf8(options.displayName)},
         {"blocked", blocked}},
        [this, pending](const Json& reply) {
          const bool ok = TextOf(reply, "type") == "loggedIn";
          logged_in_ = ok;
          KitCallback<> done = std::exchange(*pending, {});
          if (!ok) {
            done(KitResult<>::Fault(TextOf(reply, "reason")));
            return;
          }
          // The service starts every login unmuted; it hears of this one's choice at once.
          socket_->sendTextMessage(
              QString::fromStdString(Json{{"type", "mute"}, {"muted", input_muted_}}.dump()));
          done({});
          LoggedIn.Raise();
        });
  });
  QUrl address = server_;
  // The socket's address is taken from the server's: https becomes wss, any other scheme ws, and
  // the path and query are replaced.
  address.setScheme(server_.scheme() == "https" ? "wss" : "ws");
  address.setPath("/voice/socket");
  QUrlQuery query;
  query.addQueryItem("auth", QString::fromUtf8(QUrl::toPercentEncoding(idToken)));
  address.setQuery(query);
  socket_->open(address);
}

// Reached from both Logout and the socket's disconnect, so the null check lets the second of the
// two return at once.
void DesktopVoiceKit::Closed() {
  if (!socket_) return;
  socket_->deleteLater();
  socket_ = nullptr;
  // The login and the transmitting channel are cleared before UpdateSending, which then finds
  // nothing to send for and stops the capture.
  const bool was = std::exchange(logged_in_, false);
  transmitting_.clear();
  UpdateSending();
  // The audio must forget the speakers while the channels still list them; ForgetChannels comes
  // after.
  for (const VoiceParticipants& members : channels_) {
    for (const VoiceParticipantPtr& participant : members) {
      if (audio_) audio_->Forget(Utf8(participant->Uid()));
    }
  }
  ForgetChannels();
  // What waited for an answer hears that there is none.
  for (auto& [ask, reply] : std::exchange(waiting_, {})) reply(Json{{"type", "closed"}});
  // A login that was never accepted ends without this event; its caller hears of it through the
  // callback.
  if (was) LoggedOut.Raise();
}

void DesktopVoiceKit::Logout(KitCallback<> done) {
  if (socket_) {
    // Closed is called directly rather than left to the disconnect signal, so the state is already
    // cleared when Logout returns.
    socket_->close();
    Closed();
  }
  MainQueue::Answer(done, KitResult<>());
}

// Sends the whole list, not the change. Without a socket nothing is sent; the next login carries
// its own list in its options.
void DesktopVoiceKit::SetBlockedUsers(const QStringList& blocked) {
  if (!socket_) return;
  Json users = Json::array();
  for (const QString& uid : blocked) users.push_back(Utf8(uid));
  socket_->sendTextMessage(
      QString::fromStdString(Json{{"type", "blocked"}, {"blocked", users}}.dump()));
}

// Numbers start at 1 and are not reused within the kit's life, even across logins. Without a
// socket the reply runs inside this call, so callers must have their state in order before they
// ask.
void DesktopVoiceKit::Ask(Json request, Reply reply) {
  if (!socket_) return reply(Json{{"type", "closed"}});
  request["ask"] = ++last_ask_;
  waiting_[last_ask_] = std::move(reply);
  socket_->sendTextMessage(QString::fromStdString(request.dump()));
}

// Done when the reply is of the type wanted, failed with the service's reason otherwise.
static KitResult<> Outcome(const Json& reply, const char* wanted) {
  if (TextOf(reply, "type") == wanted) return {};
  const QString reason = TextOf(reply, "reason");
  return KitResult<>::Fault(reason.isEmpty() ? "the voice service did not answer" : reason);
}

// The capability and the large text flag play no part here: the service is told only the channel's
// name.
void DesktopVoiceKit::JoinChannel(const QString& name, Capability, bool, KitCallback<> done) {
  Ask({{"type", "join"}, {"channel", Utf8(name)}}, [this, name, done](const Json& reply) {
    const KitResult<> outcome = Outcome(reply, "joined");
    if (outcome.Completed()) {
      // The reply holds the full list of members, so an earlier list is dropped before it is
      // filled, and joining twice leaves no duplicates.
      ForgetChannel(name);
      // Makes the entry even if the reply names nobody; without it the channel would not count as
      // joined, and ReceiveText would ignore its later participants.
      channels_[name];
      for (const Json& described : reply.value("participants", Json::array())) {
        AddToChannel(ParticipantOf(described, name));
      }
    }
    done(outcome);
    if (outcome.Completed()) ChannelJoined.Raise(name);
  });
}

// The participant keeps a reference to a kit that it may change, hence the cast in a const method.
// A description without "muted" counts as unmuted.
VoiceParticipantPtr DesktopVoiceKit::ParticipantOf(const Json& described,
                                                   const QString& channel) const {
  const QString uid = TextOf(described, "uid");
  auto participant = std::make_shared<VoiceParticipant>(
      const_cast<DesktopVoiceKit&>(*this), uid, TextOf(described, "name"), channel, uid == uid_);
  participant->SetMuted(described.value("muted", false));
  return participant;
}

void DesktopVoiceKit::LeaveChannel(const QString& name, KitCallback<> done) {
  Ask({{"type", "leave"}, {"channel", Utf8(name)}}, [this, name, done](const Json& reply) {
    // The channel is forgotten whatever the reply says, even if the socket closed, while the
    // callback still gets the true outcome. ChannelLeft is raised only if the channel was still
    // listed, so a "left" that the service sent first is not reported twice.
    const bool was = channels_.contains(name);
    ForgetChannel(name);
    if (transmitting_ == name) transmitting_.clear();
    UpdateSending();
    done(Outcome(reply, "left"));
    if (was) ChannelLeft.Raise(name);
  });
}

void DesktopVoiceKit::LeaveAllChannels(KitCallback<> done) {
  // The keys are a copy, so channels may vanish from the map during the loop. The callback does
  // not wait for the service's replies.
  for (const QString& name : channels_.keys()) LeaveChannel(name, {});
  MainQueue::Answer(done, KitResult<>());
}

void DesktopVoiceKit::SetTransmittingChannel(const QString& name, KitCallback<> done) {
  Ask({{"type", "transmit"}, {"channel", Utf8(name)}}, [this, name, done](const Json& reply) {
    const KitResult<> outcome = Outcome(reply, "transmitting");
    // A refusal leaves the earlier channel in place, and speech keeps going there.
    if (outcome.Completed()) transmitting_ = name;
    UpdateSending();
    done(outcome);
  });
}

// Starts or stops the capture to match the present state; calling it when nothing has changed is
// fine.
void DesktopVoiceKit::UpdateSending() {
  if (!audio_) return;
  const bool wanted = logged_in_ && !input_muted_ && !transmitting_.isEmpty();
  // Off, nothing is captured at all; a machine without a microphone stays silent and plays on.
  const bool sending = audio_->SetSending(wanted);
  // Only a failed attempt shows that the microphone is missing. The flag lets the event through
  // once, not at each later change, until SetActiveInputDevice sets it again.
  if (wanted && !sending && has_microphone_) {
    has_microphone_ = false;
    InputDevicesChanged.Raise();
  }
}

void DesktopVoiceKit::SetInputMuted(bool muted) {
  // Kept even when logged out, since a successful login sends the stored choice to the service.
  input_muted_ = muted;
  UpdateSending();
  if (socket_ && logged_in_) {
    socket_->sendTextMessage(
        QString::fromStdString(Json{{"type", "mute"}, {"muted", muted}}.dump()));
  }
}

QString DesktopVoiceKit::ActiveInputDevice() const {
  return has_microphone_ ? "Default microphone" : QString();
}
QStringList DesktopVoiceKit::InputDevices() const {
  return has_microphone_ ? QStringList{ActiveInputDevice()} : QStringList();
}
QString DesktopVoiceKit::ActiveOutputDevice() const { return "Default speaker"; }
QStringList DesktopVoiceKit::OutputDevices() const { return {ActiveOutputDevice()}; }

void DesktopVoiceKit::SetActiveInputDevice(const QString&, KitCallback<> done) {
  // Asking the microphone again finds one that was plugged in or allowed meanwhile.
  has_microphone_ = true;
  UpdateSending();
  MainQueue::Answer(done, KitResult<>());
}

VoiceMessage DesktopVoiceKit::MessageOf(const Json& message) const {
  // Missing fields become empty text, and a missing time 0, so an incomplete message still gets
  // through.
  return {.id = TextOf(message, "id"),
          .text = TextOf(message, "text"),
          .channel = TextOf(message, "channel"),
          .senderUid = TextOf(message, "from"),
          .senderDisplayName = TextOf(message, "fromName"),
          .fromSelf = TextOf(message, "from") == uid_,
          .sentAtMs = message.value("at", qint64(0))};
}

void DesktopVoiceKit::FetchChannelHistory(const QString& channel, int count,
                                          KitCallback<VoiceMessages> done) {
  Ask({{"type", "history"}, {"channel", Utf8(channel)}, {"count", count}},
      [this, done](const Json& reply) {
        const KitResult<> outcome = Outcome(reply, "history");
        VoiceMessages messages;
        // A reply without a list, such as "closed", gives no messages, and the outcome tells the
        // caller why.
        for (const Json& message : reply.value("messages", Json::array())) {
          messages << MessageOf(message);
        }
        done(outcome.With(messages));
      });
}

void DesktopVoiceKit::SendChannelMessage(const QString& channel, const QString& text,
                                         KitCallback<> done) {
  Ask({{"type", "text"}, {"channel", Utf8(channel)}, {"text", Utf8(text)}},
      [done](const Json& reply) { done(Outcome(reply, "sent")); });
}

void DesktopVoiceKit::SendDirectMessage(const QString& uid, const QString& text,
                                        KitCallback<> done) {
  Ask({{"type", "direct"}, {"to", Utf8(uid)}, {"text", Utf8(text)}},
      [done](const Json& reply) { done(Outcome(reply, "sent")); });
}

void DesktopVoiceKit::FetchDirectHistory(const QString& uid, int count,
                                         KitCallback<VoiceMessages> done) {
  Ask({{"type", "directHistory"}, {"with", Utf8(uid)}, {"count", count}},
      [this, done](const Json& reply) {
        VoiceMessages messages;
        for (const Json& message : reply.value("messages", Json::array())) {
          messages << MessageOf(message);
        }
        done(Outcome(reply, "directHistory").With(messages));
      });
}

void DesktopVoiceKit::FetchConversations(int pageSize, int cursor,
                                         KitCallback<VoiceConversations> done) {
  Ask({{"type", "conversations"}, {"pageSize", pageSize}, {"cursor", cursor}},
      [done](const Json& reply) {
        VoiceConversations conversations;
        for (const Json& found : reply.value("conversations", Json::array())) {
          // Any kind but "channel" is taken as a direct conversation.
          conversations << VoiceConversation{TextOf(found, "name"),
                                             TextOf(found, "kind") == "channel"
                                                 ? VoiceConversation::Kind::Channel
                                                 : VoiceConversation::Kind::Direct};
        }
        done(Outcome(reply, "conversations").With(conversations));
      });
}

void DesktopVoiceKit::MarkRead(const VoiceMessage& message, qint64 atMs) {
  // Sent without a number, so no reply is awaited, and without a socket the mark is dropped.
  if (!socket_) return;
  socket_->sendTextMessage(QString::fromStdString(
      Json{{"type", "read"}, {"id", Utf8(message.id)}, {"at", atMs}}.dump()));
}

void DesktopVoiceKit::ApplyLocal(const VoiceParticipant& participant) {
  if (!audio_) return;
  const std::string uid = Utf8(participant.Uid());
  audio_->SetMuted(uid, participant.LocalMute());
  // Settings go by uid alone, not by channel. A local volume of -25 plays at half strength, and 20
  // is held at 1.
  audio_->SetVolume(uid, Gain(participant.LocalVolume()));
}

void DesktopVoiceKit::ReceiveText(const QString& text) {
  const std::optional<Json> parsed = ParseJson(text);
  if (!parsed || !parsed->is_object()) return;
  const Json& message = *parsed;
  if (const auto ask = message.find("ask"); ask != message.end() && ask->is_number_integer()) {
    const auto waiting = waiting_.find(ask->get<int>());
    if (waiting == waiting_.end()) return;
    const Reply reply = std::move(waiting->second);
    // Taken out of the map before it runs, because the reply may itself ask and so change the map.
    waiting_.erase(waiting);
    return reply(message);
  }
  const QString type = TextOf(message, "type");
  const QString channel = TextOf(message, "channel");
  if (type == "participantAdded" || type == "participantUpdated") {
    if (!channels_.contains(channel)) return;
    const Json& described = message.value("participant", Json::object());
    // What decides is whether the participant is known, not the message's type: an update for a
    // stranger adds them, and a second "participantAdded" for a member counts as an update.
    VoiceParticipantPtr participant = Find(channel, TextOf(described, "uid"));
    const bool added = !participant;
    if (added) {
      participant = ParticipantOf(described, channel);
      AddToChannel(participant);
    }
    participant->SetMuted(described.value("muted", false));
    (added ? ParticipantAdded : ParticipantUpdated).Raise(participant);
  } else if (type == "participantRemoved") {
    const QString uid = TextOf(message.value("participant", Json::object()), "uid");
    if (const VoiceParticipantPtr gone = RemoveFromChannel(channel, uid)) {
      // Drops the speaker's audio state by uid, after the member has left the list.
      if (audio_) audio_->Forget(Utf8(uid));
      ParticipantRemoved.Raise(gone);
    }
  } else if (type == "left") {
    // The service let this login out of a channel, as its room was left.
    if (!channels_.contains(channel)) return;
    ForgetChannel(channel);
    if (transmitting_ == channel) transmitting_.clear();
    UpdateSending();
    ChannelLeft.Raise(channel);
  } else if (type == "message") {
    ChannelMessage.Raise(MessageOf(message.value("message", Json::object())));
  } else if (type == "directMessage") {
    DirectMessage.Raise(MessageOf(message.value("message", Json::object())));
  }
}

void DesktopVoiceKit::ReceiveFrame(const QByteArray& bytes) {
  // The layout is the kind, the speaker's length and name, the channel's length and name, four
  // bytes of sequence, then the speech. Three bytes are the least that can hold the kind and both
  // lengths.
  if (!audio_ || bytes.size() < 3 || bytes[0] != kFrameByte) return;
  // Read as unsigned, since a plain char may be signed and would turn a length of 200 into -56.
  const qsizetype speakerLength = static_cast<unsigned char>(bytes[1]);
  // Makes sure that the channel's length byte, which lies just after the speaker, exists before it
  // is read.
  if (bytes.size() < 3 + speakerLength) return;
  const QByteArray speaker = bytes.mid(2, speakerLength);
  const qsizetype channelLength = static_cast<unsigned char>(bytes[2 + speakerLength]);
  // Where the speech starts. Speaker "ab" and channel "room" give 3 + 2 + 4 + 4 = 13: the channel
  // is at bytes 5 to 8 and the sequence at 9 to 12.
  const qsizetype head = 3 + speakerLength + channelLength + 4;
  if (bytes.size() < head) return;
  const QString channel = QString::fromUtf8(bytes.mid(3 + speakerLength, channelLength));
  const VoiceParticipantPtr participant = Find(channel, QString::fromUtf8(speaker));
  // Only a member of one of this login's channels is heard, and never one muted here.
  if (!participant || participant->LocalMute()) return;
  voice::EncodedFrame frame;
  for (qsizetype at = head - 4; at < head; ++at) {
    frame.sequence = frame.sequence << 8 | static_cast<unsigned char>(bytes[at]);
  }
  frame.bytes.assign(bytes.begin() + head, bytes.end());
  audio_->Receive(speaker.toStdString(), frame);
}
