/*
 * Turns taps, drags and pinches into the zoom and focus of the table layout. Press and Move just
 * record the pointer, and Update turns its travel into a pan once per frame while the board is
 * zoomed. A double tap or ToggleZoom glides between the two zoom levels with tweens, whereas a
 * pinch sets zoom and focus directly. The zoomed flag joins these paths: it permits panning and
 * decides which way a toggle goes.
 */
#include "match_ui/camera/camera_manager.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/tween.h"
#include "framework/widgets/layout/change_screen_orientation.h"
#include "game/match_screen.h"
#include "game/match_statics.h"
#include "game/table/match_table.h"

namespace {

// In camera units.
constexpr double kRestHalfHeight = 5;
constexpr double kCloseHalfHeight = 2.75;
constexpr double kDistance = 10;
constexpr double kZoomReach = 3;
constexpr double kPortraitReach = 1.7;
constexpr double kLandscapeReach = 3;
constexpr double kPanPerUnitDragged = 0.02;

// 5 / 2.75, or about 1.82 times the resting size. It is also the upper limit for a pinch.
constexpr double kCloseZoom = kRestHalfHeight / kCloseHalfHeight;
constexpr double kZoomSeconds = 0.25;
constexpr double kDoubleTapSeconds = 0.2;
constexpr double kSmoothingSeconds = 0.05;
constexpr double kSlack = 0.2;

double Length(QPointF vector) { return std::hypot(vector.x(), vector.y()); }

// One step of a critically damped spring.
QPointF SmoothDamp(QPointF from, QPointF to, QPointF& velocity, double seconds) {
  constexpr double kStiffness = 2 / kSmoothingSeconds;
  // The exponential keeps the step stable however long the frame is. From standstill, a frame of
  // 1/60 second gives a decay of 0.51 and closes about 14% of the gap.
  const double decay = std::exp(-kStiffness * seconds);
  const QPointF drift = (velocity + kStiffness * (from - to)) * seconds;
  velocity = (velocity - kStiffness * drift) * decay;
  return to + (from - to + drift) * decay;
}

}  // namespace

void CameraManager::OnStart() { MatchTable::Instance()->BringToFront(); }

double CameraManager::CameraUnit() const {
  // The zoom is divided out, so the unit is measured at rest. A viewport 1000 high with a rest
  // scale of 0.5 gives 1000 / 10 / 0.5 = 200 table units.
  const double restScale = layout_->boardScale() / layout_->zoom();
  return layout_->viewport().height() / (2 * kRestHalfHeight) / restScale;
}

QPointF CameraManager::WithinReach(QPointF focus, double share) const {
  const double reach = share * CameraUnit() *
                       (ChangeScreenOrientation::isPortrait() ? kPortraitReach : kLandscapeReach);
  // Shortens the vector but keeps its direction. A zero focus is not longer than the reach, so it
  // is returned before any division by its length.
  return Length(focus) > reach ? focus * (reach / Length(focus)) : focus;
}

void CameraManager::Press(QPointF point) {
  lastPosition = startPosition = pointer_ = point;
  if (lastTapTime && Clock::Time() - *lastTapTime < kDoubleTapSeconds) {
    // Forgotten after a double tap, so that a third quick tap begins a new pair instead of
    // toggling back.
    lastTapTime.reset();
    ToggleZoomAt(point);
  } else {
    lastTapTime = Clock::Time();
  }
}

void CameraManager::Update() {
  if (!lastPosition) return;
  // Taken before the checks below, so that movement made while not zoomed or within the slack is
  // used up and does not arrive later as a jump.
  const QPointF dragged = pointer_ - *std::exchange(lastPosition, pointer_);
  if (!zoomed() || Length(pointer_ - startPosition) <= kSlack) return;
  // The focus moves against the finger, so the board follows it. With a unit of 200, a drag of 10
  // aims 10 * 0.02 * 200 = 40 table units away.
  const QPointF target = layout_->focus() - dragged * kPanPerUnitDragged * CameraUnit();
  layout_->set_focus(WithinReach(SmoothDamp(layout_->focus(), target, vel, Clock::DeltaTime())));
}

void CameraManager::ToggleZoom() { ToggleZoomAt(layout_->boardCenter()); }

void CameraManager::ToggleZoomAt(QPointF point) {
  if (MatchScreen::Current().OccludeTouches()) return;
  if (!zoomed()) return ZoomIn(point);
  set_zoomed(false);
  GlideTo(1, {});
}

// It goes only part of the way to the point, as seen from the camera's height.
void CameraManager::ZoomIn(QPointF point) {
  // Asked only on the way in, so a board that is already close can still be zoomed out.
  if (!MatchStatics::InGame()) return;
  set_zoomed(true);
  const QPointF onTable = layout_->ToTable(point);
  // The focus stays under 3 units from the middle however far out the point is. A point 10 units
  // out gives 10 * 3 / hypot(10, 10), about 2.1 units.
  GlideTo(kCloseZoom,
          onTable * (kZoomReach / std::hypot(Length(onTable) / CameraUnit(), kDistance)));
}

void CameraManager::GlideTo(double zoom, QPointF focus) {
  // Otherwise the next pan would start with the speed of the last one.
  vel = {};
  Tween::To(layout_->zoom_property(), zoom, kZoomSeconds);
  Tween::To(layout_->focus_property(), focus, kZoomSeconds);
}

void CameraManager::Pinch(QPointF point, double factor) {
  if (!MatchStatics::InGame() || MatchScreen::Current().OccludeTouches()) return;
  // A glide still running would overwrite the values set below.
  Tween::Kill(layout_->zoom_property());
  Tween::Kill(layout_->focus_property());
  // Must be read before the zoom changes. Afterwards another table point lies under the fingers,
  // and the difference is how far the focus has to shift.
  const QPointF held = layout_->ToTable(point);
  const double zoom = std::clamp(layout_->zoom() * factor, 1.0, kCloseZoom);
  layout_->set_zoom(zoom);
  // The reach shrinks with the zoom, so that zooming right out brings the board back to its place.
  layout_->set_focus(WithinReach(layout_->focus() + held - layout_->ToTable(point),
                                 (zoom - 1) / (kCloseZoom - 1)));
  set_zoomed(!qFuzzyCompare(zoom, 1));
}
