// The lobby's invitation of a friend to play as partner: the online friends of the second step,
// the wait for the answer in a third, and the pair's room once the friend accepts. The competitive
// lobby and the quick one share it, and their partner invitations travel under the invitation
// service's "Competitive" names alike.

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "game/match_statics.h"
#include "room/colyseus_wrapper.h"
#include "room/lobby/online_friends.h"
#include "room/lobby/tier_lobby.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "social/friend_list/friend_list_section.h"
#include "social/game_invites/game_invites.h"
#include "social/mini_profile/mini_profile.h"

namespace {

const VlDebugLogger DebugLogger("[CompetitiveLobby]:");

constexpr double kVeilAlpha = 0.85;
constexpr double kMoveSeconds = 0.25;

using LobbyType = MatchStatics::LobbyType;

void FailureBanner() {
  if (FeedbackManager* feedback = FeedbackManager::Instance()) {
    feedback->ShowFaliure(Feedback::Fail, Translation::Get("Invitation-Sent-Failure"));
  }
}

}  // namespace

void TierLobby::PopulateOnlineFriends() {
  set_friendsLoading(true);
  FriendListSection::RefreshFriendListOnline(Bind([this] {
    set_friendsLoading(false);
    set_friends(OnlineFriendRows());
  }));
}

void TierLobby::SetRowInteractable(int row, bool interactable) {
  set_friends(WithRowInteractable(friends(), row, interactable));
}

// Checks the choice, then the friend's coins and level, and only then sends. Success opens the
// third step and waits for the answer; failure gives the row back. The coins and level are those
// of the row, so they are as old as the last refresh of the list.
void TierLobby::InviteFriend(int row) {
  const QVariantList rows = friends();
  // The tier is dereferenced below, so nothing may go on without one.
  if (row < 0 || row >= rows.size() || !chosen_.tier || !ColyseusWrapper::IsReady()) return;
  const QVariantMap entry = rows[row].toMap();
  const bool quick = chosen_.lobby == LobbyType::QuickMode;
  // Lobbies of other kinds send nothing. A VIP choice passes and goes out as a competitive
  // invitation.
  if (!quick && chosen_.lobby != LobbyType::Competitive && chosen_.lobby != LobbyType::VIP) return;
  const QString userId = entry["userId"].toString();
  const QString name = entry["name"].toString();
  const QString avatarUrl = entry["avatarUrl"].toString();
  const Tier& tier = *chosen_.tier;
  const int level = entry["level"].toInt();
  // The friend must be able to pay the fee too: at a price of 500, a friend with 500 coins passes
  // and one with 499 leads to the offer of a gift.
  if (entry["coins"].toLongLong() < tier.Price) {
    GenericPopUp::SimpleMessagePopUp()
        .SetTitle({})
        .SetMessage(Translation::Get("Friend-Out-Of-Gold"))
        .SetType(ButtonType::TwoButtons)
        .OnSubmit(Translation::Get("Send-Gift"), Bind([userId] {
                    if (MiniProfile* card = LevelThreeParent::Get<MiniProfile>()) {
                      card->ShowGiftsOnly(userId);
                    }
                  }))
        .OnCancel(Translation::Get("Cancel"))
        .Show();
    return;
  }
  const FeatureUnlockLevels& unlock = Catalogue::Current->UnlockLevels;
  // With onboarding switched off no level is checked. Otherwise the friend needs the tier's level
  // and the mode's: at level 5, with the tier open from 3 and Complex from 6, a basic competitive
  // match can be offered and a complex one cannot.
  const bool unlocked =
      !RemoteValues::EnableOnboarding ||
      (level >= tier.UnlockLevel &&
       (quick ? level >= unlock.QuickMode : !chosen_.complex || level >= unlock.Complex));
  if (!unlocked) {
    GenericPopUp::Notice(Translation::Get("Invitation-Sent-Failure"),
                         Translation::Get("Friend-Level-Too-Low-Message"))
        .OnSubmit(Translation::Get("Okay"))
        .Show();
    return;
  }
  DebugLogger.Log("SetInviteElementPlayer Inviting Friend userId=" + userId);
  SetRowInteractable(row, false);
  GenericPopUp::ShowLoading(kVeilAlpha);
  // Copied out of the choice, which the player may change before the service replies; the log
  // below must name what was really sent.
  const QString tierId = tier.Id;
  const bool complex = chosen_.complex;
  const auto sent = [=, this] {
    DebugLogger.Log(Format("{0} Invite Successful userId={1} with TierId={2} and ComplexMode={3}",
                           "SetInviteElementPlayer", userId, tierId, complex));
    GenericPopUp::HideLoading();
    // Listening starts before the third step is shown, so that step never waits without a
    // subscription.
    ListenToAnswer();
    set_partnerId(userId);
    set_partnerName(name);
    set_partnerAvatarUrl(avatarUrl);
    set_ownAvatarUrl(PelmoraPlayer::MiniProfile().AvatarUrl);
    // An earlier wait that still ran would reach its own end and take down the step that is about
    // to open.
    thirdStep_.Stop();
    thirdStep_ = Start(ShowThird());
    OnlineManager::LogEvent("invited_friend_for_game");
  };
  const auto notSent = [this, row] {
    GenericPopUp::HideLoading();
    FailureBanner();
    SetRowInteractable(row, true);
  };
  if (quick) {
    GameInvites::SendQuickModeInvite(userId, tierId, complex, Bind(sent), Bind(notSent));
  } else {
    GameInvites::SendCompetitiveInvite(userId, tierId, complex, Bind(sent), Bind(notSent));
  }
}

