#pragma once

#include <optional>

#include "engine/instance.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/hold.h"
#include "social/game_invites/game_invites.h"

struct Tier;

// The receiving side of invitations, while the menu is up: it turns down at once what cannot be
// played, shows the rest, and on an acceptance takes the player into the inviter's room, waiting
// at most `AcceptedInviteWaitTimeout` for a partner's room to be named. The accepted partner
// invitation is part of the way in that the room session holds, and ends with it.
class GameInvitesHandler : public Component, public Instancer<GameInvitesHandler> {
  Q_OBJECT

 public:
  using Invitation = GameInvitation;

  static constexpr double AcceptedInviteWaitTimeout = 10;
  static inline const VlDebugLogger DebugLogger{"[GameInvitesHandler]:"};

  void InviteReceived(const Invitation& invitation);
  // The answers of the popups.
  void AcceptFriendly(const Invitation& invitation);
  void AcceptPartner(const Invitation& invitation);
  void DeclinePartner(const Invitation& invitation);

  // The tier of a partner invitation, as the player may play it; none when it is unknown, and
  // `registered` false when it belongs to an event that the player has not joined.
  static std::optional<Tier> PartnerTier(const Invitation& invitation, bool& registered);

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Answers no after a second, then calls `next`.
  void DelayedReject(const Invitation& invitation, VoidCallback next = {});
  void ShowPartner(const Invitation& invitation, double receivedAt, Hold turn);
  void ClosePartner(const QString& toastKey = {});
  Routine AcceptedInviteTimeoutWatchdog(Invitation invitation);
  void OnReadyToJoinGame(const QString& roomId);

  // The last accepted partner invitation whose room its inviter has named.
  qint32 named_ = -1;
  // The popup queue's turn, held by the partner popup from its showing until the answer.
  Hold turn_;
  Subscription ready_ = 0;
  Subscription friendly_ = 0;
  Subscription partner_ = 0;
};
