#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include "engine/particles.h"
#include "engine/picking.h"
#include "engine/skeleton.h"
#include "framework/widgets/effects/hsv_effect.h"
#include "match_ui/animation/graphic.h"
#include "match_ui/themes/theme_template.h"

// A piece of scenery: a picture, a skeleton or an emitter. Its `x` and `y` are in local units, and
// it is drawn away from its home by as much as they have changed.
class Prop : public Graphic {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A theme makes its props")
  // From the prop's own drawing to board units.
  Q_PROPERTY(QMatrix4x4 matrix READ matrix NOTIFY placed)
  VIEW_STATE(QString, picture)
  VIEW_PART(Skeleton, skeleton)
  VIEW_PART(ParticleEmitter, emitter)
  VIEW_PART(HSVEffect, recoloring)
  VIEW_STATE(QPointF, home)
  // Anticlockwise degrees on top of `rotation`. Turns about x and y show as foreshortening.
  VIEW_STATE(QVector3D, angles)
  VIEW_STATE(QPointF, jolt)
  VIEW_STATE(double, wobble)

 public:
  struct Shaking {
    double seconds, strength;
    int vibrato;
    Tween::Fading fading = Tween::Fading::Out;
  };

  Prop(PropTemplate source, Prop* parent);

  // Goes to its home in that layout of the table.
  void Arrange(size_t layout);
  double unit() const { return source_.unit; }
  QTransform ToBoard() const;
  QMatrix4x4 matrix() const { return QMatrix4x4(ToBoard()); }
  std::optional<HitArea> Area() const;

  Tween ShakePosition(const Shaking& shaking);
  Tween ShakeRotation(const Shaking& shaking);
  void SetTrigger(const QString& trigger);

 signals:
  void placed();

 private:
  void OnCreate() override;

  PropTemplate source_;
  Prop* parent_;
  double size_ = 1;
  std::map<QString, size_t> times_triggered_;
};