void TierLobby::ListenToAnswer() {
  // Dropping the old pair first keeps one subscription to each signal, however many invitations
  // are sent; with two, an acceptance would enter the game twice.
  StopListening();
  accepted_ =
      GameInvites::CompetitiveInviteAccepted.Subscribe(this, [this] { OnInviteAccepted(); });
  rejected_ = GameInvites::CompetitiveInviteRejected.Subscribe(
      this, [this](GameInvitation::FailCause) { OnInviteRejected(); });
}

void TierLobby::StopListening() {
  GameInvites::CompetitiveInviteAccepted.Unsubscribe(accepted_);
  GameInvites::CompetitiveInviteRejected.Unsubscribe(rejected_);
  // Zeroing makes a repeated call harmless to later subscriptions, as the old handles are not used
  // again.
  accepted_ = rejected_ = 0;
}

// Slides the third step in and then waits for an answer by doing nothing: both answer handlers
// stop this routine. If it gets to its end, nobody answered. With a time-out of 10, the count runs
// from 0 to 10, which is eleven waits of a second after the slide.
Routine TierLobby::ShowThird() {
  set_timer(1);
  const double timeout = GameInvites::CompetitiveRequestTimeout;
  Tween::To(timer_property(), 0, timeout).Easing(QEasingCurve::Linear);
  thirdLock_ = BackManager::Lock(objectName());
  // Input is blocked for the quarter of a second that the step is moving.
  set_blocked(true);
  co_await Tween::To(third_property(), 1, kMoveSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  set_blocked(false);
  // A second longer than the service's own time-out, which normally ends the wait first.
  for (int count = 0; count <= timeout; ++count) co_await RealSeconds(1);
  // Unsubscribing comes before the step is hidden, or an answer arriving during the refresh would
  // still be acted on.
  StopListening();
  HideThird();
}

// Shared by the rejection and the time-out. The step stays up under the veil until the friends are
// refreshed, and the back lock is released only when the slide back has ended, so that the lock
// covers the whole time the step is visible.
void TierLobby::HideThird() {
  GenericPopUp::ShowLoading(kVeilAlpha);
  FriendListSection::RefreshFriendListOnline(Bind([this] {
    GenericPopUp::HideLoading();
    // The friends as they are now, each to be invited again.
    set_friends(OnlineFriendRows());
    // After a rejection the timer may still be running towards 0.
    Tween::Kill(timer_property());
    Start([this]() -> Routine {
      co_await Tween::To(third_property(), 0, kMoveSeconds)
          .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
      thirdLock_.Release();
    });
  }));
}

// Drops the third step at once, with no refresh or slide, since the waiting panel takes over. The
// wait is stopped first, or its end would later call HideThird over the game being entered.
void TierLobby::OnInviteAccepted() {
  DebugLogger.Log("OnGameInvitesOnCompetitiveInviteAccepted");
  thirdStep_.Stop();
  StopListening();
  Tween::Kill(timer_property());
  set_third(0);
  thirdLock_.Release();
  // Checked only after the clean-up, so the step, the subscriptions and the lock are let go even
  // when there is no game to enter.
  if (!chosen_.tier || partnerId().isEmpty()) return;
  LevelThreeParent::Get<WaitingForPlayersPanel>()->Show(*chosen_.tier, partnerId(),
                                                        partnerAvatarUrl());
  EnterCompetitiveGameAfterInvite();
}

// Ends the wait early, along the same way as the time-out. The cause of the refusal is dropped at
// the subscription, so each cause looks alike here.
void TierLobby::OnInviteRejected() {
  DebugLogger.Log("OnGameInvitesOnCompetitiveInviteRejected");
  thirdStep_.Stop();
  StopListening();
  HideThird();
}
