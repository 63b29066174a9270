#pragma once

#include <QVector2D>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"

class b2World;
class b2Body;
class b2Fixture;

// Rigid discs and walls on the table's plane. A table is seen from above, so the plane's x is the
// table's x and its y is the table's z; there is no gravity. What the flick games need beyond the
// solver lives here: speed caps, contacts told after the step, shots that ignore mass, layers,
// bodies moved by tweens while their physics is off, and a circle swept along a line.

// The layers that picking, sweeps and contact sounds tell apart. `Default` is for the rest.
enum class PhysicsLayer { Default, Striker, Slider, StrikerTouch, Puck, Pocket, Wall };
using LayerMask = unsigned;
constexpr LayerMask LayerBit(PhysicsLayer layer) { return 1u << static_cast<unsigned>(layer); }
template <class... Each>
constexpr LayerMask Layers(Each... layers) {
  return (LayerBit(layers) | ...);
}
constexpr LayerMask kAllLayers = ~0u;
// What meets what when both are solid.
constexpr LayerMask kSolidLayers =
    Layers(PhysicsLayer::Default, PhysicsLayer::Striker, PhysicsLayer::Puck, PhysicsLayer::Wall);

class PhysicsBody;

// A new contact between two solid bodies, as seen from `self`.
struct PhysicsContact {
  PhysicsBody* self = nullptr;
  PhysicsBody* other = nullptr;
  QVector2D point;
  // Away from the other body, towards this one.
  QVector2D normal;
  // Negative while the two overlap.
  float separation = 0;
  // What the step gave this body at the contact; its length is how hard the hit was.
  QVector2D impulse;
};

struct BodySpec {
  enum class Kind { Dynamic, Kinematic, Static };
  Kind kind = Kind::Dynamic;
  PhysicsLayer layer = PhysicsLayer::Default;
  QVector2D position;
  // A disc of this radius; 0 takes the half sizes below as a box.
  float radius = 0;
  QVector2D half_size;
  float mass = 3;
  float restitution = 0.8f;
  float friction = 0.3f;
  float linear_damping = 1.2f;
  float angular_damping = 1.5f;
  // A steady slowing, in units a second per second, as of cloth under a disc: with damping alone
  // a disc creeps on for seconds at speeds nobody sees.
  float rolling_friction = 0;
  bool sensor = false;
  bool bullet = false;
  // 0 for none.
  float max_speed = 0;
  // A wider ring on layer StrikerTouch, for grabbing the body with a finger; 0 for none.
  float touch_radius = 0;
};

struct SweepHit {
  PhysicsBody* body = nullptr;
  // Where the swept disc first touches, and the surface's normal there, towards the disc.
  QVector2D point;
  QVector2D normal;
  float distance = 0;
};

class PhysicsBody {
 public:
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  PhysicsLayer Layer() const { return layer_; }
  float Radius() const { return radius_; }
  QVector2D Position() const;
  // Degrees, counter-clockwise on the plane.
  float Angle() const;
  QVector2D Velocity() const;
  // Radians a second.
  float AngularVelocity() const;
  float Mass() const;

  // Teleports, as a tween does while the body's physics is off.
  void SetPosition(QVector2D position);
  void SetAngle(float degrees);
  void SetVelocity(QVector2D velocity);
  void SetAngularVelocity(float radians);
  // A velocity change, whatever the mass: a shot or a kick. The speed cap holds at once.
  void AddVelocityChange(QVector2D change);

  // Off: kinematic and a sensor, so that a tween moves it and nothing bounces off it.
  void SetPhysicsActive(bool active);
  bool IsPhysicsActive() const { return active_; }
  void SetTouchEnabled(bool enabled);
  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  float MaxSpeed() const { return max_speed_; }
  void SetLinearDamping(float damping);
  float LinearDamping() const;
  // Leaves the world's steps and queries out while hidden.
  void SetEnabled(bool enabled);

  // Squared speed above 0.001, or squared spin above 0.01.
  bool IsMoving() const;

  // Told after the step in which a new contact began, once for each of the two bodies.
  std::function<void(const PhysicsContact&)> on_contact;
  // A sensor's: a solid body came in.
  std::function<void(PhysicsBody* other)> on_enter;
  // Whatever stands for the body in the game.
  void* owner = nullptr;

 private:
  friend class PhysicsWorld;
  PhysicsBody() = default;

  b2Body* body_ = nullptr;
  b2Fixture* main_ = nullptr;
  b2Fixture* touch_ = nullptr;
  PhysicsLayer layer_ = PhysicsLayer::Default;
  float radius_ = 0;
  float max_speed_ = 0;
  float rolling_friction_ = 0;
  bool active_ = true;
  bool sensor_ = false;
  bool dynamic_ = true;
};

// The world and its fixed steps. As a component it steps with the engine's fixed clock, and rests
// when nothing in it moves; tests call `Step` themselves.
class PhysicsWorld : public Component {
  Q_OBJECT

 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  PhysicsBody* Add(const BodySpec& spec);
  void Remove(PhysicsBody* body);

  // One step: the solver, the speed caps, then the contacts of the step, in the order they began.
  void Step(float seconds);

  // The first body that a disc of `radius` meets, moving from `from` along `direction` for at most
  // `distance`. Sensors and `ignore` are passed through.
  std::optional<SweepHit> SweepCircle(QVector2D from, float radius, QVector2D direction,
                                      float distance, LayerMask layers,
                                      const PhysicsBody* ignore = nullptr) const;
  // The body whose disc or touch ring holds the point, sensors included.
  PhysicsBody* BodyAt(QVector2D point, LayerMask layers) const;
  // Whether a disc overlaps a body of these layers, sensors and `ignore` left out.
  bool Overlaps(QVector2D centre, float radius, LayerMask layers,
                const PhysicsBody* ignore = nullptr) const;

  // Below this closing speed contacts do not bounce, so that a slow disc does not stay stuck to a
  // wall in ever smaller bounces.
  static constexpr float kRestitutionThreshold = 0.05f;

 private:
  void FixedUpdate() override;
  bool Resting() const override;

  class Listener;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
};
