/*
 * Slides a popup in and out and ties it to the back stack and the popup queue. `Open` adds a back
 * handler to `Show`, and `GoBack` reaches `Hide` through that handler. `Hide` only starts the
 * slide; what must follow waits in `when_hidden_` and `dequeue_when_hidden_` until `FinishHiding`.
 */
#include "framework/panels/level_three_panel.h"

#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/panel_events.h"
#include "framework/widgets/animation_curves.h"

namespace {
constexpr double kSlideSeconds = 0.25;
}

void LevelThreePanel::Open(bool shouldDequeue) {
  if (shown()) {
    // The popup hides once, so it can owe the queue only one turn. If one is owed already, the
    // second is given back now; if not, this call's turn is kept for the hiding.
    if (shouldDequeue && std::exchange(dequeue_when_hidden_, true)) Dequeue();
    return;
  }
  SetBackButton(Bind([this] { GoBack(); }));
  Show();
  back_ticket_ = BackManager::RegisterBack(Bind([this] { Hide(); }));
  dequeue_when_hidden_ = shouldDequeue;
}

void LevelThreePanel::Show(VoidCallback callBack) {
  if (shown()) return;
  // A forced `Hide` of a closed popup may still be sliding, and its end would switch this showing
  // off.
  sliding_.Kill();
  set_closing(false);
  PanelEvents::ScreenViewed.Raise(objectName());
  LevelThreeParent::UpdateShowing(this);
  PanelEvents::PopupOpening.Raise(PopupId);
  BringToFront();
  set_slide(0);
  set_shown(true);

  sliding_ = Tween::To(slide_property(), 1, kSlideSeconds)
                 .Easing(PelmorAnimationCurves::ACCELERATE_EASE)
                 .OnComplete([this, callBack] {
                   sliding_ = {};
                   OnShow.Raise();
                   callBack();
                 });
  PanelEvents::SwipeAllowed.Raise(false);
}

void LevelThreePanel::Hide(VoidCallback callBack, bool forceHide, bool shouldDequeue) {
  // `shown` stays true during the slide away, so a repeated `Hide` passes here and stops at the
  // `closing` test below.
  if (!forceHide && !shown()) {
    if (shouldDequeue) Dequeue();
    return;
  }
  // Hiding again during the slide changes what follows it, but never loses the queue's turn.
  if (callBack || !closing()) when_hidden_ = std::move(callBack);
  dequeue_when_hidden_ |= shouldDequeue;
  if (closing()) return;

  set_closing(true);
  // The ticket is 0 after a plain `Show`, and 0 matches no entry.
  BackManager::Unregister(std::exchange(back_ticket_, 0));
  LevelThreeParent::UpdateShowing(nullptr);
  sliding_.Kill();
  // Starts from the present position, so a popup hidden at 0.4 of its way up does not jump.
  sliding_ = Tween::Value(this, 0, slide(), kSlideSeconds, [this](double at) { set_slide(at); })
                 .Easing(PelmorAnimationCurves::DECCELERATE_EASE)
                 .OnComplete([this] { FinishHiding(); });
}

void LevelThreePanel::FinishHiding() {
  // Both are taken out before any listener runs, so one that shows and hides the popup again
  // leaves its own values for the next end.
  const VoidCallback callBack = std::exchange(when_hidden_, {});
  const bool dequeue = std::exchange(dequeue_when_hidden_, false);
  set_shown(false);
  set_closing(false);
  PanelEvents::SwipeAllowed.Raise(true);
  OnHide.Raise();
  callBack();
  if (dequeue) Dequeue();
}

void LevelThreePanel::Dequeue() { QueuingManager::Instance()->Dequeue(); }

void LevelThreePanel::HoldUntilHidden(Hold turn) {
  if (!shown()) return turn.Release();
  // The handler must end its own subscription, which exists only after `Subscribe` returns, so the
  // two share it through a pointer.
  const auto subscription = std::make_shared<Subscription>();
  *subscription = OnHide.Subscribe(this, [this, subscription, turn] {
    OnHide.Unsubscribe(*subscription);
    turn.Release();
  });
}

void LevelThreePanel::TapBackground() {
  if (shown() && !sliding_.IsActive()) background_tap_();
}

void LevelThreePanel::GoBack() {
  // Unlike a background tap, this works during the slide in. Once closing, the popup's handler is
  // off the stack, and `Back` would run the one beneath.
  if (shown() && !closing()) BackManager::Back();
}
