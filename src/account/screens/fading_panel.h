#pragma once

#include "engine/component.h"
#include "engine/tween.h"

// One of several panels that take turns in the same place. Its view is `Fading.qml`.
class FadingPanel : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  VIEW_STATE(bool, shown)
  // Shown, and not on its way out.
  VIEW_STATE(bool, open)
  VIEW_STATE(double, alpha)
  // How far it still is below its place, from 1 to 0.
  VIEW_STATE(double, drop)

 public:
  explicit FadingPanel(double seconds) : seconds_(seconds) {}

  void Show();
  void Hide();

 private:
  void Fade(double to, std::function<void()> done);

  const double seconds_;
  Tween fade_;
};
