#pragma once

#include "engine/screen.h"
#include "engine/tween.h"

// A section: a full page that slides up over the menu and is closed by going back. Its view is a
// `SectionView`. Showing switches it on and hiding switches it off, which ends its routines; add
// it with `AddInactive` unless it has work to do before it is first shown.
class LevelTwoPanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  // 0 below the screen, 1 in place.
  VIEW_STATE(double, slide)

 public:
  LevelTwoPanel() : Screen(Layer::Section, false) {}

  // Does nothing while it is up or still sliding away. The arguments go to the later `Hide`.
  void Show(CallBack backCallback = {}, bool shouldDequeue = false);
  // What the section's back handler runs. Buttons call `GoBack` instead, or the handler would stay.
  void Hide(CallBack backCallback = {}, bool shouldDequeue = false);
  Q_INVOKABLE void GoBack();

  // From the start of `Show` to the start of `Hide`.
  bool IsShowing() const { return showing_; }

  CallBack OnPanelShow;
  CallBack OnPanelHide;

 protected:
  // For one that another page may hold inside itself, instead of over the menu.
  explicit LevelTwoPanel(Layer layer) : Screen(layer, false) {}

 signals:
  // The view's `scrollRect`, if it has one, goes to its end.
  void scrollReset();

 private:
  bool showing_ = false;
  Tween sliding_;
};
