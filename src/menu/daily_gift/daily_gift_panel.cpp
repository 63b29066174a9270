/*
 * Offers the daily gift once it is due, plays the box's animations and claims the coins.
 * QueueIfDue puts the panel in the start-up queue; OnEnable then either counts down or plays
 * ReadyAnimation, which enables Claim. A successful claim runs ClaimAnimation, CoinFlight and
 * Close one after another, and the back button can jump to Close. The tweens kept in looks_ are
 * killed when the panel is disabled. CoinsBurst is a separate screen that plays a particle burst.
 */
#include "menu/daily_gift/daily_gift_panel.h"

#include "account/player/pelmora_player.h"
#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "framework/library/extensions.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "menu/locks/features.h"
#include "menu/pacing/showing_manager.h"

namespace {

constexpr double kSlide = 0.15;
// The day of the last menu that offered the gift by itself.
constexpr auto kOfferedDayKey = "DailyGiftOfferedDay";

Curve Accelerate() { return &PelmorAnimationCurves::ACCELERATE_EASE; }
Curve EaseIn() { return &PelmorAnimationCurves::STANDARD_EASE_IN; }

double Between(double low, double high) { return Random::Shared().Range(low, high); }

}  // namespace

DailyGiftPanel::DailyGiftPanel()
    : giftAmount_(Add<CounterText>()),
      stripes_(new ObjectList(this)),
      smallCoins_(new ObjectList(this)) {}

JDateTime DailyGiftPanel::ClaimTime() {
  // A full 24 hours from the last claim, not the next calendar day: a claim at 18:00 makes the
  // next one due at 18:00 tomorrow.
  return JDateTime(PelmoraPlayer::Stats().LastDailyGift.value + kDayMs);
}

bool DailyGiftPanel::IsReadyToClaim() {
  return ClaimTime().value <= JDateTime::NowTimestamp().value;
}

void DailyGiftPanel::QueueIfDue() {
  const QString today = JDateTime::NowTimestamp().ToLocal().date().toString(Qt::ISODate);
  // This return and the next come before any day is stored, so on a device whose gift is still
  // locked the waiting day starts after the unlock.
  if (IsLockedUntil(MenuCatalogue()->UnlockLevels.YourGift)) return;
  const ShowingManager* pacing = ShowingManager::Instance();
  if (pacing && !pacing->CanShowPerSession(kPopupId)) return;
  // The first day on a device has the onboarding and the login gift to show; the box waits for
  // the player's return.
  const QString offered = StoredSettings::GetString(kOfferedDayKey);
  if (offered.isEmpty()) return StoredSettings::SetString(kOfferedDayKey, today);
  // A gift that is not ready leaves the stored day alone, so a later menu on the same day can
  // still offer it.
  if (offered == today || !IsReadyToClaim()) return;
  StoredSettings::SetString(kOfferedDayKey, today);
  QueuingManager::Instance()->EnqueueHeld({QueuingManager::Instance(), [](Hold turn) {
                                             auto* panel = LevelTwoParent::Get<DailyGiftPanel>();
                                             if (!panel) return;
                                             // However the panel closes, the queue moves on.
                                             panel->Show({panel, [turn] { turn.Release(); }});
                                           }});
}

// The remainder shrinks by a share that grows 0.01 a frame, from 0, until 10 or less is left. An
// amount of 20 takes 13 steps: after 12 about 10.06 remains, after 13 about 8.86.
int DailyGiftPanel::CountSteps(qint64 amount) {
  int steps = 0;
  double sum = 0;
  double t = 0;
  while (amount - 10 > sum) {
    ++steps;
    sum += std::clamp(t, 0.0, 1.0) * (amount - sum);
    t += 0.01;
  }
  return steps;
}

void DailyGiftPanel::OnCreate() {
  for (int i = 0; i < kStripes; ++i) {
    auto* stripe = Add<GiftSprite>();
    stripe->set_rotation(i * 360.0 / kStripes);
    stripes_->Append(stripe);
  }
  for (int i = 0; i < kCoins; ++i) {
    auto* coin = Add<GiftSprite>();
    coin->set_size(Between(25, 45));
    coin->set_rotation(Between(-10, 10));
    smallCoins_->Append(coin);
  }
}

void DailyGiftPanel::OnEnable() {
  LevelTwoPanel::OnEnable();
  // The look is reset before either branch because the animations start from the values set there.
  ResetLook();
  Start(TurnCircle());
  if (IsReadyToClaim()) {
    ReadyAnimation(0.2);
  } else {
    Start(CountDown());
  }
}

void DailyGiftPanel::OnDisable() {
  // The stripes' shake loops forever, so without the kill it would go on behind a closed panel.
  for (Tween& tween : looks_) tween.Kill();
  looks_.clear();
  LevelTwoPanel::OnDisable();
}

