#pragma once

#include <QPointF>
#include <optional>

#include "engine/screen.h"

class TableLayout;

// Zooms into the board and pans it. Its view lies under the table, and so gets only the touches
// that no card, marble or button has taken. Points are in canvas units.
class CameraManager : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(bool, zoomed)

 public:
  explicit CameraManager(TableLayout* layout) : Screen(Layer::Scene), layout_(layout) {}

  // About the middle of the board.
  Q_INVOKABLE void ToggleZoom();
  Q_INVOKABLE void Press(QPointF point);
  Q_INVOKABLE void Move(QPointF point) { pointer_ = point; }
  Q_INVOKABLE void Release() { lastPosition.reset(); }
  // Above 1 comes closer; the table stays put under `point` for as long as it can.
  Q_INVOKABLE void Pinch(QPointF point, double factor);

 private:
  void OnStart() override;
  void Update() override;

  void ToggleZoomAt(QPointF point);
  void ZoomIn(QPointF point);
  void GlideTo(double zoom, QPointF focus);
  // The camera reckons in tenths of the screen's height; this is one of them in table units.
  double CameraUnit() const;
  QPointF WithinReach(QPointF focus, double share = 1) const;

  TableLayout* layout_;
  QPointF pointer_;
  std::optional<QPointF> lastPosition;
  QPointF startPosition;
  QPointF vel;
  std::optional<double> lastTapTime;
};
