#include "match_ui/popups/next_turn.h"

#include "engine/tween.h"
#include "framework/text/language.h"
#include "game/match_room.h"
#include "match_ui/animation/match_notices.h"
#include "match_ui/hud/player_info_ui.h"

namespace {
constexpr double kBannerSeconds = 1;
// The three bands grow, and later shrink, one after another: the last starts 0.2 s late and takes
// 0.25 s.
constexpr double kBandsSeconds = 0.45;
constexpr double kCalmShare = 0.75;
}  // namespace

NextTurn::NextTurn() {
  words_ = Add<SpineAnimationHandler>(MatchNotices::kRig, MatchNotices::kClips);
}

void NextTurn::Show() {
  TimerShutdown();
  Start(Announce());
}

Routine NextTurn::Announce() {
  set_blocksTouches(true);
  set_bandsOut(true);
  words_->SetAnimationReferenceAsset(Language::Pick(MatchNotices::YourTurnAnimationAssets));
  words_->PlaySpineAnimation(/*loop=*/false);
  co_await Seconds(kBandsSeconds);
  // In a room the turn's timer stands full under the banner once the bands are out.
  if (MatchRoom::IsInRoom()) {
    set_timerFill(1);
    set_timing(true);
  }
  co_await Seconds(kBannerSeconds - kBandsSeconds);
  Hide();
  if (MatchRoom::IsInRoom()) {
    co_await ToTimer(PlayerInfoUI::TURN_TIME);
  } else {
    co_await Seconds(kBandsSeconds);
  }
  TimerShutdown();
}

Routine NextTurn::ToTimer(double seconds) {
  set_blocksTouches(false);
  set_timing(true);
  set_timerFill(1);
  const Tween draining = Tween::To(timerFill_property(), 0, seconds).Easing(Ease::Linear);
  co_await Seconds(seconds * kCalmShare);
  set_blinking(true);
  co_await draining;
}

void NextTurn::Hide() {
  words_->ClearAnimation();
  set_bandsOut(false);
}

void NextTurn::TimerShutdown() {
  StopRoutines();
  Tween::KillAll(this);
  Hide();
  set_blocksTouches(false);
  set_timing(false);
  set_blinking(false);
}
