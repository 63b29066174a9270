#include "room/invites/game_invites_handler.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/events.h"
#include "base/catalogue/game_data.h"
#include "base/profile/profile_stats.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/game_version.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "game/seats/player_basic_info.h"
#include "room/colyseus_manager.h"
#include "room/invites/invite_popups.h"
#include "store/out_of_gold/out_of_gold_panel.h"

namespace {

using Type = GameInvitation::Type;
using Status = GameInvitation::Status;
using LobbyType = MatchStatics::LobbyType;
using GameType = MatchStatics::GameType;

constexpr double kVeilAlpha = 0.85;
constexpr double kRejectDelay = 1;
// A partner invitation shown later than this before its time is up is answered no instead.
constexpr double kDisplayMargin = 5;

const RoomSession& Session() { return ColyseusManager::Instance()->Session(); }

// A partner invitation of the player's own is open, or the player is on the way into a room
// with a partner, or in it: also while the way in follows an accepted invitation, whose partner
// it names.
bool PartnerSet() {
  const RoomSession& session = Session();
  return !GameInvites::CanInviteToCompetitive() ||
         (session.Live() && session.entry().WithPartner());
}

// The way in that the session holds follows `invitation`, whose room is not named yet.
bool Follows(const GameInvitation& invitation) {
  const GameInvitation* followed = Session().FollowedInvitation();
  return followed && followed->Id == invitation.Id;
}

std::shared_ptr<const PlayerBasicInfo> Sender(const GameInvitation& invitation) {
  return std::make_shared<PlayerBasicInfo>(invitation.SenderId, invitation.SenderName,
                                           invitation.AvatarUrl);
}

GameInvitePanel* PartnerPopup() { return LevelThreeParent::Get<GameInvitePanel>(); }
FriendlyInvitePop* FriendlyPopup() { return LevelThreeParent::Get<FriendlyInvitePop>(); }

void Toast(const QString& key) {
  if (FeedbackManager* feedback = FeedbackManager::Instance()) {
    feedback->ShowFaliure(Feedback::Fail, Translation::Get(key));
  }
}

// Whether the player may not yet play the mode that the invitation offers.
bool LockedOut(const GameInvitation& invitation) {
  if (!RemoteValues::EnableOnboarding || !Catalogue::Current) return false;
  const int level = PelmoraPlayer::Stats().Level();
  const FeatureUnlockLevels& unlock = Catalogue::Current->UnlockLevels;
  if (invitation.InvitationType == Type::Competitive) {
    return invitation.IsComplex && level < unlock.Complex;
  }
  return invitation.InvitationType == Type::QuickMode && level < unlock.QuickMode;
}

// An active event that holds the tier and that the player has not joined.
bool UnregisteredEventTier(const QString& tierId) {
  for (const auto& event : GameStatics::ActiveEvents) {
    if (!event || !event->IsActive()) continue;
    if (std::ranges::find(event->Tiers, tierId, &Tier::Id) != event->Tiers.end() &&
        !PelmoraPlayer::Stats().IsEventRegistered(event->EventId)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void GameInvitesHandler::OnEnable() {
  const auto received = [this](const Invitation& invitation) { InviteReceived(invitation); };
  friendly_ = GameInvites::FriendlyInviteReceived.Subscribe(this, received);
  partner_ = GameInvites::CompetitiveInviteReceived.Subscribe(this, received);
}

void GameInvitesHandler::OnDisable() {
  GameInvites::FriendlyInviteReceived.Unsubscribe(friendly_);
  GameInvites::CompetitiveInviteReceived.Unsubscribe(partner_);
}

std::optional<Tier> GameInvitesHandler::PartnerTier(const Invitation& invitation,
                                                    bool& registered) {
  registered = true;
  const bool competitive = invitation.InvitationType == Type::Competitive;
  std::optional<Tier> found;
  // A later event's tier replaces the catalogue's and an earlier event's; the pass is looked at
  // only for a competitive invitation that matched nothing else.
  for (const auto& match : ColyseusManager::InvitedTierMatches(invitation.TierId)) {
    if (match.pass && (!competitive || found)) continue;
    found = *match.tier;
    if (!match.event && !match.pass && competitive) return found;
    if (match.event) registered = PelmoraPlayer::Stats().IsEventRegistered(match.event->EventId);
  }
  return found;
}

void GameInvitesHandler::InviteReceived(const Invitation& invitation) {
  DebugLogger.Log("InviteReceived: Received Invitation: " + invitation.ToString());
  if ((invitation.InvitationType == Type::Competitive && invitation.Status_ != Status::Pending) ||
      PartnerSet()) {
    return;
  }
  const bool otherVersion = invitation.SenderOnlineVersion.isEmpty() ||
                            invitation.SenderOnlineVersion != VL_GameVersion::OnlineVersion;
  if (LockedOut(invitation) || otherVersion || UnregisteredEventTier(invitation.TierId) ||
      QueuingManager::Instance()->IsShowing()) {
    return DelayedReject(invitation);
  }
  if (invitation.IsPartner()) {
    if (PartnerPopup()->IsShowing()) return;
    const double receivedAt = Clock::RealTime();
    QueuingManager::Instance()->EnqueueHeld({this, [this, invitation, receivedAt](Hold turn) {
                                               ShowPartner(invitation, receivedAt, turn);
                                             }});
    return;
  }
  if (invitation.InvitationType != Type::Friendly) return;
  // The list entry goes at once; the popup keeps the invitation, which stays acceptable.
  DelayedReject(invitation);
  FriendlyPopup()->Show(invitation.SenderId, invitation.SenderName, invitation.AvatarUrl,
                        Bind([this, invitation] { AcceptFriendly(invitation); }));
}

void GameInvitesHandler::DelayedReject(const Invitation& invitation, VoidCallback next) {
  Start([invitation, next]() -> Routine {
    co_await RealSeconds(kRejectDelay);
    GameInvites::Reject(invitation, next);
  });
}

void GameInvitesHandler::ShowPartner(const Invitation& invitation, double receivedAt, Hold turn) {
  turn_ = turn;
  if (Clock::RealTime() > receivedAt + GameInvites::CompetitiveRequestTimeout - kDisplayMargin) {
    GenericPopUp::ShowLoading(kVeilAlpha);
    return DelayedReject(invitation, Bind([this] {
                           GenericPopUp::HideLoading();
                           turn_.Release();
                         }));
  }
  PartnerPopup()->Show(invitation, Bind([this, invitation] { AcceptPartner(invitation); }),
                       Bind([this, invitation] { DeclinePartner(invitation); }));
}

void GameInvitesHandler::ClosePartner(const QString& toastKey) {
  GenericPopUp::HideLoading();
  PartnerPopup()->Hide();
  turn_.Release();
  if (!toastKey.isEmpty()) Toast(toastKey);
}

void GameInvitesHandler::AcceptFriendly(const Invitation& invitation) {
  if (PartnerSet()) return;
  GenericPopUp::ShowLoading(kVeilAlpha);
  BackManager::UnwindAll();
  GameStatics::ResetValues();
  ColyseusManager::Instance()->Enter(RoomEntry::FriendsRoom(invitation.RoomName));
}

void GameInvitesHandler::AcceptPartner(const Invitation& invitation) {
  if (PartnerSet()) return ClosePartner();
  bool registered = true;
  const std::optional<Tier> tier = PartnerTier(invitation, registered);
  const bool competitive = invitation.InvitationType == Type::Competitive;
  // Each way out gives the queue's turn back exactly once.
  const auto rejectWith = [this, invitation](std::function<void()> then) {
    GenericPopUp::ShowLoading(kVeilAlpha);
    DelayedReject(invitation, Bind([this, then] {
                    ClosePartner();
                    then();
                  }));
  };
  if (!registered) return rejectWith([] { Toast("Not-Registered-Message"); });
  if (!tier) return rejectWith([] { Toast("General-Error-Occurred-Title"); });
  if (PelmoraPlayer::Stats().Coins < tier->Price) {
    return rejectWith([competitive] {
      if (competitive) {
        OutOfGoldPanel::Enqueue(Item::CurrencyTypes::Coin);
      } else {
        OutOfGoldPanel::Show(Item::CurrencyTypes::Coin);
      }
    });
  }
  PartnerPopup()->set_acceptInteractable(false);
  GenericPopUp::ShowLoading(kVeilAlpha);
  GameInvites::ReadyToJoinGame.Unsubscribe(ready_);
  ready_ = GameInvites::ReadyToJoinGame.Subscribe(
      this, [this](const QString& roomId) { OnReadyToJoinGame(roomId); });
  const auto accepted = [this, invitation, tier = *tier, competitive] {
    DebugLogger.Log("InviteReceived: (CompetitiveInvite) Accepted Competitive Invite");
    PelmoraPlayer::UpdatePlayerState(SocialNetwork::PlayerState::InCompetitiveRoom, {});
    BackManager::UnwindAll();
    Start(AcceptedInviteTimeoutWatchdog(invitation));
    GameStatics::ResetValues();
    PartnerPopup()->Hide();
    turn_.Release();
    DebugLogger.Log("EnterCompetitiveGameAfterInvite: (CompetitiveInvite) Trying to join lobby");
    RoomEntry entry = RoomEntry::Lobby(competitive ? GameType::Competitive : GameType::QuickMode,
                                       competitive ? LobbyType::Competitive : LobbyType::QuickMode);
    entry.tier = std::make_shared<Tier>(tier);
    entry.complex = invitation.IsComplex;
    entry.partner = Sender(invitation);
    entry.invitation = std::make_shared<Invitation>(invitation);
    ColyseusManager::Instance()->Enter(entry);
  };
  // The answer was refused, as when the inviter has gone and taken the handshake with them: the
  // invitation is over.
  const auto notAccepted = [this] {
    GameInvites::ReadyToJoinGame.Unsubscribe(ready_);
    ClosePartner("General-Error-Occurred-Title");
  };
  GameInvites::Accept(invitation, Bind(accepted), Bind(notAccepted));
}

void GameInvitesHandler::DeclinePartner(const Invitation& invitation) {
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The turn goes back first, as the popup closes.
  turn_.Release();
  GameInvites::Reject(invitation, Bind([this] { ClosePartner(); }));
}

// The wait ends with the way in that followed the invitation: a named room, a leave, a drop or a
// new way in. Only when it is still on does the watchdog give it up, as a lost connection.
Routine GameInvitesHandler::AcceptedInviteTimeoutWatchdog(Invitation invitation) {
  co_await RealSeconds(AcceptedInviteWaitTimeout);
  if (named_ == invitation.Id) co_return;
  const bool followed = Follows(invitation);
  // A way in that was given up before the room was named still owes the inviter an answer,
  // unless the same friend's next handshake is under way, which shares its record.
  const RoomSession& session = Session();
  if (!followed && session.Live() && session.entry().WithPartner() &&
      session.entry().partner->UserId == invitation.SenderId) {
    co_return;
  }
  DebugLogger.LogError(
      Format("{0}: Timed out waiting for ReadyToJoinGame after accepting invitation {1} - "
             "clearing as if rejected",
             "AcceptedInviteTimeoutWatchdog", invitation.Id));
  GameInvites::Reject(invitation, {});
  if (!followed) co_return;
  GameInvites::ReadyToJoinGame.Unsubscribe(ready_);
  turn_.Release();
  ColyseusManager* rooms = ColyseusManager::Instance();
  rooms->LeaveRoom();
  rooms->OnDisconnected();
}

// A room named after its way in was given up is not followed.
void GameInvitesHandler::OnReadyToJoinGame(const QString& roomId) {
  GameInvites::ReadyToJoinGame.Unsubscribe(ready_);
  const GameInvitation* followed = Session().FollowedInvitation();
  if (!followed) {
    DebugLogger.Log("OnReadyToJoinGame: no accepted invitation is followed, room " + roomId);
    return;
  }
  const Invitation invitation = *followed;
  named_ = invitation.Id;
  const bool competitive = invitation.InvitationType == Type::Competitive;
  RoomEntry entry = RoomEntry::Lobby(competitive ? GameType::Competitive : GameType::QuickMode,
                                     competitive ? LobbyType::Competitive : LobbyType::QuickMode);
  entry.tier = ColyseusManager::FindInvitedTier(invitation.TierId);
  if (!entry.tier) {
    ColyseusManager::DebugLogger.LogError("ColyseusManager: Could not find tier " +
                                          invitation.TierId +
                                          " for the accepted invite into room " + roomId);
  }
  entry.complex = invitation.IsComplex;
  entry.way = RoomEntry::Way::FriendsRoom;
  entry.room = roomId;
  entry.partner = Sender(invitation);
  ColyseusManager::Instance()->Enter(entry);
}
