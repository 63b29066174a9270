/*
 * Turns table positions and striker state into a list of sprites in view coordinates. Put does the
 * sizing and placing, Strip builds on it for long pictures that start away from a point, and
 * DrawStriker chooses what to add from the striker's aim. Sprites are listed in call order: the
 * ring and decorations come before the striker's picture, the arrow and warning after it.
 */
#include "minigames/flick/table_drawing.h"

#include <cmath>

#include "engine/clock.h"

namespace gameplay {

QPointF TableDrawing::ToView(const QVector3D& table) const {
  // Moves the origin from the view's corner to its centre.
  return camera_.ToView(table, view_) - QPointF(view_.width() / 2, view_.height() / 2);
}

void TableDrawing::Put(const QString& picture, const QVector3D& at, double across, double angle,
                       double opacity, double tall, QRgb tint, QSizeF natural) {
  if (opacity <= 0.001 || across <= 0) return;
  const QPointF place = ToView(at);
  const double sx = across * PixelsPerUnit() / natural.width();
  // A `tall` of 0 means as tall as it is wide.
  const double sy = (tall > 0 ? tall : across) * PixelsPerUnit() / natural.height();
  // Qt applies these to the picture in reverse: it is scaled first, then turned, then moved into
  // place.
  QTransform transform;
  transform.translate(place.x(), place.y());
  transform.rotate(angle);
  transform.scale(sx, sy);
  sprites_.push_back(
      {.picture = picture, .transform = transform, .opacity = opacity, .tint = tint});
}

void TableDrawing::Particles(const ParticleEmitter& emitter, const QVector3D& at) {
  if (emitter.Count() == 0) return;
  const QPointF place = ToView(at);
  // Each sprite is copied, so the emitter's own stay unmoved. Multiplying on the right adds the
  // shift after the sprite's own scale and rotation.
  for (Sprite sprite : emitter.Sprites()) {
    sprite.transform *= QTransform::fromTranslate(place.x(), place.y());
    sprites_.push_back(std::move(sprite));
  }
}

void TableDrawing::Strip(const QString& picture, const QVector3D& at, double heading, double from,
                         double length, double thickness, double opacity) {
  if (length <= 0) return;
  const double radians = heading * M_PI / 180;
  const QVector3D direction(float(std::cos(radians)), 0, float(std::sin(radians)));
  // Put centres its picture, hence the half length: from 1 with length 4 is centred at 3 and
  // covers 1 to 5. The heading is negated because Qt's positive rotation is clockwise on screen.
  Put(picture, at + direction * float(from + length / 2), length, -heading, opacity, thickness,
      0xffffffff, {kNatural, kNatural / 5});
}

void TableDrawing::DrawStriker(const Striker& striker, const QString& picture, double across) {
  const Striker::Aim& aim = striker.AimVisuals();
  const QVector3D at = striker.Position();
  if (aim.forceVisualsShown) {
    // The ring grows with the pull and warms from white to red.
    const double ring = aim.circleScale;
    Put("minigames/flick/force_circle", at, ring, 0, 1 - aim.ratio);
    // The two rings cross-fade: at a ratio of 0.25 the plain one has opacity 0.75 and the hot one
    // 0.25.
    Put("minigames/flick/force_circle_hot", at, ring, 0, aim.ratio);
    Strip("minigames/flick/force_cursor", at, aim.angle, 1, aim.cursorWidth, 0.5, 0.9);
  }
  if (aim.collisionVisualsShown) {
    Put("minigames/flick/collision_circle", aim.collisionPosition, across, 0, 0.9, 0,
        aim.collisionCircleColor.rgba());
    if (aim.collisionCursorShown) {
      Strip("minigames/flick/collision_cursor", aim.collisionPosition, aim.collisionCursorAngle,
            0.858, 1.6, 0.8);
    }
  }
  if (aim.touchIndicatorShown) {
    // A slow breath, so that the striker asks to be pulled.
    const double breath = 0.5 + 0.5 * std::sin(Clock::Time() * 4);
    // As breath goes from 0 to 1, the size swings between 1.5 and 1.65 times the striker's and the
    // opacity between 0.55 and 0.9.
    Put("minigames/flick/touch_indicator", at, across * (1.5 + 0.15 * breath), 0,
        0.55 + 0.35 * breath);
  }
  for (const QString& extra : striker.Elements().pictures) {
    if (striker.Elements().shown) Put(extra, at, across * 1.2, striker.Angle(), striker.Alpha());
  }
  Put(picture, at, across * striker.Scale(), striker.Angle(), striker.Alpha());
  if (aim.forceVisualsShown && aim.arrowWidth > 0) {
    Strip("minigames/flick/force_arrow", at, aim.angle, 1, aim.arrowWidth, 1.4);
  }
  if (aim.onTopOfPuckShown) Put("minigames/flick/on_top_warning", at, across * 1.3);
}

}  // namespace gameplay
