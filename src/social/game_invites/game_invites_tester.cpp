/*
 * Turns the buttons of a hand-driven panel into calls on GameInvites and the events that come back
 * into log lines and button visibility. OnCreate makes the subscriptions, so the panel reacts to
 * both sides of a handshake. An arriving partner invitation is stored in activeInvitation_, which
 * Accept and Reject answer and which stops Send. An acceptance from the other side brings up the
 * room name field that SetReady reads.
 */
#include "social/game_invites/game_invites_tester.h"

#include "social/game_invites/game_invites.h"

GameInvitesTester::GameInvitesTester()
    : userIdInput_(new InputField(this)), roomNameInput_(new InputField(this)) {}

void GameInvitesTester::OnCreate() {
  userIdInput_->set_text(TestAccountUserId);
  GameInvites::CompetitiveInviteReceived.Subscribe(this, [this](const GameInvitation& invite) {
    Log("Received a new competitive invite, sender: " + invite.SenderId +
        ", tier:" + invite.TierId);
    // Kept as a copy, since the buttons are pressed long after the event's reference is gone.
    activeInvitation_ = invite;
    set_sendVisible(false);
    set_rejectVisible(true);
    set_acceptVisible(true);
  });
  GameInvites::ReadyToJoinGame.Subscribe(this, [this](const QString& room) {
    Log("Ready To Join .. roomName = " + room);
    set_rejectVisible(false);
    set_acceptVisible(false);
  });
  GameInvites::CompetitiveInviteAccepted.Subscribe(this, [this] {
    Log("CompetitiveInviteAccepted");
    // The inviter's next step is to publish a room, so the room controls replace those for
    // sending.
    set_roomNameVisible(true);
    set_setReadyVisible(true);
    set_sendVisible(false);
    set_userIdVisible(false);
  });
  GameInvites::CompetitiveInviteRejected.Subscribe(this, [this](GameInvitation::FailCause cause) {
    Log(QString("CompetitiveInviteRejected, cause: %1").arg(NameOf(cause)));
    set_setReadyVisible(false);
  });
  GameInvites::FailedToJoinCompetitive.Subscribe(this, [this](GameInvitation::FailCause cause) {
    Log(QString("FailedToJoinCompetitive, cause: %1").arg(NameOf(cause)));
    set_setReadyVisible(false);
  });
}

// The space after the line break indents the next entry, not this one; Accept and Reject pass
// false, so what follows them starts at the margin.
void GameInvitesTester::Log(const QString& entry, bool spaced) {
  set_logText(logText() + entry + (spaced ? "\n " : "\n"));
}

void GameInvitesTester::Send() {
  if (activeInvitation_) return;
  const QString friendId = userIdInput_->text();
  Log("Sending a competitive invite to " + friendId);
  GameInvites::SendCompetitiveInvite(friendId, kTestTier, /*isComplex=*/true,
                                     Bind([this] { Log("Invitation sent successfully.."); }),
                                     Bind([this] { Log("Failed to send invitation!!"); }));
}

void GameInvitesTester::Accept() {
  Log("Accept() ", false);
  // Without a received invitation there is nothing to dereference, so the press leaves just its
  // log line.
  if (!activeInvitation_) return;
  GameInvites::Accept(*activeInvitation_, Bind([this] { Log("Invitation sent successfully.."); }),
                      Bind([this] { Log("Failed to send invitation!!"); }));
}

void GameInvitesTester::Reject() {
  Log("Reject() ", false);
  if (!activeInvitation_) return;
  GameInvites::Reject(*activeInvitation_, Bind([this] { Log("Invitation sent successfully.."); }));
}

void GameInvitesTester::SetReady() {
  GameInvites::SetCompetitiveInviteReady(roomNameInput_->text(),
                                         Bind([this] { Log("Failed to set room ready.."); }));
}
