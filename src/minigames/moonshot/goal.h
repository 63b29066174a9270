#pragma once

#include <QColor>
#include <vector>

#include "engine/sound.h"
#include "minigames/flick/flick_object.h"

namespace moonshot {

// The target: rings round one centre, each worth its points when the puck's nearest edge lies
// within it.
class Goal : public gameplay::FlickObject {
  Q_OBJECT

 public:
  struct Target {
    int score = 0;
    // The ring's radius in table units, and the scale it is drawn at.
    float size = 1;
    QString graphic;
    QColor defaultColor, scoreColor, failColor;
    // What the drawing reads.
    QColor color;
    QColor fromColor;
    float colorT = 1;
    float scale = 0;
    bool textShown = false;
    float textScale = 0;
  };

  std::vector<Target> targets;
  Curve showCurve;
  Curve hideCurve;
  float duration = 0.15f;
  float delay = 0.05f;
  AudioClip scoreAudioClip;
  AudioClip failAudioClip;

  Goal();
  void Show(const QVector3D& location);
  void Hide();
  int CalculateScore(const QVector3D& puckPosition, float puckRadius);
  bool IsShown() const { return shown_; }

 private:
  void Paint(int ring, const QColor& color, const AudioClip& clip, float after);

  bool shown_ = false;
};

}  // namespace moonshot
