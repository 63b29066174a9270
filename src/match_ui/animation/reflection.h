#pragma once

#include "match_ui/animation/graphic.h"

// Sweeps a shine from where it rests to `target`, lets it sparkle, waits and sweeps again.
class Reflection : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Reflection(Graphic* shine, QPointF target, double animTime, Graphic* sparkle = nullptr);

  // While this is not fully opaque the shine waits. At first it is the shine itself.
  Weak<Graphic> image;
  bool doesItFade = true;

 private:
  void OnEnable() override;
  void OnDisable() override { sweep_.Kill(); }
  Routine Animate();
  void Sparkle();

  Graphic* shine_;
  Graphic* sparkle_;
  QPointF rest_, target_;
  double animTime_;
  Tween sweep_;
};
