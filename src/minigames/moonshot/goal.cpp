/*
 * Grows the rings into view, shrinks them away and marks a shot against them. Tweens write into
 * `targets` by index, so the vector must not lose rings while they run. The score is returned at
 * once, while colours, sounds and texts follow a quarter of a second apart from ring to ring.
 */
#include "minigames/moonshot/goal.h"

#include <QEasingCurve>

#include "minigames/flick/game_sfx_manager.h"

namespace moonshot {

Goal::Goal() {
  showCurve = [](double t) { return QEasingCurve(QEasingCurve::OutBack).valueForProgress(t); };
  hideCurve = [](double t) { return QEasingCurve(QEasingCurve::InBack).valueForProgress(t); };
}

void Goal::Show(const QVector3D& location) {
  if (shown_) return;
  shown_ = true;
  SetPosition(location);
  for (int i = 0; i < int(targets.size()); ++i) {
    Target& ring = targets[i];
    ring.color = ring.fromColor = ring.defaultColor;
    ring.colorT = 1;
    ring.scale = 0;
    Tween::Value(this, 0, ring.size, duration,
                 [this, i](double scale) { targets[i].scale = float(scale); })
        .Easing(showCurve)
        .Delay(delay * i);
  }
}

void Goal::Hide() {
  if (!shown_) return;
  shown_ = false;
  const int count = int(targets.size());
  for (int i = 0; i < count; ++i) {
    Target& ring = targets[i];
    ring.scale = ring.size;
    ring.textShown = false;
    // The last ring goes first: with three rings the delays are 0.1, 0.05 and 0 s.
    Tween::Value(this, ring.size, 0, duration,
                 [this, i](double scale) { targets[i].scale = float(scale); })
        .Easing(hideCurve)
        .Delay(delay * (count - 1 - i));
  }
}

int Goal::CalculateScore(const QVector3D& puckPosition, float puckRadius) {
  // Negative when the puck covers the centre. Scores add up: with rings of size 1, 2 and 3 and `d`
  // at 1.5, the second and third both count.
  const float d = (puckPosition - Position()).length() - puckRadius;
  int score = 0;
  for (int i = 0; i < int(targets.size()); ++i) {
    Target& ring = targets[i];
    const float after = i * 0.25f;
    if (d <= ring.size) {
      score += ring.score;
      Paint(i, ring.scoreColor, scoreAudioClip, after);
      ring.textShown = true;
      ring.textScale = 0;
      Tween::Value(this, 0, 1, 0.2,
                   [this, i](double scale) { targets[i].textScale = float(scale); })
          .Easing(Ease::OutBounce)
          .Delay(after);
    } else {
      Paint(i, ring.failColor, failAudioClip, after);
    }
  }
  return score;
}

void Goal::Paint(int i, const QColor& color, const AudioClip& clip, float after) {
  Tween::Value(this, 0, 1, 0.2, [this, i](double t) { targets[i].colorT = float(t); })
      .Delay(after)
      .OnStart([this, i, color, clip] {
        // Taken when the delay ends, so that the ring keeps its old colour until its turn and the
        // blend starts from there.
        targets[i].fromColor = targets[i].color;
        targets[i].color = color;
        targets[i].colorT = 0;
        auto* sounds = gameplay::GameSfxManager::Instance();
        if (sounds && clip) sounds->PlayClip(clip, 1);
      });
}

}  // namespace moonshot
