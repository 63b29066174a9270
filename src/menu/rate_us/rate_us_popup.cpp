#include "menu/rate_us/rate_us_popup.h"

#include <cmath>

#include "app/game_statics.h"
#include "app/links.h"
#include "engine/device.h"
#include "framework/library/vl_debug_logger.h"

RateUsPopup::RateUsPopup() {
  setObjectName("RateUsPopup");
  PopupId = "RateUsPopup";
  // However it goes, by a button, the back key or a tap beside it, the radar stops with it.
  OnHide.Subscribe(this, [this] { radar_.Stop(); });
}

void RateUsPopup::Show() {
  if (IsShowing()) return;
  GameStatics::SetAppOpenedCount(GameStatics::APP_OPENED_COUNT() + 1);
  // The queue's turn goes back when the popup is hidden, whichever way that happens.
  Open(/*shouldDequeue=*/true);
  SetBackButton(Bind([this] { Hide(); }));
  radar_.Stop();
  radar_ = Start(Radar());
}

void RateUsPopup::Hide() {
  radar_.Stop();
  LevelThreePanel::Hide();
}

void RateUsPopup::RateUs() {
  GameStatics::SetRateUsNeverShow(true);
  if (!Device::Get().OpenUrl(Links::Get().StorePage)) {
    VlDebugLogger().LogError("The store page cannot be opened: " + Links::Get().StorePage);
  }
  Hide();
}

void RateUsPopup::Never() {
  GameStatics::SetRateUsNeverShow(true);
  Hide();
}

Routine RateUsPopup::Radar() {
  for (;;) {
    set_radarAngle(std::fmod(radarAngle() + kRadarStepDegrees, 360));
    co_await NextFrame();
  }
}