Routine DailyGiftPanel::TurnCircle() {
  for (;;) {
    set_fillRotation(fillRotation() + 1);
    co_await NextFrame();
  }
}

void DailyGiftPanel::ResetLook() {
  set_lidAlpha(1);
  set_lidY(0);
  set_lidShown(true);
  set_moreAlpha(0);
  set_moreShown(false);
  set_readyAlpha(0);
  set_readyShown(false);
  set_notReadyAlpha(1);
  set_notReadyShown(true);
  set_notReadyY(-100);
  set_claimInteractable(false);
  set_claimY(160);
  set_countDownShown(true);
  set_readyCaption(false);
  set_glow(false);
  set_boxRotation(0);
  set_coinsShown(false);
  // A finished claim left the coins in the corner; they are heaped near the centre again for the
  // next one.
  for (int i = 0; i < smallCoins_->count(); ++i) {
    auto* coin = smallCoins_->At<GiftSprite>(i);
    coin->set_x(Between(-10, 10));
    coin->set_y(Between(40, 60));
  }
}

Routine DailyGiftPanel::CountDown() {
  for (int i = 0; i < stripes_->count(); ++i) stripes_->At<GiftSprite>(i)->set_size(0);
  co_await Frames(4);
  for (;;) {
    // Checked before the text is written, so a gift that falls due while the panel is open turns
    // ready within about a second.
    if (IsReadyToClaim()) {
      ReadyAnimation(0);
      co_return;
    }
    set_countDown(Extensions::GetTimeLeft(ClaimTime(), "{1:D2}:{2:D2}:{3:D2}"));
    co_await Seconds(1);
  }
}

void DailyGiftPanel::HideCaption(Property<bool> shown, Property<double> y, Property<double> alpha) {
  // A caption already hidden is left out, so callers may pass captions without knowing which one
  // is up.
  if (!*shown.value) return;
  y.set(y.object, -100);
  looks_.push_back(Tween::To(y, -180, kSlide).Easing(Accelerate()));
  looks_.push_back(Tween::To(alpha, 0, kSlide).Easing(Accelerate()).OnComplete([shown] {
    shown.set(shown.object, false);
  }));
}

void DailyGiftPanel::ReadyAnimation(double delay) {
  After(delay, [this] {
    set_readyCaption(true);
    set_glow(true);
    set_boxRotation(0);
    // The lid waits for the shake to end. It then moves for 2.5 seconds and fades over the last
    // second of that, 1.5 + 1, so both end together.
    looks_.push_back(Tween::Shake(boxRotation_property(), 0.5, 20, 75).OnComplete([this] {
      looks_.push_back(Tween::To(lidAlpha_property(), 0, 1).Delay(1.5).Easing(EaseIn()));
      looks_.push_back(Tween::To(lidY_property(), 75, 2.5).Easing(EaseIn()).OnComplete([this] {
        set_lidShown(false);
      }));
    }));
    HideCaption(notReadyShown_property(), notReadyY_property(), notReadyAlpha_property());
    HideCaption(moreShown_property(), moreY_property(), moreAlpha_property());
    set_readyShown(true);
    set_readyY(-20);
    looks_.push_back(Tween::To(readyY_property(), -100, kSlide).Easing(Accelerate()));
    looks_.push_back(Tween::To(readyAlpha_property(), 1, kSlide).Easing(Accelerate()));
    set_claimY(160);
    looks_.push_back(
        Tween::To(claimY_property(), 80, kSlide).Easing(Accelerate()).OnComplete([this] {
          set_claimInteractable(true);
        }));
    for (int i = 0; i < stripes_->count(); ++i) {
      auto* stripe = stripes_->At<GiftSprite>(i);
      // Each stripe gets its own wait, so they grow out of step; the fade-in starts after half of
      // it, ahead of the growth.
      const double wait = Between(0, 1.5);
      stripe->set_alpha(0);
      stripe->set_size(0);
      looks_.push_back(Tween::To(stripe->alpha_property(), Between(0.2, 0.5), 0.5).Delay(wait / 2));
      looks_.push_back(
          Tween::To(stripe->size_property(), 800, 1.5).Delay(wait).Easing(Accelerate()));
      looks_.push_back(Tween::Shake(stripe->rotation_property(), 5, 10, 0, Tween::Fading::None)
                           .Delay(wait)
                           .Loops(Tween::kForever));
    }
  });
}

void DailyGiftPanel::Claim() {
  if (!claimInteractable()) return;
  // Cleared before the request goes out, so a second tap sends nothing. Failure sets it again;
  // success leaves it off.
  set_claimInteractable(false);
  PelmoraCloudMethods::ClaimReward("Daily_Gift", {}, Bind([this](int amount) {
                                     OnlineManager::LogEvent("open_dailyreward");
                                     Start(ClaimAnimation(amount));
                                   }),
                                   Bind([this](int) {
                                     set_claimInteractable(true);
                                     FeedbackManager::Instance()->ShowFaliure(
                                         Feedback::Fail,
                                         Translation::Get("General-Error-Occurred-Title"));
                                   }));
}

