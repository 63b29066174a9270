/*
 * Turns the point back by the area's angle about its centre, then measures to an upright box or a
 * circle.
 */
#include "engine/picking.h"

#include <QTransform>
#include <cmath>

double HitArea::DistanceTo(QPointF point) const {
  const QPointF local = QTransform().rotate(-degrees_).map(point - centre_);
  const double beside = std::max(std::abs(local.x()) - size_.width() / 2, 0.0);
  const double beyond = std::max(std::abs(local.y()) - size_.height() / 2, 0.0);
  return std::max(std::hypot(beside, beyond) - radius_, 0.0);
}
