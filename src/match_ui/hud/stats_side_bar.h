#pragma once

#include "engine/screen.h"

// The match counters, in a bar that slides out from the screen's edge.
class StatsSideBar : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  // Of the bar's middle, from the edge.
  VIEW_STATE(double, anchoredX, kHiddenX)
  // In the order of the view's rows.
  VIEW_STATE(QList<int>, figures)

 public:
  static constexpr double kHiddenX = -100, kShownX = 115;

  StatsSideBar() : Screen(Layer::Hud) {}

  Q_INVOKABLE void Toggle();

 private:
  void OnStart() override { isOut_ = false; }
  void Update() override;

  static inline bool isOut_ = false;
};
