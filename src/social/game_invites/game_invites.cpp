/*
 * Sends, receives and answers game invitations through the realtime database. Each invitation is
 * put into the friend's inbox list, where OnInvitesListChange finds it on the other device. A
 * friendly one is accepted or rejected by taking it out of that list. A partner one also has a
 * handshake record, whose status moves from Pending to Accepted (invitee), Wait and ReadyToJoin
 * (inviter) and Joined (invitee), each side answering the other's change through Listen.
 * senderPath_ and receiverPath_ hold the key of the handshake under way on each side, and an empty
 * path means none.
 */
#include "social/game_invites/game_invites.h"

#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "base/social/friends.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/json.h"
#include "engine/scenes.h"
#include "framework/library/game_version.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/database_kit.h"

namespace {

using Db = FirebaseDatabaseClient;
using Status = GameInvitation::Status;
using State = SocialNetwork::PlayerState;

// Separate names let the inbox and both handshake sides be followed at once, and one side be ended
// without the others.
const QString kInboxListener = "GameInvites";
const QString kSenderListener = "GameInvites/Sent";
const QString kReceiverListener = "GameInvites/Accepted";

DatabaseReference HandshakeReference(const QString& key) {
  return DatabaseReference(*CloudApp::Instance()->database).Child(GameInvites::HandshakeAt(key));
}

// The records of an incoming list that are whole invitations from someone; any other is dropped
// without spoiling the rest.
std::vector<GameInvitation> Invitations(const std::optional<Json>& stored) {
  std::vector<GameInvitation> list;
  if (!stored || !stored->is_object()) return list;
  // The list lies as an array under "Value". Of three items there, one of them without a sender,
  // two are returned.
  const auto found = stored->find("Value");
  if (found == stored->end() || !found->is_array()) return list;
  for (const Json& item : *found) {
    const std::optional<GameInvitation> invitation = FromJson<GameInvitation>(item);
    if (invitation && invitation->HasSender()) list.push_back(*invitation);
  }
  return list;
}

bool SameId(const std::vector<GameInvitation>& list, qint32 id) {
  return std::ranges::any_of(list, [id](const GameInvitation& known) { return known.Id == id; });
}

// Writes the status child alone, so the room name and the rest of the record stay as they are. The
// status is stored as its place in the enum, ReadyToJoin as 4, so the order of the enum is part of
// the stored format.
void WriteStatus(const QString& key, Status status, VoidCallback onSuccess, VoidCallback onFailed) {
  Db::SetValue(GameInvites::HandshakeAt(key) + "/Status", int(status), onSuccess, onFailed);
}

}  // namespace

// The handshake keys, the listeners' owner and the timers live in this object, so it has to
// outlast a change of scene.
void GameInvites::OnCreate() { KeepAcrossScenes(); }

QString GameInvites::OwnId() {
  const auto user = PelmoraPlayer::FirebaseUser();
  return user ? user->uid : QString();
}

// May be called any number of times; the methods that send or accept begin with it, so they work
// even if nothing started the service before. While signed out it changes nothing, and a later
// call tries again.
void GameInvites::Init() {
  GameInvites* self = Instance();
  DebugLogger.Log(":Init();");
  // The list is followed while signed in; a new sign-in follows it afresh.
  if (self->initialized_ && DatabaseListeners::Instance()->IsSubscribed(kInboxListener)) return;
  const QString own = OwnId();
  if (own.isEmpty()) return;
  const auto onChanged = [self](const std::optional<Json>& stored) {
    self->OnInvitesListChange(Invitations(stored));
  };
  const auto onFailed = [](const QString&) { DebugLogger.LogError("Failed to load invites!"); };
  DatabaseListeners::Instance()->Hold(
      kInboxListener, Db::Subscribe<Json>({InboxOf(own)}, {self, onChanged}, {self, onFailed}),
      DatabaseListeners::Lasts::WhileSignedIn);
  self->initialized_ = true;
}

