/*
 * Moves the flick camera and converts between view pixels and table points. The zoom and offset
 * setters only choose a direction; LateUpdate advances zoomT_ and offsetT_ and derives the zoom
 * and position from them. localPosition_ keeps the table's z in its y, which the follow step and
 * both conversions rely on.
 */
#include "minigames/flick/camera_controller.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "minigames/flick/lock_rotation.h"

namespace gameplay {

CameraController::CameraController() {
  // OutBack runs past 1 before it settles, so a zoom in briefly goes closer than its end value.
  zoomInCurve = [](double t) { return QEasingCurve(QEasingCurve::OutBack).valueForProgress(t); };
  zoomOutCurve = [](double t) { return QEasingCurve(QEasingCurve::InOutSine).valueForProgress(t); };
}

void CameraController::OnStart() {
  // Up to an aspect of 0.5 the zoomed in view reaches 15 units to each side; wider views keep the
  // sizes for 0.5, 33 out and 30 in. So x is the larger, zoomed out size.
  const float a = std::min(aspect_, 0.5f);
  minMaxZoom_ = {16.5f / a, 15 / a};
  orthographicSize_ = minMaxZoom_.x();
  SetShouldZoomIn(true);
  maxOffset = {0, -2.5f, 0};
  SetShouldOffset(false);
}

void CameraController::SetShouldZoomIn(bool value) {
  // zoomT_ runs on past 0 and 1, so a change puts it back at its starting end; a repeated value
  // must not restart the move.
  if (shouldZoomIn_ == value) return;
  shouldZoomIn_ = value;
  zoomT_ = value ? 0 : 1;
}

void CameraController::SetShouldOffset(bool value) {
  if (shouldOffset_ == value) return;
  shouldOffset_ = value;
  offsetT_ = value ? 0 : 1;
}

void CameraController::SetRotation(float angle) {
  rotation_ = angle;
  LockRotation::cameraRotation = angle;
}

void CameraController::LateUpdate() {
  const float dt = float(Clock::DeltaTime());
  zoomT_ += dt * (shouldZoomIn_ ? zoomInSpeed : -zoomOutSpeed);
  offsetT_ += dt * (shouldOffset_ ? zoomInSpeed : -zoomOutSpeed);
  const Curve& zoom = shouldZoomIn_ ? zoomInCurve : zoomOutCurve;
  const Curve& offset_curve = shouldOffset_ ? zoomInCurve : zoomOutCurve;
  orthographicSize_ = minMaxZoom_.x() + float(zoom(std::clamp(zoomT_, 0.0f, 1.0f))) *
                                            (minMaxZoom_.y() - minMaxZoom_.x());
  const QVector3D o = maxOffset * float(offset_curve(std::clamp(offsetT_, 0.0f, 1.0f)));
  if (!followTarget_) {
    localPosition_ = o;
    return;
  }
  const QVector3D target = followTarget_->Position();
  const QVector3D used = shouldOffset_ ? o : QVector3D();
  const QVector3D goal(std::clamp(target.x(), minPosition.x(), maxPosition.x()) + used.x(),
                       std::clamp(target.z(), minPosition.z(), maxPosition.z()) + used.y(),
                       used.z());
  // Covers 10% of the gap at a dt of 0.02; the clamp keeps a frame longer than 0.2 seconds from
  // overshooting.
  localPosition_ += (goal - localPosition_) * std::clamp(dt * 5, 0.0f, 1.0f);
}

bool CameraController::Resting() const {
  const bool zoom_done = shouldZoomIn_ ? zoomT_ >= 1 : zoomT_ <= 0;
  const bool offset_done = shouldOffset_ ? offsetT_ >= 1 : offsetT_ <= 0;
  // Never rests with a target, which may move at any time.
  return zoom_done && offset_done && !followTarget_;
}

double CameraController::PixelsPerUnit(QSizeF size) const {
  return size.height() / (2 * std::max(orthographicSize_, 0.01f));
}

QVector3D CameraController::ToTable(QPointF pixel, QSizeF size) const {
  const double scale = PixelsPerUnit(size);
  const double right = (pixel.x() - size.width() / 2) / scale;
  const double up = (size.height() / 2 - pixel.y()) / scale;
  const double turn = rotation_ * M_PI / 180;
  // Turns view axes into table axes: at 90 degrees, right 1 and up 0 give x 0 and z 1. ToView
  // applies the opposite turn, so the two must change together.
  const double x = right * std::cos(turn) - up * std::sin(turn);
  const double z = right * std::sin(turn) + up * std::cos(turn);
  return {float(x + localPosition_.x()), 0, float(z + localPosition_.y())};
}

QPointF CameraController::ToView(const QVector3D& table, QSizeF size) const {
  const double scale = PixelsPerUnit(size);
  const double x = table.x() - localPosition_.x();
  const double z = table.z() - localPosition_.y();
  const double turn = rotation_ * M_PI / 180;
  const double right = x * std::cos(turn) + z * std::sin(turn);
  const double up = -x * std::sin(turn) + z * std::cos(turn);
  return {size.width() / 2 + right * scale, size.height() / 2 - up * scale};
}

}  // namespace gameplay
