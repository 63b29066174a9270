#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector2D>
#include <QVector3D>
#include <limits>

#include "engine/component.h"
#include "engine/tween.h"
#include "minigames/flick/flick_object.h"

namespace gameplay {

// The flick games' camera: it looks straight down on the table, zooms in for a shot and out
// between them, may look a little ahead, and may follow something within bounds. Its
// orthographic size is half the height of the view, in table units.
class CameraController : public Component {
  Q_OBJECT

 public:
  CameraController();

  bool ShouldZoomIn() const { return shouldZoomIn_; }
  void SetShouldZoomIn(bool value);
  bool ShouldOffset() const { return shouldOffset_; }
  void SetShouldOffset(bool value);
  void SetRotation(float angle);
  void SetFollowTarget(FlickObject* target) { followTarget_ = target; }
  void ToggleCamera(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  float GetCurrentZoom() const { return orthographicSize_; }
  QVector2D GetMinMaxZoom() const { return minMaxZoom_; }

  // The view's width over its height; the zoom is set from it when the camera starts.
  void SetAspect(float aspect) { aspect_ = aspect; }
  float Aspect() const { return aspect_; }
  // Where the camera looks on the table, (x, z), and its turn in degrees.
  QVector2D LookAt() const { return {localPosition_.x(), localPosition_.y()}; }
  float Rotation() const { return rotation_; }

  // The table point under a point of a view of `size`, and back.
  QVector3D ToTable(QPointF pixel, QSizeF size) const;
  QPointF ToView(const QVector3D& table, QSizeF size) const;
  // View pixels per table unit.
  double PixelsPerUnit(QSizeF size) const;

  float zoomInSpeed = 3;
  float zoomOutSpeed = 2;
  Curve zoomInCurve;
  Curve zoomOutCurve;
  QVector3D minPosition{-std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()};
  QVector3D maxPosition{std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::infinity()};
  QVector3D maxOffset;

 private:
  void OnStart() override;
  void LateUpdate() override;
  bool Resting() const override;

  Weak<FlickObject> followTarget_;
  float aspect_ = 390.0f / 844;
  float zoomT_ = 0;
  float offsetT_ = 0;
  QVector2D minMaxZoom_{1, 1};
  float orthographicSize_ = 15;
  bool shouldZoomIn_ = false;
  bool shouldOffset_ = false;
  bool enabled_ = true;
  float rotation_ = 0;
  QVector3D localPosition_;
};

}  // namespace gameplay