// Compares the new list with the one last read and raises an event for each invitation whose id is
// new. An empty list also clears what is known.
void GameInvites::OnInvitesListChange(const std::vector<Invitation>& list) {
  if (list.empty()) {
    DebugLogger.Log(":OnInvitesListChange() : Invites list is empty.");
    invites_.clear();
    return;
  }
  // What is new is told from what was known by the ids of the whole list last read, so that an
  // invitation still listed is never raised twice.
  const std::vector<Invitation> known = std::exchange(invites_, list);
  // With ids 5 and 7 known and 7 and 9 listed, only 9 is raised. invites_ already holds the new
  // list here, so a handler that calls RejectAll works on current entries.
  for (const Invitation& invitation : list) {
    if (SameId(known, invitation.Id)) continue;
    // Outside the main scene a pending invitation is not shown; it is turned down after a delay,
    // which frees the inviter from waiting for the timeout. The lambda holds its own copy, as the
    // list is gone by then.
    if (Scenes::Current() != SceneId::Main && invitation.Status_ == Status::Pending) {
      After(kAwayRejectDelay, [invitation] { Reject(invitation, {}); });
      continue;
    }
    if (invitation.IsPartner()) {
      CompetitiveInviteReceived.Raise(invitation);
    } else {
      FriendlyInviteReceived.Raise(invitation);
    }
  }
}

// Checks that the friend is online, then appends the invitation to the friend's inbox. onFailed
// gets a state as the reason: the friend's own state if not online, Offline if the state could not
// be read, and Online if the friend was reachable but the write failed.
void GameInvites::SendFriendlyInvite(const QString& friendId, const QString& roomId,
                                     VoidCallback onSuccess, CheckPlayerStateResult onFailed) {
  Init();
  Invitation invitation = Invitation::Create(roomId, Invitation::Type::Friendly);
  invitation.SenderOnlineVersion = VL_GameVersion::OnlineVersion;
  GameInvites* self = Instance();
  const auto onState = [=](const FriendStates& friendState) {
    if (friendState.State != State::Online) {
      DebugLogger.Log(
          ":SendFriendlyInvite() : Player is offline or already joined a game, Invoking "
          "onFailed..");
      onFailed(friendState.State);
      return;
    }
    const QString inbox = InboxOf(friendId);
    const auto appended = [=](int) {
      // A friendly invitation lives only so long in the friend's list.
      const qint32 id = invitation.Id;
      // The sender's device does the clearing up. It looks for the id rather than a position,
      // since the list may have changed meanwhile; if the friend has already answered, nothing
      // matches.
      self->After(CompetitiveRequestTimeout, [inbox, id] {
        Db::RemoveArrayElement<Invitation>(
            inbox, [id](const Invitation& listed) { return listed.Id == id; }, {}, {});
      });
      onSuccess();
    };
    const auto notAppended = [=] {
      DebugLogger.LogError(":SendFriendlyInvite() : Failed to send invitation!");
      onFailed(State::Online);
    };
    Db::PushToArray(inbox, invitation, {self, appended}, {self, notAppended});
  };
  PelmoraCloudMethods::GetPlayerState(
      friendId, {self, onState}, {self, [onFailed](const QString&) { onFailed(State::Offline); }});
}

// Takes the invitation out of the own inbox first, and only when that has succeeded turns down the
// other friendly ones and goes on to `next`.
void GameInvites::AcceptFriendlyInvite(const Invitation& invitation, VoidCallback next,
                                       VoidCallback onFailed) {
  Init();
  GameInvites* self = Instance();
  const qint32 id = invitation.Id;
  const auto removed = [=] {
    // Set before RejectAll, which skips this id: invites_ may still list the accepted invitation
    // until the listener reports its removal.
    self->activeInvitationId_ = id;
    RejectAll();
    next();
  };
  const auto notRemoved = [=] {
    DebugLogger.LogError(":AcceptFriendlyInvite() : Failed to accept invitation.");
    onFailed();
  };
  Db::RemoveArrayElement<Invitation>(InboxOf(OwnId()),
                                     [id](const Invitation& listed) { return listed.Id == id; },
                                     {self, removed}, {self, notRemoved});
}

