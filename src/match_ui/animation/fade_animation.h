#pragma once

#include "match_ui/animation/graphic.h"

// Fades every graphic at and under a component, but for those tagged "Don't Fade". A missing
// component gives an empty tween.
class FadeAnimation {
 public:
  static Tween FadeAll(Component* t, double to, double duration);
  static void SetFade(Component* t, double to);

  // These also reach what is switched off.
  static Tween FadeAllWithInactive(Component* t, double to, double duration);
  static void SetFadeWithInactive(Component* t, double to);

  // Keeps the red, green and blue that the graphic has now.
  static Tween Fade(Graphic* graphic, double to, double duration);
};
