/*
 * Two popups put an invitation to the player and hand the answer back through the callbacks given
 * to Show. The friendly card opens with a routine, slides away with a tween, and can leave a side
 * menu notice that carries the same accept callback. Its showing flag stays set until the slide
 * ends, and only then does the follow-up callback run, which lets a second invitation wait for the
 * first to leave. The partner panel takes a back lock and runs a countdown that ends in a decline.
 */
#include "room/invites/invite_popups.h"

#include "base/menu_links.h"
#include "engine/text.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "room/invites/game_invites_handler.h"
#include "social/game_invites/game_invites.h"

namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kWidenSeconds = 0.3;
constexpr double kAwaySeconds = 0.25;
constexpr double kWideCard = 350;
constexpr double kNarrowCard = 70;
// The partner popup leaves this much of the invitation's time for the answer to travel.
constexpr double kAnswerMargin = 3;

}  // namespace

// Trimming comes first because a leading space would make the first section empty: "  Omar Ali"
// gives "Omar". An empty name stays empty.
QString FriendlyInvitePop::FirstName(const QString& name) {
  return name.trimmed().section(' ', 0, 0);
}

QString FriendlyInvitePop::Line(const QString& firstName) {
  return IsolateName(firstName) + " " +
         Language::Pick("invite you to a match!", "يدعوك لمباراة ودية!");
}

void FriendlyInvitePop::Show(const QString& userId, const QString& name, const QString& avatarUrl,
                             VoidCallback accept) {
  if (isShowing_) {
    // The one on screen goes to the side menu first, with its own way in.
    HideToSideBar(accept_, Bind([this, userId, name, avatarUrl, accept] {
                    Show(userId, name, avatarUrl, accept);
                  }));
    return;
  }
  isShowing_ = true;
  set_playerName(FirstName(name));
  set_inviteMessage(Line(playerName()));
  set_userId(userId);
  set_avatarUrl(avatarUrl);
  accept_ = accept;
  BringToFront();
  StopRoutines();
  Start(Open());
}

// Takes about a second: 0.2 s of fade and drop, 0.1 s of rest, 0.3 s of widening from 70 to 350,
// 0.2 s of rest, then 0.2 s for the buttons. The values are reset first because the card is
// reused, and its last Hide left it at away 1.
Routine FriendlyInvitePop::Open() {
  set_away(0);
  set_cardWidth(kNarrowCard);
  set_alpha(0);
  set_drop(0);
  set_buttonsScale(0);
  set_shown(true);
  Tween::To(alpha_property(), 1, kFadeSeconds).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  Tween::To(drop_property(), 1, kFadeSeconds).Easing(Ease::OutBounce);
  co_await RealSeconds(kFadeSeconds + 0.1);
  co_await Tween::To(cardWidth_property(), kWideCard, kWidenSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  co_await RealSeconds(0.2);
  Tween::To(buttonsScale_property(), 1, kFadeSeconds).Easing(Ease::OutBounce);
}

void FriendlyInvitePop::Accept() {
  if (!isShowing_) return;
  // Copied before hiding, so the call below does not depend on the member. It runs at once, while
  // the card is still sliding away.
  const VoidCallback accept = accept_;
  Hide();
  accept();
}

void FriendlyInvitePop::Later() {
  if (isShowing_) HideToSideBar(accept_);
}

void FriendlyInvitePop::HideToSideBar(VoidCallback accept, VoidCallback callback) {
  // Taken by value now, since the next Show overwrites the player name, and the notice may be
  // opened long after that.
  const QString line = Line(playerName());
  {
    // The popup and the notice are bound to the owner of the accept callback, not to this card,
    // which may be showing another inviter by then.
    const auto open = [line, accept] {
      GenericPopUp::SimpleMessagePopUp()
          .SetTitle({})
          .SetMessage(line)
          .SetType(ButtonType::TwoButtons)
          .OnSubmit(Translation::Get("Invite-Join"), {accept.owner(),
                                                      [accept] {
                                                        MenuLinks::SlideSideMenuOut();
                                                        accept();
                                                      }})
          .OnCancel(Translation::Get("Close"))
          .Show();
    };
    // One row for each inviter, however often they invite.
    MenuLinks::AddNotice(line, MenuLinks::NoticeType::FriendlyInvite, {accept.owner(), open},
                         "invite:" + userId());
  }
  Hide(callback);
}

void FriendlyInvitePop::Hide(VoidCallback callback) {
  moving_.Kill();
  moving_ = Tween::To(away_property(), 1, kAwaySeconds)
                .Easing(PelmorAnimationCurves::ACCELERATE_EASE)
                .OnComplete([this, callback] {
                  // The flag must be cleared before the callback runs: that callback may be a
                  // repeated Show, which would otherwise find the card still showing and push it
                  // aside again.
                  isShowing_ = false;
                  set_shown(false);
                  callback();
                });
}

QString GameInvitePanel::GameTypeText(const GameInvitation& invitation) {
  if (invitation.InvitationType == GameInvitation::Type::Competitive) {
    return invitation.IsComplex ? Language::Pick("Complex", "كومبليكس")
                                : Language::Pick("Basic", "عادي");
  }
  return Language::Pick("Quick Mode (Basic)", "لعبة سريعه(عادي)");
}

void GameInvitePanel::Show(const GameInvitation& invitation, VoidCallback accept,
                           VoidCallback decline) {
  accept_ = accept;
  decline_ = decline;
  // Kept in a member because the lock has to outlast this call; Hide releases it.
  lock_ = BackManager::Lock(objectName());
  LevelThreePanel::Show();
  set_acceptInteractable(true);
  set_gameType(GameTypeText(invitation));
  set_complex(invitation.IsComplex);
  set_profileName(invitation.SenderName);
  set_userId(invitation.SenderId);
  set_avatarUrl(invitation.AvatarUrl);
  bool registered = true;
  if (const auto tier = GameInvitesHandler::PartnerTier(invitation, registered)) {
    betOption_->SetTierInfo(*tier);
  }
  // A countdown from an earlier showing must not decline this invitation. The new one is three
  // seconds shorter than the request's time-out and never negative: a time-out of 30 would give 27
  // seconds, one of 2 gives 0. Linear easing keeps the timer in step with the time really left.
  countdown_.Kill();
  set_timer(1);
  countdown_ = Tween::To(timer_property(), 0,
                         std::max(0.0, GameInvites::CompetitiveRequestTimeout - kAnswerMargin))
                   .Easing(Ease::Linear)
                   .OnComplete([this] { Decline(); });
}

void GameInvitePanel::Hide() {
  countdown_.Kill();
  lock_.Release();
  LevelThreePanel::Hide({}, /*forceHide=*/true);
}

void GameInvitePanel::Accept() {
  // Neither answer closes the panel itself; that is left to the callbacks passed to Show.
  if (acceptInteractable()) accept_();
}

void GameInvitePanel::Decline() { decline_(); }
