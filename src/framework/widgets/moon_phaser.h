#pragma once

#include "framework/library/update_manager.h"

// The phase of a decorative moon, which `Moon` draws. It cycles by itself or eases to a chosen one.
class MoonPhaser : public UpdateBehaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  // 0 new, 1 full, 2 new again.
  VIEW_STATE(double, currentValue)

 public:
  // From new to full; phases run on to twice this.
  static constexpr int MAX_PHASES = 4;

  explicit MoonPhaser(int phase = 0) : phaser(phase) {}

  int Phaser() const { return phaser; }
  void SetPhaser(int phase);
  void DoSlicedLateUpdate(double deltaTime) override;

  bool autoPlay = false;
  double transitionSpeed = 1;

 private:
  void OnStart() override { SetPhaser(phaser); }

  int phaser;
};