void GameInvites::RejectFriendlyInvite(const Invitation& invitation, VoidCallback next) {
  Init();
  GameInvites* self = Instance();
  const qint32 id = invitation.Id;
  Db::RemoveArrayElement<Invitation>(
      InboxOf(OwnId()), [id](const Invitation& listed) { return listed.Id == id; }, next,
      {self,
       [] { DebugLogger.LogError(":RejectFriendlyInvite() : Failed to reject invitation."); }});
}

// Partner invitations are left alone. With 3 accepted, 4 friendly and 5 a partner one, only 4 is
// rejected.
void GameInvites::RejectAll() {
  const GameInvites* self = Instance();
  for (const Invitation& invitation : self->invites_) {
    if (invitation.Id != self->activeInvitationId_ && !invitation.IsPartner()) {
      Reject(invitation, {});
    }
  }
}

void GameInvites::Accept(const Invitation& invitation, VoidCallback next, VoidCallback onFailed) {
  if (invitation.IsPartner()) {
    AcceptCompetitive(invitation, next, onFailed);
  } else {
    AcceptFriendlyInvite(invitation, next, onFailed);
  }
}

void GameInvites::Reject(const Invitation& invitation, VoidCallback next) {
  if (invitation.IsPartner()) {
    RejectCompetitive(invitation, next);
  } else {
    RejectFriendlyInvite(invitation, next);
  }
}

// The partner handshake, on the inviter's side.

bool GameInvites::CanInviteToCompetitive() {
  // Both conditions are needed. The flag covers the time from the call until the key is taken, and
  // the key covers the time after the timeout has cleared the flag but before the handshake is
  // reset.
  const GameInvites* self = Instance();
  return self->senderPath_.isEmpty() && !self->isWaitingForPlayers_;
}

void GameInvites::SendCompetitiveInvite(const QString& friendId, const QString& tierId,
                                        bool isComplex, VoidCallback onSuccess,
                                        VoidCallback onFailed) {
  SendPartnerInvite(Invitation::Type::Competitive, friendId, tierId, isComplex, onSuccess,
                    onFailed);
}

void GameInvites::SendQuickModeInvite(const QString& friendId, const QString& tierId,
                                      bool isComplex, VoidCallback onSuccess,
                                      VoidCallback onFailed) {
  SendPartnerInvite(Invitation::Type::QuickMode, friendId, tierId, isComplex, onSuccess, onFailed);
}

