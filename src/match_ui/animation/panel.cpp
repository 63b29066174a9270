/*
 * Moves the match's panels in and out. The `In` and `Out` methods here take the sequence of the
 * base `Panel` and join their own tweens to it, so that these run together. A message panel plays
 * the one effect its `animType` names, a notice unrolls a ribbon from its middle, and an example
 * panel grows and then moves to the origin.
 */
#include "match_ui/animation/panel.h"

#include "match_ui/animation/fade_animation.h"

namespace {

constexpr double kParkedX = -1000;
constexpr double kUnrollSeconds = 0.3;
constexpr double kRibbonEndDrop = 4;

}  // namespace

Tween Panel::Restart() {
  // The former sequence is stopped first, so that a way out still running does not work against a
  // new way in.
  moving_.Kill();
  return moving_ = Tween::Sequence(this);
}

Tween MessagePanel::In() {
  Tween sequence = Panel::In();
  // Has to come before the fades are made: `FadeAll` passes over what is switched off and would
  // find nothing to fade in a panel that is still off.
  SetActive(true);
  switch (animType) {
    case AnimType::Scale:
      set_scale(0);
      return sequence.Join(Tween::To(scale_property(), targetScale, time));
    case AnimType::Fade:
      return sequence.Join(FadeAnimation::FadeAll(this, 1, time));
    case AnimType::GoLeft:
      return sequence.Join(Tween::To(x_property(), targetXposition, time));
    case AnimType::FadeWithInactive:
      return sequence.Join(FadeAnimation::FadeAllWithInactive(this, 1, time));
    case AnimType::FadeTarget:
      // `targetScale` serves as the alpha to reach here, not as a size.
      return sequence.Join(FadeAnimation::FadeAll(this, targetScale, time));
  }
  return sequence;
}

Tween MessagePanel::Out() {
  Tween sequence = Panel::Out();
  const auto switch_off = [this] { SetActive(false); };
  switch (animType) {
    case AnimType::Scale:
      return sequence.Join(Tween::To(scale_property(), 0, time)).AppendCallback([this] {
        // Full size is restored only after the panel is off, so it does not flash up again at the
        // end.
        SetActive(false);
        set_scale(1);
      });
    case AnimType::GoLeft:
      // No callback follows: the panel stays switched on, parked at x -1000.
      return sequence.Join(Tween::To(x_property(), kParkedX, time));
    case AnimType::FadeWithInactive:
      return sequence.Join(FadeAnimation::FadeAllWithInactive(this, 0, time))
          .AppendCallback(switch_off);
    case AnimType::Fade:
    case AnimType::FadeTarget:
      return sequence.Join(FadeAnimation::FadeAll(this, 0, time)).AppendCallback(switch_off);
  }
  return sequence;
}

NoticePanel::NoticePanel(bool has_options)
    : left_(Add<Graphic>()),
      right_(Add<Graphic>()),
      middle_(Add<Graphic>()),
      text_(Add<Graphic>()),
      options_(has_options ? Add<Graphic>() : nullptr) {
  // The ribbon's parts fade each by itself.
  tag = kDontFade;
  // Mirrored through `scaleX`, which `In` leaves alone for the ends; it animates their `scale`, so
  // the mirroring lasts.
  right_->set_scaleX(-1);
}

Tween NoticePanel::In() {
  Tween sequence = Panel::In();
  SetActive(true);
  // `Out` leaves the parts at alpha 0, so a notice shown again needs them brought back. This too
  // skips what is switched off, hence after `SetActive`.
  FadeAnimation::SetFade(this, 1);
  set_scale(0);
  Tween::To(scale_property(), 1, kUnrollSeconds);

  for (const auto& [end, side] : {std::pair(left_, -1), std::pair(right_, 1)}) {
    end->set_scale(0);
    // The ends start near the middle and move apart: with `endWidth_` 100 and `middleWidth_` 400,
    // the left one goes from -50 to -180 and the right one from 50 to 180.
    end->set_position({side * endWidth_ * 0.5, kRibbonEndDrop});
    sequence.Join(Tween::To(end->scale_property(), 1, kUnrollSeconds))
        .Join(Tween::To(end->x_property(), side * middleWidth_ * 0.45, 0.5));
  }
  middle_->set_scaleX(0.1);
  sequence.Join(Tween::To(middle_->scaleX_property(), 1, kUnrollSeconds))
      .Join(FadeAnimation::FadeAll(text_, 1, 0.75).Delay(0.4));
  if (options_) {
    options_->set_scaleY(0);
    sequence.Join(Tween::To(options_->scaleY_property(), 1, kUnrollSeconds));
  }
  return sequence;
}

// The panel itself is tagged against fading, so just its parts fade. It stays switched on
// afterwards.
Tween NoticePanel::Out() { return Panel::Out().Join(FadeAnimation::FadeAll(this, 0, 0.5)); }

Tween ExamplePanel::In() {
  // The growth to double size takes the first half second; the move waits out a full second before
  // it begins.
  return Panel::In()
      .Join(Tween::To(x_property(), 0, 1).Delay(1).Easing(Ease::OutExpo))
      .Join(Tween::To(y_property(), 0, 1).Delay(1).Easing(Ease::OutExpo))
      .Join(Tween::To(scale_property(), 2, 0.5));
}
