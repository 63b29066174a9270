#pragma once

#include "engine/screen.h"
#include "engine/tween.h"
#include "framework/panels/hold.h"
#include "framework/panels/queuing_manager.h"

// A modal popup: it darkens the screen and slides up from below. Its view is a `PopupView`, or a
// `PopupLayer` around a card of its own. It stays switched on while closed.
class LevelThreePanel : public Screen, public IQueuable {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  // 0 below the screen, 1 in place.
  VIEW_STATE(double, slide)
  VIEW_STATE(bool, closing)

 public:
  LevelThreePanel() : Screen(Layer::Popup, false) {}

  // The usual way up: shows the popup and has the back key, the close button and a tap on the
  // background all hide it. Its back handler goes however it is hidden.
  void Open(bool shouldDequeue = false);

  // Only slides it in, unless it is up already; it registers no back handler and takes no lock.
  void Show(VoidCallback callBack = {});
  // On a closed popup this only dequeues, unless `forceHide` asks for the whole sequence.
  void Hide(VoidCallback callBack = {}, bool forceHide = false, bool shouldDequeue = false);
  // What a tap on the background does, once the popup is in place.
  void SetBackButton(VoidCallback callback) { background_tap_ = std::move(callback); }
  void Dequeue() final;
  // Gives `turn` back once the popup has slid away, however it goes; at once when it is not up.
  void HoldUntilHidden(Hold turn);

  Q_INVOKABLE void TapBackground();
  Q_INVOKABLE void GoBack();

  // From the start of `Show` to the end of the slide away.
  bool IsShowing() const { return shown(); }

  // Its name in popup pacing.
  QString PopupId;
  // Whether `LevelThreeParent::IsAnyShowing` takes it into account.
  bool CountsAsShowing = true;
  // Raised at the end of each slide.
  Event<> OnShow;
  Event<> OnHide;

 private:
  void FinishHiding();

  Tween sliding_;
  VoidCallback background_tap_;
  VoidCallback when_hidden_;
  bool dequeue_when_hidden_ = false;
  int back_ticket_ = 0;
};