// Runs a chain of writes in which each step starts when the one before it has succeeded: check the
// friend's state, append to the inbox, clear an old handshake record, create the new one, then
// listen and start the timeout. onSuccess means that the invitation is out, not that it was
// accepted; the answer comes later through the events.
void GameInvites::SendPartnerInvite(Invitation::Type type, const QString& friendId,
                                    const QString& tierId, bool isComplex, VoidCallback onSuccess,
                                    VoidCallback onFailed) {
  Init();
  GameInvites* self = Instance();
  // An empty friend id is refused as well, since it would make a key without an invitee.
  if (!CanInviteToCompetitive() || friendId.isEmpty()) {
    DebugLogger.Log(QString(":SendCompetitiveInvite() : Can not send invitation, "
                            "_senderCompetitiveInvitePath=%1 && _isWaitingForPlayers=%2")
                        .arg(self->senderPath_, self->isWaitingForPlayers_ ? "True" : "False"));
    onFailed();
    return;
  }
  // Taken before the first asynchronous call, so that a second invitation is refused while this
  // one is still being prepared.
  self->isWaitingForPlayers_ = true;
  // Every failure leaves the service idle, so that another invitation may go at once.
  const auto fail = [self, onFailed](const QString& error) {
    if (!error.isEmpty()) DebugLogger.LogError(error);
    self->isWaitingForPlayers_ = false;
    self->senderPath_.clear();
    onFailed();
  };
  Invitation invitation = Invitation::Create({}, type);
  invitation.TierId = tierId;
  invitation.IsComplex = isComplex;
  invitation.SenderOnlineVersion = VL_GameVersion::OnlineVersion;
  // The inviter comes first: "A1" inviting "B2" gives "A1_B2". The invitee builds the same key
  // from the sender's id and its own, so both find one record without passing the key along.
  const QString key = OwnId() + "_" + friendId;

  // The steps are written last to first, because each lambda captures the one that follows it.
  // They run as onState, appended, cleared, created.
  const auto created = [=] {
    // An inviter whose app vanishes takes the handshake down with it.
    HandshakeReference(key).RemoveOnDisconnect();
    // Listening starts once the new record exists, so that a status left from an earlier handshake
    // of the same two players is not taken for an answer.
    self->Listen(key, /*asSender=*/true);
    // The timeout ends an invitation that nobody answers. OnSenderChange stops it as soon as the
    // status is no longer Pending.
    self->cancelTimer_ = self->Start([self, key, onFailed]() -> Routine {
      co_await RealSeconds(CompetitiveRequestTimeout);
      self->isWaitingForPlayers_ = false;
      DebugLogger.Log(
          ":SetCompetitiveInviteReady() : (Timeout) Updating invitation status to Canceled.");
      // The key stays until the own listener reads Canceled and resets.
      WriteStatus(
          key, Status::Canceled,
          {self,
           [] {
             DebugLogger.Log(
                 ":SendCompetitiveInvite() : (Timeout) Invitation status updated successfully.");
           }},
          {self, [onFailed] {
             DebugLogger.LogError(
                 ":SendCompetitiveInvite() : (Timeout) Encountered an error while updating "
                 "invitation status to Canceled.");
             onFailed();
           }});
    });
    onSuccess();
  };
  // Writes the whole record, with status Pending, at the place that was just emptied.
  const auto cleared = [=] {
    Db::SetRawJsonDataToLocation(
        HandshakeAt(key), invitation, {self, created},
        {self, [fail] {
           fail(
               ":SendCompetitiveInvite() : Encountered an error while creating new competitive "
               "object.");
         }});
  };
  const auto appended = [=](int) {
    // From here the key marks this handshake as under way, and Listen's callback acts on changes
    // only while it is set.
    self->senderPath_ = key;
    Db::SetValue(HandshakeAt(key), nullptr, {self, cleared},
                 {self, [fail] {
                    fail(
                        ":SendCompetitiveInvite() : Encountered an error while checking if "
                        "competitive object already exists.");
                  }});
  };
  const auto sendFailed = [fail] {
    fail(":SendCompetitiveInvite() : Encountered an error while sending invitation.");
  };
  const auto onState = [=](const FriendStates& friendState) {
    if (friendState.State != State::Online) {
      DebugLogger.Log(
          ":SendCompetitiveInvite() : Player is offline or already joined a game, Invoking "
          "onFailed..");
      // The empty text keeps this out of the error log: a friend who is not online is an ordinary
      // outcome.
      fail({});
      return;
    }
    Db::PushToArray(InboxOf(friendId), invitation, {self, appended}, {self, sendFailed});
  };
  PelmoraCloudMethods::GetPlayerState(friendId, {self, onState},
                                      {self, [sendFailed](const QString&) { sendFailed(); }});
}

// Called by the inviter when the room exists. It writes the room name and then the status, in two
// steps.
void GameInvites::SetCompetitiveInviteReady(const QString& roomId, VoidCallback onFailed) {
  Init();
  GameInvites* self = Instance();
  // A copy, so that the second write still goes to the same record if the handshake is reset in
  // between.
  const QString key = self->senderPath_;
  if (key.isEmpty() || roomId.isEmpty()) {
    DebugLogger.LogError(
        ":SetCompetitiveInviteReady() : (senderCompetitiveInvitePath or room name) is null or "
        "empty.");
    onFailed();
    return;
  }
  // The status must follow the name: the invitee reads the room name from the record as soon as it
  // sees ReadyToJoin, and in the other order could find it empty.
  const auto named = [=] {
    WriteStatus(key, Status::ReadyToJoin,
                {self,
                 [] {
                   DebugLogger.Log(
                       ":SetCompetitiveInviteReady() : Invitation status updated successfully.");
                 }},
                {self, [onFailed] {
                   DebugLogger.LogError(
                       ":SetCompetitiveInviteReady() : Encountered an error while updating "
                       "invitation status.");
                   onFailed();
                 }});
  };
  Db::SetValue(HandshakeAt(key) + "/RoomName", roomId, {self, named},
               {self, [onFailed] {
                  DebugLogger.LogError(
                      ":SetCompetitiveInviteReady() : Encountered an error while setting room "
                      "name.");
                  onFailed();
                }});
}

