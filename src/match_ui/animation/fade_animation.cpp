/*
 * Gathers the graphics of a component tree, then sets their alpha at once or fades them side by
 * side in one sequence. The tree is walked at the moment of the call, so a graphic added or
 * switched on later is not part of a fade already made.
 */
#include "match_ui/animation/fade_animation.h"

namespace {

enum class Reach { SwitchedOn, All };

std::vector<Graphic*> Fadeable(Component* root, Reach reach) {
  std::vector<Graphic*> found;
  // With `SwitchedOn`, a component that is off ends the walk for its whole branch. The tag below
  // leaves out just the graphic that carries it; its children are still visited.
  if (!IsAlive(root) || (reach == Reach::SwitchedOn && !root->activeSelf())) return found;
  auto* graphic = qobject_cast<Graphic*>(root);
  if (graphic && graphic->tag != Graphic::kDontFade) found.push_back(graphic);
  for (Component* child : root->Children()) {
    std::ranges::copy(Fadeable(child, reach), std::back_inserter(found));
  }
  return found;
}

Tween FadeTogether(Component* root, Reach reach, double to, double duration) {
  if (!IsAlive(root)) return {};
  Tween sequence = Tween::Sequence(root);
  for (Graphic* graphic : Fadeable(root, reach)) {
    sequence.Join(FadeAnimation::Fade(graphic, to, duration));
  }
  return sequence;
}

}  // namespace

Tween FadeAnimation::FadeAll(Component* t, double to, double duration) {
  return FadeTogether(t, Reach::SwitchedOn, to, duration);
}

void FadeAnimation::SetFade(Component* t, double to) {
  for (Graphic* graphic : Fadeable(t, Reach::SwitchedOn)) graphic->set_alpha(to);
}

Tween FadeAnimation::FadeAllWithInactive(Component* t, double to, double duration) {
  return FadeTogether(t, Reach::All, to, duration);
}

void FadeAnimation::SetFadeWithInactive(Component* t, double to) {
  for (Graphic* graphic : Fadeable(t, Reach::All)) graphic->set_alpha(to);
}

Tween FadeAnimation::Fade(Graphic* graphic, double to, double duration) {
  // The end colour is fixed at the call, and `ColorWith` clamps its alpha: a `to` of 1.5 fades to
  // 1.
  return Tween::To(graphic->color_property(), graphic->ColorWith(to), duration);
}
