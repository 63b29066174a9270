/*
 * Plays an emote on a portrait that is otherwise invisible. Play fades it in, grows it, starts a
 * voice line and keeps the moving clip in clip_, whose end fades and shrinks it again. While that
 * clip is active, further calls return at once.
 */
#include "match_ui/hud/character_animation_helper.h"

#include "framework/widgets/animation_curves.h"

namespace {
constexpr double kFadeSeconds = 0.25;
constexpr double kClipSeconds = 1.2;
constexpr double kEmoteScale = 1.3;
}  // namespace

CharacterAnimationHelper::CharacterAnimationHelper() {
  picture_ = new UIRemoteImage(this);
  set_alpha(0);
}

void CharacterAnimationHelper::Play(int characterIndex, AudioManager::Expression expression) {
  if (clip_.IsActive()) return;
  FadeTo(1);
  AudioManager::PlayRandom(AudioManager::VoiceClips(characterIndex, expression));
  Tween::To(scale_property(), kEmoteScale, kFadeSeconds);
  clip_ = ClipOf(expression).OnComplete([this] { FinishAnimation(); });
}

// Each ends where it began.
Tween CharacterAnimationHelper::ClipOf(AudioManager::Expression expression) {
  // There and back takes two legs, so the count is even and the last leg returns to the start.
  // Three hops are six legs of 0.2 seconds, 1.2 in all.
  const auto swing = [](Property<double> property, double to, int times) {
    return Tween::To(property, to, kClipSeconds / (2 * times)).Loops(2 * times, LoopType::Yoyo);
  };
  if (expression == AudioManager::Expression::Happy) return swing(y_property(), -12, 3);
  if (expression == AudioManager::Expression::Sad) return swing(rotation_property(), 18, 1);
  return Tween::Shake(x_property(), kClipSeconds, 6);
}

void CharacterAnimationHelper::FinishAnimation() {
  FadeTo(0);
  Tween::To(scale_property(), 1, kFadeSeconds);
}

void CharacterAnimationHelper::FadeTo(double alpha) {
  Tween::To(color_property(), ColorWith(alpha), kFadeSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}
