/*
 * Places a piece of scenery on the board and plays its shakes and animations. ToBoard() combines
 * the home set by Arrange(), the movement away from the starting position, shakes, turns and the
 * parent's transform. Changes to those inputs emit `placed`, which also passes from parent to
 * child, so a bound matrix is read again. Area() uses the same transform, so taps land where the
 * prop is drawn.
 */
#include "match_ui/themes/prop.h"

#include <QtMath>

namespace {

// A pair that is missing or of the wrong length counts as the origin.
QPointF PointOf(const std::vector<double>& pair) {
  return pair.size() == 2 ? QPointF(pair[0], pair[1]) : QPointF();
}

// Full size at 0 degrees, half at 60, nothing at 90, and mirrored beyond that.
double Foreshortening(float degrees) { return std::cos(qDegreesToRadians(degrees)); }

}  // namespace

Prop::Prop(PropTemplate source, Prop* parent)
    : picture_(source.picture),
      skeleton_(Add<Skeleton>(source.rig)),
      emitter_(Add<ParticleEmitter>(source.effect)),
      recoloring_(source.recolored ? Add<HSVEffectSprite>() : nullptr),
      source_(std::move(source)),
      parent_(parent) {
  // `source` has been moved from by now, so the body must read `source_`.
  setObjectName(source_.name);
  set_position(PointOf(source_.local));
  set_rotation(source_.rotation);
  set_scale(source_.scale);
  set_scaleX(source_.scaleX);
  set_alpha(source_.alpha);

  using Change = void (Prop::*)();
  for (Change change : std::initializer_list<Change>{&Prop::homeChanged, &Prop::anglesChanged,
                                                     &Prop::joltChanged, &Prop::wobbleChanged}) {
    connect(this, change, this, &Prop::placed);
  }
  for (auto change : {&Graphic::xChanged, &Graphic::yChanged, &Graphic::rotationChanged,
                      &Graphic::scaleChanged, &Graphic::scaleXChanged, &Graphic::scaleYChanged}) {
    connect(this, change, this, &Prop::placed);
  }
  // A child's transform includes its parent's, so it has to be redrawn when the parent moves.
  if (parent) connect(parent, &Prop::placed, this, &Prop::placed);
}

void Prop::OnCreate() { emitter_->SetEmitting(source_.emitting); }

void Prop::Arrange(size_t layout) {
  // A layout without a home leaves the prop where it was.
  if (layout >= source_.homes.size()) return;
  const PropHome& home = source_.homes[layout];
  size_ = home.size;
  home_ = {home.x, home.y};
  // Emitted by hand because `size_` has no signal of its own; both fields must be set first.
  emit homeChanged();
}

QTransform Prop::ToBoard() const {
  // Local y points up and board y down, hence the minus below. A prop that began at (2, 1) and is
  // now at (2.5, 2), with unit 100 and home (300, 400), lands at (350, 300).
  const QPointF moved = (position() - PointOf(source_.local) + jolt_) * source_.unit;
  auto transform = QTransform::fromTranslate(home_.x() + moved.x(), home_.y() - moved.y());
  // QTransform applies the last call first: scaling, then turning, then moving.
  transform.rotate(rotation() - angles_.z() + wobble_ * source_.swing);
  transform.scale(size_ * scale() * scaleX() * Foreshortening(angles_.y()),
                  size_ * scale() * scaleY() * Foreshortening(angles_.x()));
  return parent_ ? transform * parent_->ToBoard() : transform;
}

std::optional<HitArea> Prop::Area() const {
  if (source_.radius <= 0 || !activeInHierarchy()) return std::nullopt;
  // Mapping a line along x lets the radius follow the horizontal scale, the parent's included.
  const QLineF radius = ToBoard().map(QLineF(0, 0, source_.radius, 0));
  return HitArea::Circle(radius.p1(), radius.length());
}

// Each shake starts from rest, so that many quick taps cannot walk a prop away.
Tween Prop::ShakePosition(const Shaking& shaking) {
  Tween::Kill(jolt_property());
  set_jolt({});
  return Tween::Shake(jolt_property(), shaking.seconds, shaking.strength, shaking.vibrato,
                      shaking.fading);
}

Tween Prop::ShakeRotation(const Shaking& shaking) {
  Tween::Kill(wobble_property());
  set_wobble(0);
  return Tween::Shake(wobble_property(), shaking.seconds, shaking.strength, shaking.vibrato,
                      shaking.fading);
}

void Prop::SetTrigger(const QString& trigger) {
  const auto listed = source_.triggers.find(trigger);
  const bool cycles = listed != source_.triggers.end() && !listed->second.empty();
  // Counted per trigger. With three animations listed, the fourth call plays the first again. A
  // trigger without a list is itself the animation's name.
  const size_t turn = times_triggered_[trigger]++;
  skeleton_->Play(0, cycles ? listed->second[turn % listed->second.size()] : trigger);
}
