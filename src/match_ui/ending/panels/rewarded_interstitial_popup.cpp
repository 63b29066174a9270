/*
 * Runs a short countdown to an advert, or to the skip callback if the player taps first. One
 * showing calls at most one of the two, because skipping stops the routine and a finished
 * countdown has already hidden the popup.
 */
#include "match_ui/ending/panels/rewarded_interstitial_popup.h"

#include "engine/text.h"
#include "engine/tween.h"
#include "framework/text/translation.h"

namespace {
constexpr int kCountdownSeconds = 3;
constexpr double kPopSeconds = 0.25;
constexpr double kStartScale = 0.75, kShownScale = 1.15;
}  // namespace

void RewardedInterstitialPopup::Show(bool won, VoidCallback watchAdCallback,
                                     VoidCallback skipCallback) {
  // A countdown left from an earlier showing would otherwise run on to its own callback.
  StopRoutines();
  skipCallback_ = std::move(skipCallback);
  set_won(won);
  set_holderScale(kStartScale);
  set_alpha(0);
  set_shown(true);
  Tween::To(holderScale_property(), kShownScale, kPopSeconds).Easing(Ease::OutBounce);
  Tween::To(alpha_property(), 1, kPopSeconds);
  Start(CountDown(std::move(watchAdCallback)));
}

Routine RewardedInterstitialPopup::CountDown(VoidCallback watchAdCallback) {
  // Shows 3, 2 and 1 for a second each.
  for (int left = kCountdownSeconds; left > 0; --left) {
    set_countdown(Format("{0} {1}...", Translation::Get("Video-Starts-In"), left));
    co_await Seconds(1);
  }
  // Hidden before the callback, so a late `Skip` returns at its check.
  set_shown(false);
  watchAdCallback();
}

void RewardedInterstitialPopup::Hide() {
  StopRoutines();
  set_shown(false);
}

void RewardedInterstitialPopup::Skip() {
  if (!shown()) return;
  Hide();
  skipCallback_();
}
