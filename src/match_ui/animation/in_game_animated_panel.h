#pragma once

#include "engine/screen.h"
#include "engine/tween.h"

// A panel that slides up over the table. Going back closes it, and so does pulling it down by its
// top. The root of its view is a `SlidePanel`.
class InGameAnimatedPanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // Its toggle: on from the start of the slide in until it is told to go.
  VIEW_STATE(bool, open)
  // How far it lies below its place, in screen heights.
  VIEW_STATE(double, drop, 1)

 public:
  InGameAnimatedPanel() : Screen(Layer::Embedded) {}

  void Show();
  Q_INVOKABLE void Hide();

  // `travel` is how far the finger has gone down, in canvas units.
  Q_INVOKABLE void Swipe(double travel);
  Q_INVOKABLE void EndSwipe();

 private:
  Tween SlideTo(double drop, double seconds, const Curve& curve);
  void Leave(double drop, double seconds, const Curve& curve);
  double Pulled() const;

  Tween sliding_;
  int back_ticket_ = 0;
  bool in_place_ = false;
  double _travelDistance = 0;
};
