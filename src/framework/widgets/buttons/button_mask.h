#pragma once

#include <QQuickItem>

#include "engine/screen.h"
#include "framework/panels/hold.h"

// For a guided step: darkens the screen and leaves one button usable above the dark. Back does
// nothing meanwhile. The button stays in its layout; a bridge lies over it and passes the tap on.
class ButtonMask : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_STATE(QQuickItem*, targetButton)
  VIEW_STATE(double, overlayAlpha)
  VIEW_STATE(bool, hiding)

 public:
  ButtonMask();

  // `targetButton` is a Pressable, which the view that holds it hands to its class. A tap hides the
  // mask, runs `extraActions` and then reaches the button.
  void Show(QQuickItem* targetButton, VoidCallback extraActions, double overlayAlpha);
  void Hide();

  Q_INVOKABLE void Tap();

 private:
  void OnDisable() override { TakeDown(); }
  void TakeDown();

  VoidCallback extraActions_;
  Hold backLock_;
  QMetaObject::Connection targetWatch_;
};
