/*
 * Stages the three plain result panels. Each `Show` calls the shared `Open` first, which resets
 * the common state and shows the panel, and then lays delayed fades over it. That order matters,
 * as `Open` kills the panel's tweens and would take new ones with it. For a player who took part,
 * the gains start counting as the second group begins to fade in, and the advert offer starts to
 * drain once the panel's last group is in.
 */
#include "match_ui/ending/panels/result_panel.h"

#include <cmath>

#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/clock.h"
#include "framework/popups/feedback_manager.h"
#include "framework/widgets/animation_curves.h"
#include "match_ui/ending/panels/small_profile.h"
#include "match_ui/ending/result_texts.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "menu/daily_gift/daily_gift_panel.h"

namespace {

constexpr double kCoinsBurstDelay = 1;
constexpr double kOfferSeconds = 10;
constexpr double kQuickFade = 0.3;
constexpr double kSlowFade = 0.5;
constexpr double kGroupGap = 0.3;

constexpr double kWinnerScale = 1.2;
constexpr double kWinnerRisesAt = 2.5;
constexpr double kFiguresComeAt = 2.75;
constexpr double kButtonsComeAt = 3;

constexpr double kGlowTurnPerFrame = 0.5;
constexpr double kGlowSmallest = 0.85;
constexpr double kGlowLargest = 1.05;
constexpr double kGlowBreath = 2;

Tween ComeFirst(Property<double> property, double seconds, double to = 1) {
  return Tween::To(property, to, seconds).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

Tween ComeLater(Property<double> property, double seconds, double delay) {
  return Tween::To(property, 1, seconds)
      .Delay(delay)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}

// A gain below 1 leaves the label blank; otherwise it stands at "000" until the count changes it.
void CountFromZero(CounterText* label, qint64 gain) {
  label->set_text(gain < 1 ? "" : "000");
  if (gain >= 1) FeedbackManager::UpdateCoins(gain, label);
}

}  // namespace

ResultPanel::ResultPanel() : Screen(Layer::Popup, false) {
  coins_ = Add<CounterText>();
  experience_ = Add<CounterText>();
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    // `emplace_back` returns the new entry, so the view's list and `seats_` hold the same profiles
    // in the same order.
    profiles_ << QVariant::fromValue(seats_.emplace_back(Add<SmallProfile>()));
  }
}

void ResultPanel::Open(VoidCallback watchAdCallback, VoidCallback continueCallback) {
  watchAdCallback_ = std::move(watchAdCallback);
  continueCallback_ = std::move(continueCallback);
  for (PlayerInfoUI* panel : InGameUIManager::Instance()->players()) {
    // The index is not checked: each screen seat must lie from 0 to `kSeats` - 1.
    seats_[panel->screenSeat()]->Set(*panel);
  }
  // Tweens of an earlier showing may still be waiting, and their callbacks would count or drain in
  // this one.
  Tween::KillAll(this);
  set_firstGroup(0);
  set_secondGroup(0);
  set_thirdGroup(0);
  set_adFill(1);
  set_offersAd(watchAdCallback_ && Ads::Instance()->IsRewardedAdAvailable() &&
               !RemoteValues::InterstitialRewardedEnabled);
  BringToFront();
  set_shown(true);
}

void ResultPanel::CountUp(qint64 gold, int exp) {
  CountFromZero(coins_, gold);
  CountFromZero(experience_, exp);
}

// When the bar has run empty the offer goes with it. Without an offer no drain is started.
void ResultPanel::DrainOffer() {
  if (!offersAd()) return;
  Tween::To(adFill_property(), 0, kOfferSeconds).Easing(Ease::Linear).OnComplete([this] {
    set_offersAd(false);
  });
}

void ResultPanel::WatchAd() {
  if (!offersAd()) return;
  Tween::Kill(adFill_property());
  // Cleared before the callback, so a second tap stops at the check above.
  set_offersAd(false);
  watchAdCallback_();
}

// The winner grows to 1.2 within 0.3 seconds, rises at 2.5, the figures come at 2.75 and the
// buttons at 3, so the offer drains from 3.3 on. The rise is still under way when the figures
// begin to fade in.
void GameEndWon::Show(VoidCallback watchAdCallback, VoidCallback continueCallback, int enemyKills,
                      int friendlyKills, qint64 gold, int exp) {
  Open(std::move(watchAdCallback), std::move(continueCallback));
  set_enemyKills(EnemyKillsText(enemyKills));
  set_friendlyKills(FriendlyKillsText(friendlyKills));
  set_winnerScale(0);
  set_winnerRise(0);
  ComeFirst(firstGroup_property(), kQuickFade);
  ComeFirst(winnerScale_property(), kQuickFade, kWinnerScale);
  ComeLater(winnerRise_property(), kQuickFade, kWinnerRisesAt);
  if (gold >= 1) CoinsBurst::Instance()->Show(kCoinsBurstDelay);
  // The gains are captured by value, since this runs long after `Show` has returned.
  ComeLater(secondGroup_property(), kQuickFade, kFiguresComeAt).OnStart([=, this] {
    CountUp(gold, exp);
  });
  ComeLater(thirdGroup_property(), kQuickFade, kButtonsComeAt).OnComplete([this] { DrainOffer(); });
}

// Adds half a degree a frame, wrapping at 360. The size follows a cosine over two seconds: 0.85 at
// 0, 1.05 at 1 and 0.85 again at 2. Time advances by a fixed frame length, not by the clock.
Routine GameEndWon::GlowRotation() {
  for (double time = 0;; time += Clock::kFrame) {
    set_glowAngle(std::fmod(glowAngle() + kGlowTurnPerFrame, 360));
    const double swing = (1 - std::cos(2 * M_PI * time / kGlowBreath)) / 2;
    set_glowScale(kGlowSmallest + (kGlowLargest - kGlowSmallest) * swing);
    co_await NextFrame();
  }
}

void GameEndLost::Show(VoidCallback watchAdCallback, VoidCallback continueCallback, int gold,
                       int exp) {
  Open(std::move(watchAdCallback), std::move(continueCallback));
  ComeFirst(firstGroup_property(), kSlowFade);
  // The last fade of this panel, so the drain hangs on it; the third group stays at the 0 that
  // `Open` gave it.
  ComeLater(secondGroup_property(), kSlowFade, kGroupGap)
      .OnStart([=, this] { CountUp(gold, exp); })
      .OnComplete([this] { DrainOffer(); });
}

void GameEndSpectating::Show(VoidCallback continueCallback) {
  // The empty callback rules out an advert offer.
  Open({}, std::move(continueCallback));
  ComeFirst(firstGroup_property(), kSlowFade);
  ComeLater(secondGroup_property(), kSlowFade, kGroupGap);
  // Starts at 0.6 seconds, while the second group, which runs from 0.3 to 0.8, is still fading in.
  ComeLater(thirdGroup_property(), kSlowFade, 2 * kGroupGap);
}
