/*
 * Repeats one cycle in a coroutine that starts each time the component is enabled: the shine goes
 * back to rest, sweeps to its target, sets off the sparkle and waits. The sweep is kept in a field
 * so that disabling can kill it halfway.
 */
#include "match_ui/animation/reflection.h"

#include "match_ui/animation/fade_animation.h"

namespace {

constexpr double kRestSeconds = 3;
constexpr double kLookAgainSeconds = 1;
constexpr double kSparkleSeconds = 0.15;

}  // namespace

Reflection::Reflection(Graphic* shine, QPointF target, double animTime, Graphic* sparkle)
    : image(shine),
      shine_(shine),
      sparkle_(sparkle),
      rest_(shine->position()),
      target_(target),
      animTime_(animTime) {}

void Reflection::OnEnable() { Start(Animate()); }

Routine Reflection::Animate() {
  for (;;) {
    // Every pass resets first, so a sweep that was cut short by disabling leaves nothing halfway.
    shine_->set_position(rest_);
    if (sparkle_) {
      FadeAnimation::SetFadeWithInactive(sparkle_, 0);
      sparkle_->SetActive(false);
    }
    if (doesItFade && image && image->alpha() != 1) {
      co_await Seconds(kLookAgainSeconds);
      continue;
    }
    sweep_ = Tween::Value(this, 0, 1, animTime_, [this](double along) {
      shine_->set_position(Lerp(rest_, target_, along));
    });
    co_await sweep_.Easing(Ease::InSine);
    if (sparkle_) Sparkle();
    co_await Seconds(kRestSeconds);
  }
}

void Reflection::Sparkle() {
  sparkle_->SetActive(true);
  // Nobody awaits this sequence. It takes 0.15 + 0.15 seconds, well within the rest that follows.
  Tween::Sequence(sparkle_)
      .Append(FadeAnimation::FadeAll(sparkle_, 1, kSparkleSeconds))
      .Append(FadeAnimation::FadeAll(sparkle_, 0, kSparkleSeconds))
      .AppendCallback([sparkle = sparkle_] { sparkle->SetActive(false); });
}