Routine DailyGiftPanel::ClaimAnimation(qint64 amount) {
  set_claimInteractable(false);
  looks_.push_back(Tween::To(claimY_property(), 160, kSlide));
  set_readyCaption(false);
  HideCaption(notReadyShown_property(), notReadyY_property(), notReadyAlpha_property());
  HideCaption(readyShown_property(), readyY_property(), readyAlpha_property());
  set_moreShown(true);
  set_moreY(-20);
  looks_.push_back(Tween::To(moreY_property(), -100, kSlide).Easing(Accelerate()));
  looks_.push_back(Tween::To(moreAlpha_property(), 1, kSlide).Easing(Accelerate()));
  back_ = BackManager::RegisterBack(Bind([this] {
    // The running claim must stop first, or it would go on to call Close a second time.
    StopRoutines();
    Start(Close(true));
  }));
  set_glow(false);
  set_blackShown(true);
  set_blackAlpha(0);
  looks_.push_back(Tween::To(blackAlpha_property(), 0.7, 0.2));
  set_bigCoinAlpha(0);
  set_bigCoinY(-50);
  giftAmount_->set_text(QString::number(amount));
  set_amountAlpha(0);
  set_amountY(-50);
  co_await Seconds(0.1);
  Tween::To(bigCoinAlpha_property(), 1, 0.25).Easing(EaseIn());
  Tween::To(bigCoinY_property(), 0, 0.25).Easing(EaseIn());
  co_await Seconds(0.5);
  Tween::To(amountAlpha_property(), 1, 0.25).Easing(EaseIn());
  Tween::To(amountY_property(), 0, 0.25).Easing(EaseIn());
  co_await Seconds(1.5);
  set_coinsShown(true);
  FeedbackManager::UpdateCoins(-amount, giftAmount_);
  co_await CoinFlight(amount);
}

Routine DailyGiftPanel::CoinFlight(qint64 amount) {
  // Ten coins or fewer count in no frame at all: the coins then leave a frame apart.
  const int steps = CountSteps(amount);
  // For an amount of 20, 13 steps give a gap of about 0.077 seconds, so the 26 sprites leave over
  // 2 seconds.
  const double gap = steps > 0 ? 1.0 / steps : 1.0 / 60;
  // Positions count from the centre: a canvas of 390 by 844 gives x 225 and y -392, with x -225 in
  // Arabic, where the target is on the other side.
  const double cornerX = (canvas_.width() / 2 + 30) * (Language::IsArabic() ? -1 : 1);
  const double cornerY = -(canvas_.height() / 2 - 30);
  AudioManager::PlaySFX("sfx/coin");
  for (int i = 0; i < smallCoins_->count(); ++i) {
    auto* coin = smallCoins_->At<GiftSprite>(i);
    set_bigCoinScale(Between(0.8, 1.2));
    co_await Seconds(gap);
    Tween::To(coin->x_property(), cornerX, 1).Easing(EaseIn());
    Tween::To(coin->y_property(), cornerY, 1).Easing(EaseIn());
  }
  set_bigCoinScale(1);
  // The last coin flies for 1 second, so this wait lets it land before the overlay closes.
  co_await Seconds(1.5);
  co_await Close(false);
}

Routine DailyGiftPanel::Close(bool backUsed) {
  // The handler registered in ClaimAnimation has to go when the animation ends by itself; a press
  // of back skips this.
  if (!backUsed) BackManager::ConsumeBack();
  set_coinsShown(false);
  // Back can arrive halfway through the fade-in, so the overlay is set to its full values before
  // fading out.
  set_blackAlpha(0.7);
  set_bigCoinAlpha(1);
  set_amountAlpha(1);
  Tween::To(amountAlpha_property(), 0, 0.25);
  Tween::To(amountY_property(), 50, 0.25);
  co_await Seconds(0.1);
  Tween::To(bigCoinAlpha_property(), 0, 0.25);
  Tween::To(bigCoinY_property(), 50, 0.25);
  co_await Seconds(0.5);
  co_await Tween::To(blackAlpha_property(), 0, 0.2);
  set_blackShown(false);
}

CoinsBurst::CoinsBurst()
    : Screen(Layer::Toast, false), emitter_(Add<ParticleEmitter>("particles/coins_burst")) {
  emitter_->SetActive(false);
}

// A negative delay counts as 0. The emitter is inactive between bursts, so it is switched on
// before Play.
void CoinsBurst::Show(double delay) {
  After(std::max(0.0, delay), [this] {
    AudioManager::PlaySFX("sfx/coins_burst", 1);
    emitter_->SetActive(true);
    set_shown(true);
    emitter_->Play();
    After(2, [this] {
      set_shown(false);
      emitter_->SetActive(false);
    });
  });
}
