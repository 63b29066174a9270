/*
 * Plays a voice service without a network or sound: the outcomes follow from fields set
 * beforehand, and calls are counted or their arguments recorded for inspection. Most answers go
 * through the main queue, so a caller gets them after its call, as from a real service. DropLogin,
 * AddSpeaker, RemoveSpeaker and Receive instead act at once, as events that come from the
 * service's side.
 */
#include "kits/voice/scripted_voice_kit.h"

#include "engine/main_queue.h"

// The error text counts only when `ok` is false.
void ScriptedVoiceKit::Answer(KitCallback<> done, bool ok, const QString& error) {
  MainQueue::Answer(done, ok ? KitResult<>() : KitResult<>::Fault(error));
}

void ScriptedVoiceKit::Initialize(KitCallback<> done) {
  initialized_ = true;
  Answer(done, true);
}

void ScriptedVoiceKit::Login(const LoginOptions& options, KitCallback<> done) {
  ++logins;
  login = options;
  // The outcome is settled at the call, but the login takes effect only when the queue runs. The
  // display name must start with the uid and a bar: uid "7" accepts "7|Sam" and refuses "Sam". An
  // empty uid is ruled out separately, because "|Sam" would pass the first test.
  const bool ok = !refuseLogins && HasSession() &&
                  options.displayName.startsWith(options.uid + "|") && !options.uid.isEmpty();
  MainQueue::Post(this, [this, ok, done] {
    logged_in_ = ok;
    done(ok ? KitResult<>() : KitResult<>::Fault("the login was refused"));
    if (ok) LoggedIn.Raise();
  });
}

void ScriptedVoiceKit::Logout(KitCallback<> done) {
  ++logouts;
  MainQueue::Post(this, [this, done] {
    // Read when the queue runs, so two logouts in a row raise LoggedOut once.
    const bool was = std::exchange(logged_in_, false);
    ForgetChannels();
    transmitting.clear();
    done({});
    if (was) LoggedOut.Raise();
  });
}

// Ends the login from the service's side: no callback, and LoggedOut is raised before this
// returns, even if nobody was logged in.
void ScriptedVoiceKit::DropLogin() {
  logged_in_ = false;
  ForgetChannels();
  transmitting.clear();
  LoggedOut.Raise();
}

void ScriptedVoiceKit::JoinChannel(const QString& name, Capability, bool, KitCallback<> done) {
  ++joins;
  // Each failure is used up by one join: with joinFailures at 2, two joins fail and the third
  // succeeds. Without a login the join fails and the count stays. A join made before a queued
  // login has run therefore fails too.
  const bool ok = logged_in_ && !(joinFailures > 0 && joinFailures--);
  MainQueue::Post(this, [this, name, ok, done] {
    // Joining again adds no second entry for the player, yet still succeeds and raises
    // ChannelJoined.
    if (ok && !channels_.contains(name)) {
      AddToChannel(std::make_shared<VoiceParticipant>(*this, login.uid, login.displayName, name,
                                                      /*isSelf=*/true));
    }
    done(ok ? KitResult<>() : KitResult<>::Fault("could not join"));
    if (ok) ChannelJoined.Raise(name);
  });
}

void ScriptedVoiceKit::LeaveChannel(const QString& name, KitCallback<> done) {
  ++leaves;
  MainQueue::Post(this, [this, name, done] {
    // Leaving a channel that was not joined succeeds too, but raises no event.
    const bool was = channels_.contains(name);
    ForgetChannel(name);
    if (transmitting == name) transmitting.clear();
    done({});
    if (was) ChannelLeft.Raise(name);
  });
}

void ScriptedVoiceKit::LeaveAllChannels(KitCallback<> done) {
  // Loops over a copy of the names; each channel adds one to `leaves`.
  for (const QString& name : channels_.keys()) LeaveChannel(name, {});
  Answer(done, true);
}

void ScriptedVoiceKit::SetTransmittingChannel(const QString& name, KitCallback<> done) {
  const bool ok = !(transmitFailures > 0 && transmitFailures--);
  // Changes at once, ahead of the answer, and asks for neither a login nor a joined channel. A
  // scripted failure keeps the earlier channel.
  if (ok) transmitting = name;
  Answer(done, ok, "could not transmit");
}

void ScriptedVoiceKit::SetInputMuted(bool muted) {
  // Throws before the field changes, so the earlier mute state still holds.
  if (muteFails) throw std::runtime_error("the microphone cannot be reached");
  input_muted_ = muted;
}

void ScriptedVoiceKit::SetActiveInputDevice(const QString&, KitCallback<> done) {
  Answer(done, true);
}

void ScriptedVoiceKit::FetchChannelHistory(const QString&, int count,
                                           KitCallback<VoiceMessages> done) {
  lastHistoryCount = count;
  // Gives the first `count` messages of the script, whatever the channel: of three with a count of
  // 2, the first two.
  MainQueue::Answer(done, KitResult<VoiceMessages>{history.mid(0, count)});
}

void ScriptedVoiceKit::SendChannelMessage(const QString& channel, const QString& text,
                                          KitCallback<> done) {
  // Recorded even when the send then fails for want of a login or a joined channel.
  sentChannelTexts << channel + ": " + text;
  Answer(done, logged_in_ && channels_.contains(channel));
}

void ScriptedVoiceKit::SendDirectMessage(const QString& uid, const QString& text,
                                         KitCallback<> done) {
  sentDirectTexts << uid + ": " + text;
  // Unlike a channel text, this needs only the login.
  Answer(done, logged_in_);
}

void ScriptedVoiceKit::FetchDirectHistory(const QString& uid, int count,
                                          KitCallback<VoiceMessages> done) {
  // Shares `history` and `lastHistoryCount` with the channel history, so the latest fetch of
  // either kind sets the count.
  lastDirectHistoryWith = uid;
  lastHistoryCount = count;
  MainQueue::Answer(done, KitResult<VoiceMessages>{history.mid(0, count)});
}

void ScriptedVoiceKit::FetchConversations(int pageSize, int cursor,
                                          KitCallback<VoiceConversations> done) {
  lastPageSize = pageSize;
  lastCursor = cursor;
  // The whole list comes back for any page size and cursor; these are only recorded.
  MainQueue::Answer(done, KitResult<VoiceConversations>{conversations});
}

void ScriptedVoiceKit::MarkRead(const VoiceMessage& message, qint64) { readIds << message.id; }

void ScriptedVoiceKit::ApplyLocal(const VoiceParticipant&) {}

void ScriptedVoiceKit::AddSpeaker(const QString& channel, const QString& uid,
                                  const QString& displayName) {
  auto participant = std::make_shared<VoiceParticipant>(*this, uid, displayName, channel, false);
  // Listed before the event, so that a listener already finds the speaker in the channel.
  AddToChannel(participant);
  ParticipantAdded.Raise(participant);
}

void ScriptedVoiceKit::RemoveSpeaker(const QString& channel, const QString& uid) {
  // A speaker who is not in the channel raises nothing.
  if (const VoiceParticipantPtr gone = RemoveFromChannel(channel, uid)) {
    ParticipantRemoved.Raise(gone);
  }
}

// Only raises the event; the message is not added to `history`.
void ScriptedVoiceKit::Receive(const VoiceMessage& message, bool direct) {
  (direct ? DirectMessage : ChannelMessage).Raise(message);
}
