#pragma once

#include <QColor>
#include <QSizeF>
#include <QVector3D>
#include <vector>

#include "engine/particles.h"
#include "engine/sprite_item.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/striker.h"

namespace gameplay {

// Puts pictures on the table as the camera sees it. Discs and rings are drawn at a natural size of
// 100 canvas units across.
class TableDrawing {
 public:
  static constexpr double kNatural = 100;

  TableDrawing(std::vector<Sprite>& sprites, const CameraController& camera, QSizeF view)
      : sprites_(sprites), camera_(camera), view_(view) {}

  double PixelsPerUnit() const { return camera_.PixelsPerUnit(view_); }
  QPointF ToView(const QVector3D& table) const;

  // A picture centred on `at`, `across` table units wide (and `tall` high, if given), turned
  // clockwise on screen by `angle`.
  // `natural` is the picture's own size in canvas units.
  void Put(const QString& picture, const QVector3D& at, double across, double angle = 0,
           double opacity = 1, double tall = 0, QRgb tint = 0xffffffff,
           QSizeF natural = {kNatural, kNatural});
  // A strip that starts `from` table units out of `at` along `heading` (degrees, counter-clockwise
  // from +x) and runs `length` units: an arrow or a dotted line.
  void Strip(const QString& picture, const QVector3D& at, double heading, double from,
             double length, double thickness, double opacity = 1);

  // What an emitter has in the air, thrown from `at` on the table at the view's own scale.
  void Particles(const ParticleEmitter& emitter, const QVector3D& at);

  // The striker with its aim: force ring, arrow, path and predicted contact.
  void DrawStriker(const Striker& striker, const QString& picture, double across);

 private:
  std::vector<Sprite>& sprites_;
  const CameraController& camera_;
  QSizeF view_;
};

}  // namespace gameplay
