/*
 * Shows one of three panels in the sign-in scene, slides it in and out, and answers its buttons.
 * The panels all open through Show, which ends the countdown and the slide of the one before.
 */
#include "account/bans/bans_pop_ups.h"

#include "account/bans/ban_records.h"
#include "app/links.h"
#include "app/online_manager.h"
#include "engine/device.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/widgets/animation_curves.h"
#include "game/match_setup.h"
#include "game/match_statics.h"

namespace {
constexpr double kSlideSeconds = 0.25;
}

void BansPopUps::ShowOfflinePanel() {
  Show(OfflineHolder);
  OnlineManager::LogScreenView("LoginScreen/Offline");
}

void BansPopUps::HideOfflinePanel() {
  // A ban panel that has meanwhile taken the offline panel's place must stay up.
  if (!shown() || holder_ != OfflineHolder) return;
  // risen_ keeps the value it had reached, so a panel stopped at 0.4 on its way in sinks from 0.4.
  slide_.Kill();
  // The curve falls, so the tween runs from its end to its start.
  slide_ = Tween::Value(this, 0, risen_, kSlideSeconds, [this](double part) { set_risen(part); })
               .Easing(PelmorAnimationCurves::DECCELERATE_EASE)
               .OnComplete([this] { set_shown(false); });
}

void BansPopUps::ShowTempPanel(JDateTime end, const QString& reason) {
  set_reason(reason);
  Show(TempHolder);
  // Has to follow Show, which would stop a countdown started before it.
  countdown_ = Start(CountDown(end));
}

void BansPopUps::ShowPermPanel(const QString& reason) {
  set_reason(reason);
  Show(PermHolder);
}

void BansPopUps::Show(Holder holder) {
  countdown_.Stop();
  // A hiding slide still under way would otherwise finish by setting shown to false on the new
  // panel.
  slide_.Kill();
  set_holder(holder);
  set_risen(0);
  set_shown(true);
  slide_ =
      Tween::To(risen_property(), 1, kSlideSeconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  OnlineManager::LogScreenView("LoginScreen/Bans");
}

Routine BansPopUps::CountDown(JDateTime end) {
  while (true) {
    set_timeRemaining(BanCountdownText(end));
    co_await RealSeconds(1);
  }
}

void BansPopUps::Offline() { StartMatch(MatchSetup::Training(MatchStatics::ComplexMode(), true)); }

void BansPopUps::TryConnectionAgian() {
  // The overlay first: a run that fails at once hides it again.
  OverScenesElement::Instance()->ShowLoading();
  HideOfflinePanel();
  RetryAsked.Raise();
}

void BansPopUps::ContactUs() { Device::Get().OpenUrl(Links::Get().HelpPage()); }

void BansPopUps::QuitGame() { Device::Get().Quit(); }
