#pragma once

#include <vector>

#include "base/social/social_network.h"
#include "engine/callback.h"
#include "engine/instance.h"
#include "engine/routine.h"
#include "framework/library/vl_debug_logger.h"
#include "social/game_invites/game_invitation.h"

// Invitations to play between friends, over the database: each player's incoming list
// ("Game-Invites/<uid>/In") and, for a partner invitation, one handshake object per pair
// ("Game-Invites/Competitive/<inviter>_<invitee>") on which the invitee accepts, the inviter
// publishes the pair's room, and the invitee takes it. It reports what arrives and how a
// handshake ends through its events; what to do about an invitation is the receiver's to decide.
// Its "Competitive" names (the events, the time-out, the handshake's node) stand for a partner
// invitation of either kind, to a competitive or to a quick match.
class GameInvites : public Component, public SingletonPersistant<GameInvites> {
  Q_OBJECT

 public:
  using Invitation = GameInvitation;
  using FailCause = GameInvitation::FailCause;
  using CheckPlayerStateResult = Callback<SocialNetwork::PlayerState>;

  static inline Event<const Invitation&> FriendlyInviteReceived;
  static inline Event<const Invitation&> CompetitiveInviteReceived;  // A partner invitation.
  // The inviter's side: the invitee accepted and was told to wait; or the handshake ended.
  static inline Event<> CompetitiveInviteAccepted;
  static inline Event<FailCause> CompetitiveInviteRejected;
  // The invitee's side: the inviter is making the room; its id arrived; or the handshake ended.
  static inline Event<> WaitForGameToStart;
  static inline Event<const QString&> ReadyToJoinGame;
  static inline Event<FailCause> FailedToJoinCompetitive;

  static inline const VlDebugLogger DebugLogger{"[GameInvites]:"};

  // How long a partner invitation waits for its answer, and a friendly one stays in the list.
  static inline double CompetitiveRequestTimeout = 20;
  // A partner invitation that arrives outside the menu is turned down after this long.
  static constexpr double kAwayRejectDelay = 1;

  // Starts following the own incoming list, once.
  static void Init();

  // The invitations of the incoming list as last read, whole.
  static const std::vector<Invitation>& Invites() { return Instance()->invites_; }

  static void SendFriendlyInvite(const QString& friendId, const QString& roomId,
                                 VoidCallback onSuccess, CheckPlayerStateResult onFailed);
  static void AcceptFriendlyInvite(const Invitation& invitation, VoidCallback next,
                                   VoidCallback onFailed);
  static void RejectFriendlyInvite(const Invitation& invitation, VoidCallback next);
  // Every friendly invitation of the list but the one accepted last.
  static void RejectAll();

  // Whether a partner may be invited now, to either kind of match: no handshake is under way.
  static bool CanInviteToCompetitive();
  static void SendCompetitiveInvite(const QString& friendId, const QString& tierId, bool isComplex,
                                    VoidCallback onSuccess, VoidCallback onFailed);
  static void SendQuickModeInvite(const QString& friendId, const QString& tierId, bool isComplex,
                                  VoidCallback onSuccess, VoidCallback onFailed);
  // The inviter, once master of the pair's room, tells the invitee its id.
  static void SetCompetitiveInviteReady(const QString& roomId, VoidCallback onFailed);
  // The invitee's answer to a partner invitation, of either kind.
  static void AcceptCompetitive(const Invitation& invitation, VoidCallback next,
                                VoidCallback onFailed);
  static void RejectCompetitive(const Invitation& invitation, VoidCallback next);

  // By the invitation's type.
  static void Accept(const Invitation& invitation, VoidCallback next, VoidCallback onFailed);
  static void Reject(const Invitation& invitation, VoidCallback next);

  // The handshake keys, own id first as inviter, last as invitee; empty when there is none.
  static QString SenderPath() { return Instance()->senderPath_; }
  static QString ReceiverPath() { return Instance()->receiverPath_; }

  static QString InboxOf(const QString& uid) { return "Game-Invites/" + uid + "/In"; }
  static QString HandshakeAt(const QString& key) { return "Game-Invites/Competitive/" + key; }

 private:
  void OnCreate() override;

  static QString OwnId();
  static void SendPartnerInvite(Invitation::Type type, const QString& friendId,
                                const QString& tierId, bool isComplex, VoidCallback onSuccess,
                                VoidCallback onFailed);
  void OnInvitesListChange(const std::vector<Invitation>& list);
  void Listen(const QString& key, bool asSender);
  void OnSenderChange(const Invitation& record);
  void OnReceiverChange(const Invitation& record);
  void ResetSender();
  // The invitee's way out of a handshake: its key gone, the object no longer followed.
  void EndReceiving();

  bool initialized_ = false;
  bool isWaitingForPlayers_ = false;
  QString senderPath_;
  QString receiverPath_;
  RoutineHandle cancelTimer_;
  qint32 activeInvitationId_ = -1;
  std::vector<Invitation> invites_;
};