// Ends the inviter's side and removes what it left in the database: the invitation in the friend's
// inbox and the handshake record. The key is taken out first, so a second call stops at the empty
// check and writes nothing.
void GameInvites::ResetSender() {
  const QString key = std::exchange(senderPath_, {});
  isWaitingForPlayers_ = false;
  cancelTimer_.Stop();
  DatabaseListeners::Instance()->Unsubscribe(kSenderListener);
  if (key.isEmpty()) return;
  const QString own = OwnId();
  // The part after the "_" is the invitee: "A1_B2" gives "B2". This relies on ids that hold no "_"
  // themselves.
  const QString invitee = key.section('_', 1, 1);
  Db::RemoveArrayElement<Invitation>(
      InboxOf(invitee), [own](const Invitation& listed) { return listed.SenderId == own; }, {}, {});
  Db::SetValue(HandshakeAt(key), nullptr, {}, {});
  // The record is gone, so the removal planned for a lost connection is withdrawn; left in place,
  // it could strike a later handshake under the same key.
  HandshakeReference(key).CancelOnDisconnect();
}

// Reacts to the status that the handshake record now has, seen from the inviter. In the cases that
// end the handshake the reset comes before the event, so a handler may invite again at once.
void GameInvites::OnSenderChange(const Invitation& record) {
  // Once there is an answer the timeout must not run on, or it would write Canceled over an
  // accepted handshake.
  if (record.Status_ != Status::Pending) cancelTimer_.Stop();
  switch (record.Status_) {
    case Status::Accepted:
      // The invitee is told to wait, and the accepted event goes out only when that write has
      // succeeded; a failed write is reported as Faulted.
      WriteStatus(senderPath_, Status::Wait,
                  {this,
                   [] {
                     DebugLogger.Log(
                         ":OnCompetitiveInviteValueChanged : New state: Wait, Invoking "
                         "CompetitiveInviteAccepted().");
                     CompetitiveInviteAccepted.Raise();
                   }},
                  {this, [] {
                     DebugLogger.LogError(
                         ":OnCompetitiveInviteValueChanged : Failed to update state, Invoking "
                         "CompetitiveInviteRejected(Faulted).");
                     CompetitiveInviteRejected.Raise(FailCause::Faulted);
                   }});
      break;
    case Status::Rejected:
      ResetSender();
      CompetitiveInviteRejected.Raise(FailCause::Rejected);
      break;
    // The invitee has the room, so the records can go. No event is raised, as the inviter was told
    // of the acceptance earlier.
    case Status::Joined:
      ResetSender();
      break;
    case Status::Faulted:
      ResetSender();
      CompetitiveInviteRejected.Raise(FailCause::Faulted);
      break;
    case Status::Canceled:
      ResetSender();
      CompetitiveInviteRejected.Raise(FailCause::Canceled);
      break;
    // Pending, Wait and ReadyToJoin are written by this side itself and come back through the
    // listener, so they need no reaction.
    default:
      break;
  }
}

// The partner handshake, on the invitee's side.

void GameInvites::AcceptCompetitive(const Invitation& invitation, VoidCallback next,
                                    VoidCallback onFailed) {
  // Only one partner invitation can be accepted at a time, and receiverPath_ is the lock. It is
  // taken before the write, so a second acceptance is refused even while the first is on its way.
  Init();
  GameInvites* self = Instance();
  if (!self->receiverPath_.isEmpty()) {
    DebugLogger.Log(
        ":AcceptCompetitive() : (receiverCompetitiveInvitePath) is not null or empty!!.");
    onFailed();
    return;
  }
  // Checked before the key is built, so that the sender's id cannot lead the write to another
  // path.
  if (!invitation.HasSender()) {
    onFailed();
    return;
  }
  const QString key = invitation.SenderId + "_" + OwnId();
  self->receiverPath_ = key;
  const auto accepted = [=] {
    // Followed only after Accepted is stored, so an earlier status of the record is not acted on.
    self->Listen(key, /*asSender=*/false);
    PelmoraPlayer::UpdatePlayerState(State::WaitingForToGameStart, {});
    next();
  };
  // A failed answer takes the key back, so that the player may try again.
  const auto notAccepted = [=] {
    // The comparison leaves the path alone if it has come to hold another handshake's key by the
    // time this failure arrives.
    if (self->receiverPath_ == key) self->receiverPath_.clear();
    onFailed();
  };
  WriteStatus(key, Status::Accepted, {self, accepted}, {self, notAccepted});
}

