#pragma once

#include <QtQml/qqml.h>

#include <QPointF>
#include <QTransform>

// Where a card's centre lies, in table units, and how large and how tilted it is.
struct CardPose {
  Q_GADGET
  QML_VALUE_TYPE(cardPose)
  Q_PROPERTY(QPointF position MEMBER position)
  Q_PROPERTY(double scale MEMBER scale)
  Q_PROPERTY(double angle MEMBER angle)

 public:
  // Pushed along the card's own length.
  CardPose Raised(double distance) const {
    return {position + QTransform().rotate(angle).map(QPointF(0, -distance)), scale, angle};
  }

  bool operator==(const CardPose&) const = default;

  QPointF position;
  double scale = 1;
  double angle = 0;  // Degrees clockwise.
};

inline CardPose Lerp(const CardPose& from, const CardPose& to, double progress) {
  return {from.position + (to.position - from.position) * progress,
          from.scale + (to.scale - from.scale) * progress,
          from.angle + (to.angle - from.angle) * progress};
}
