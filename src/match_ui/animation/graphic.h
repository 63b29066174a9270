#pragma once

#include <QColor>

#include "engine/component.h"
#include "engine/tween.h"

// Something drawn whose place and colour the game's logic animates. `GraphicItem` shows it. Its
// position and angle add to wherever its view is laid out.
class Graphic : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  Q_PROPERTY(double alpha READ alpha NOTIFY colorChanged)
  VIEW_STATE(double, x)
  VIEW_STATE(double, y)
  VIEW_STATE(double, rotation)
  VIEW_STATE(double, scale, 1)
  // On top of `scale`; a negative one mirrors.
  VIEW_STATE(double, scaleX, 1)
  VIEW_STATE(double, scaleY, 1)
  VIEW_STATE(QColor, color, Qt::white)

 public:
  // The tag that keeps a graphic out of every fade.
  static inline const QString kDontFade = "Don't Fade";

  QString tag;

  double alpha() const { return color_.alphaF(); }
  void set_alpha(double alpha) { set_color(ColorWith(alpha)); }
  QColor ColorWith(double alpha) const {
    return QColor::fromRgbF(color_.redF(), color_.greenF(), color_.blueF(),
                            float(std::clamp(alpha, 0.0, 1.0)));
  }

  QPointF position() const { return {x_, y_}; }
  void set_position(QPointF position) {
    set_x(position.x());
    set_y(position.y());
  }
};
