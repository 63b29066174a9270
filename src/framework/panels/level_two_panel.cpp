/*
 * Slides a full-page section in and out. `Show` hands its arguments to the back handler, which
 * passes them to `Hide`, so the callback and the queue's turn are settled on closing. `showing_`
 * falls when hiding starts, while `shown` lasts until the slide ends: the first guards `Hide`, the
 * second `Show`.
 */
#include "framework/panels/level_two_panel.h"

#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/panel_events.h"
#include "framework/panels/queuing_manager.h"
#include "framework/widgets/animation_curves.h"

namespace {
constexpr double kShowSeconds = 0.3;
constexpr double kHideSeconds = 0.25;
}  // namespace

void LevelTwoPanel::Show(CallBack backCallback, bool shouldDequeue) {
  if (shown()) return;
  PanelEvents::ScreenViewed.Raise(objectName());
  LevelTwoParent::UpdateShowing(this);
  showing_ = true;
  BringToFront();
  set_slide(0);
  set_shown(true);
  SetActive(true);
  emit scrollReset();

  sliding_ =
      Tween::To(slide_property(), 1, kShowSeconds)
          .Easing(PelmorAnimationCurves::STANDARD_EASE_IN)
          .OnComplete([=, this] {
            emit scrollReset();
            PanelEvents::SectionOpened.Raise();
            // Until the slide in ends this section has no handler, and `GoBack` would run
            // another's; that is why it waits for the slide.
            BackManager::RegisterBack(Bind([=, this] { Hide(backCallback, shouldDequeue); }));
          });
  PanelEvents::SectionOpening.Raise();
  OnPanelShow();
}

void LevelTwoPanel::Hide(CallBack backCallback, bool shouldDequeue) {
  // A second call stops here, so each showing runs its callback and dequeues at most once.
  if (!showing_) return;
  LevelTwoParent::UpdateShowing(nullptr);
  showing_ = false;

  sliding_.Kill();
  sliding_ = Tween::Value(this, 0, slide(), kHideSeconds, [this](double at) { set_slide(at); })
                 .Easing(PelmorAnimationCurves::DECCELERATE_EASE)
                 .OnComplete([this] {
                   set_shown(false);
                   SetActive(false);
                 });
  PanelEvents::SectionClosing.Raise();
  OnPanelHide();
  // Runs as the slide away begins, with the page still visible, whereas `LevelThreePanel` calls
  // back after it.
  backCallback();
  if (shouldDequeue) QueuingManager::Instance()->Dequeue();
}

void LevelTwoPanel::GoBack() {
  // A second tap while it slides away must not close what lies underneath.
  if (showing_ && !sliding_.IsActive()) BackManager::Back();
}