// Writes Rejected and leaves the clearing up to the inviter, whose ResetSender removes the inbox
// entry and the record when it reads that status. An invitation without a sender has no record to
// answer, so `next` runs at once.
void GameInvites::RejectCompetitive(const Invitation& invitation, VoidCallback next) {
  GameInvites* self = Instance();
  if (!invitation.HasSender()) {
    next();
    return;
  }
  const QString key = invitation.SenderId + "_" + OwnId();
  const auto rejected = [=] {
    self->activeInvitationId_ = -1;
    // Rejecting an invitation that was accepted before also ends its listener; rejecting any other
    // leaves the accepted handshake running.
    if (self->receiverPath_ == key) self->EndReceiving();
    next();
  };
  // `next` runs after a failed write too, so the caller can go on either way, but the state kept
  // here then stays as it was.
  WriteStatus(key, Status::Rejected, {self, rejected}, next);
}

// Frees the invitee for another invitation. It touches no stored data, because the record belongs
// to the inviter.
void GameInvites::EndReceiving() {
  receiverPath_.clear();
  DatabaseListeners::Instance()->Unsubscribe(kReceiverListener);
}

// The invitee's half of the exchange: it reports Wait, answers ReadyToJoin with Joined, and gives
// up on Canceled, which the inviter writes at the timeout.
void GameInvites::OnReceiverChange(const Invitation& record) {
  switch (record.Status_) {
    case Status::Wait:
      WaitForGameToStart.Raise();
      break;
    case Status::ReadyToJoin: {
      // Copied out because the record is a reference that need not live until the write is
      // confirmed.
      const QString roomName = record.RoomName;
      WriteStatus(receiverPath_, Status::Joined,
                  {this,
                   [this, roomName] {
                     // The handshake is closed before the event, so the handler starts the game
                     // with no listener of it left.
                     EndReceiving();
                     ReadyToJoinGame.Raise(roomName);
                   }},
                  {this, [] { FailedToJoinCompetitive.Raise(FailCause::Faulted); }});
      break;
    }
    case Status::Canceled:
      EndReceiving();
      FailedToJoinCompetitive.Raise(FailCause::Canceled);
      break;
    // Accepted and Joined are this side's own writes coming back, and call for nothing.
    default:
      break;
  }
}

// Each side follows its handshake object: the one it opened, the one it accepted.

void GameInvites::Listen(const QString& key, bool asSender) {
  // One callback serves both sides, and asSender picks the handler. A record that cannot be read
  // is passed over, and the listener waits for the next change.
  const auto onChanged = [this, asSender](const std::optional<Json>& stored) {
    // A removed object says nothing.
    if (!stored || stored->is_null()) return;
    const std::optional<Invitation> record = FromJson<Invitation>(*stored);
    if (!record) return;
    DebugLogger.Log(
        QString(":OnCompetitiveInviteValueChanged : Received competitive invite change: new "
                "Status = %1.")
            .arg(NameOf(record->Status_)));
    // The path is checked as well, so a change that still arrives after the handshake was closed
    // does not raise its events again.
    if (asSender && !senderPath_.isEmpty()) {
      OnSenderChange(*record);
    } else if (!asSender && !receiverPath_.isEmpty()) {
      OnReceiverChange(*record);
    }
  };
  DatabaseListeners::Instance()->Hold(
      asSender ? kSenderListener : kReceiverListener,
      Db::Subscribe<Json>({HandshakeAt(key)}, {this, onChanged}, {}),
      DatabaseListeners::Lasts::WhileSignedIn);
}
