/*
 * Wraps a Box2D world in bodies that the game can hold, step and query. During a step the listener
 * only records contacts, because Box2D forbids changing the world then. Step afterwards limits and
 * slows the moving bodies, and last tells the handlers, first of solid contacts and then of sensor
 * entries. Each Box2D body carries a pointer to its PhysicsBody, which is how contacts and queries
 * find their way back. The queries gather candidates by bounding box and then test the exact
 * shape.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/clock.h"

namespace {

b2Vec2 ToB2(QVector2D v) { return {v.x(), v.y()}; }
QVector2D FromB2(const b2Vec2& v) { return {v.x, v.y}; }

PhysicsBody* BodyOf(const b2Fixture* fixture) {
  // Add stores this pointer before the fixture exists, so each fixture made there leads to a body.
  return reinterpret_cast<PhysicsBody*>(
      const_cast<b2Fixture*>(fixture)->GetBody()->GetUserData().pointer);
}

bool InMask(const b2Fixture* fixture, LayerMask layers) {
  return (fixture->GetFilterData().categoryBits & layers) != 0;
}

b2Filter FilterFor(PhysicsLayer layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(LayerBit(layer));
  // Box2D lets two fixtures touch only if each one's mask holds the other's category. A mask of 0
  // thus rules out contacts for layers that are not solid, though queries still find them, since
  // InMask reads the category alone.
  filter.maskBits = LayerBit(layer) & kSolidLayers ? static_cast<uint16>(kSolidLayers) : 0;
  return filter;
}

}  // namespace

// Gathers what the solver reports, to be told once the step is over and the world is unlocked.
class PhysicsWorld::Listener : public b2ContactListener {
 public:
  // One solid contact that began in this step. The bodies are copied out, so the entry can still
  // be told after Box2D has freed the contact.
  struct Pending {
    b2Contact* contact;
    bool solved = false;
    PhysicsBody *a, *b;
    b2Vec2 point{0, 0}, normal{0, 0};
    float separation = 0, impulse = 0;
  };

  void BeginContact(b2Contact* contact) override {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
      sensed.push_back(contact);
      return;
    }
    pending.push_back(
        {contact, false, BodyOf(contact->GetFixtureA()), BodyOf(contact->GetFixtureB())});
  }

  void EndContact(b2Contact* contact) override {
    // A contact may begin and end within one step; what it was is already copied out.
    for (Pending& entry : pending) {
      // Box2D may give a freed contact's address to a new one within the same step; a stale
      // pointer here would let PostSolve fill in the wrong entry.
      if (entry.contact == contact) entry.contact = nullptr;
    }
    // The sensed list is read after the step through these pointers, so an ended contact has to
    // leave it.
    std::erase(sensed, contact);
  }

  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    for (Pending& entry : pending) {
      // Continuous collision can solve a contact several times in a step; the first solution is
      // kept. A contact that lasts from an earlier step has no entry, so handlers hear of new
      // touches and not of continued ones.
      if (entry.contact != contact || entry.solved) continue;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      const int points = contact->GetManifold()->pointCount;
      entry.solved = true;
      entry.normal = manifold.normal;
      entry.point = manifold.points[0];
      entry.separation = manifold.separations[0];
      // Two contact points become one report: their midpoint, the smaller separation and the
      // summed impulse. Separations of -0.01 and -0.03 give -0.03, and impulses of 2 and 3 give 5.
      for (int i = 1; i < points; ++i) {
        entry.point = 0.5f * (entry.point + manifold.points[i]);
        entry.separation = std::min(entry.separation, manifold.separations[i]);
      }
      for (int i = 0; i < impulse->count; ++i) entry.impulse += impulse->normalImpulses[i];
    }
  }

  std::vector<Pending> pending;
  std::vector<b2Contact*> sensed;
  std::vector<std::pair<PhysicsBody*, PhysicsBody*>> entered;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), listener_(std::make_unique<Listener>()) {
  world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
  world_->SetContactListener(nullptr);
  world_.reset();
}

PhysicsBody* PhysicsWorld::Add(const BodySpec& spec) {
  auto body = std::unique_ptr<PhysicsBody>(new PhysicsBody);
  b2BodyDef def;
  def.type = spec.kind == BodySpec::Kind::Dynamic     ? b2_dynamicBody
             : spec.kind == BodySpec::Kind::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody;
  def.position = ToB2(spec.position);
  def.linearDamping = spec.linear_damping;
  def.angularDamping = spec.angular_damping;
  def.bullet = spec.bullet;
  // The body stays at this address when the vector grows, because the vector holds pointers to
  // heap objects.
  def.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  body->body_ = world_->CreateBody(&def);
  body->layer_ = spec.layer;
  body->radius_ = spec.radius;
  body->max_speed_ = spec.max_speed;
  body->rolling_friction_ = spec.rolling_friction;
  body->sensor_ = spec.sensor;
  body->dynamic_ = spec.kind == BodySpec::Kind::Dynamic;

  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  if (spec.radius > 0) {
    circle.m_radius = spec.radius;
    fixture.shape = &circle;
    // Box2D derives mass from density and area, so dividing by the area brings back the mass asked
    // for. For a box with half sizes 1 and 0.5 the area is 2, and a mass of 2 gives a density of
    // 1.
    fixture.density = spec.mass / (std::numbers::pi_v<float> * spec.radius * spec.radius);
  } else {
    box.SetAsBox(spec.half_size.x(), spec.half_size.y());
    fixture.shape = &box;
    fixture.density = spec.mass / std::max(4 * spec.half_size.x() * spec.half_size.y(), 1e-6f);
  }
  fixture.restitution = spec.restitution;
  fixture.restitutionThreshold = kRestitutionThreshold;
  fixture.friction = spec.friction;
  fixture.isSensor = spec.sensor;
  fixture.filter = FilterFor(spec.layer);
  body->main_ = body->body_->CreateFixture(&fixture);

  if (spec.touch_radius > 0) {
    b2CircleShape ring;
    ring.m_radius = spec.touch_radius;
    b2FixtureDef touch;
    touch.shape = &ring;
    // The ring must add nothing to the mass worked out from the main fixture.
    touch.density = 0;
    touch.isSensor = true;
    touch.filter = FilterFor(PhysicsLayer::StrikerTouch);
    body->touch_ = body->body_->CreateFixture(&touch);
  }
  bodies_.push_back(std::move(body));
  return bodies_.back().get();
}

void PhysicsWorld::Remove(PhysicsBody* body) {
  if (!body) return;
  const auto found =
      std::ranges::find_if(bodies_, [&](const auto& kept) { return kept.get() == body; });
  if (found == bodies_.end()) return;
  // Entries naming the body go before it is freed. Its sensed contacts leave through EndContact,
  // which DestroyBody triggers for touching fixtures.
  std::erase_if(listener_->pending,
                [&](const Listener::Pending& entry) { return entry.a == body || entry.b == body; });
  world_->DestroyBody(body->body_);
  bodies_.erase(found);
}

void PhysicsWorld::Step(float seconds) {
  listener_->pending.clear();
  listener_->entered.clear();
  // The two numbers are Box2D's velocity and position iterations.
  world_->Step(seconds, 8, 3);

  for (const auto& body : bodies_) {
    if (!body->dynamic_ || !body->active_) continue;
    b2Body& solid = *body->body_;
    const b2Vec2 velocity = solid.GetLinearVelocity();
    const float speed = velocity.Length();
    if (body->max_speed_ > 0 && speed > body->max_speed_) {
      solid.SetLinearVelocity((body->max_speed_ / speed) * velocity);
    }
    if (const float slowing = body->rolling_friction_ * seconds; slowing > 0 && speed > 0) {
      // The speed and velocity read above are from before the limit, so the limit is applied again
      // here. With a speed of 12, a maximum of 10 and a slowing of 0.5, the factor is 9.5 / 12 and
      // the body ends at 9.5.
      const float kept = std::min(speed, body->max_speed_ > 0 ? body->max_speed_ : speed);
      solid.SetLinearVelocity((std::max(kept - slowing, 0.0f) / speed) * velocity);
      const float spin = solid.GetAngularVelocity();
      // Dividing by the radius turns the loss of speed at the rim into a loss of spin; the floor
      // serves boxes, whose radius is not positive.
      const float spin_slowing = slowing / std::max(body->radius_, 0.1f);
      // A spin smaller than the loss becomes zero, since subtracting would start it turning the
      // other way.
      solid.SetAngularVelocity(std::abs(spin) <= spin_slowing ? 0
                               : spin > 0                     ? spin - spin_slowing
                                                              : spin + spin_slowing);
    }
  }

  for (b2Contact* contact : listener_->sensed) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    const b2Fixture* sensor = a->IsSensor() ? a : b;
    const b2Fixture* other = sensor == a ? b : a;
    // Two sensors meeting are nobody's entry.
    if (other->IsSensor()) continue;
    listener_->entered.emplace_back(BodyOf(sensor), BodyOf(other));
  }
  listener_->sensed.clear();

  // A handler may remove bodies or add velocity: each one is told from a copy, and only while
  // both bodies are still here.
  const auto pending = std::move(listener_->pending);
  listener_->pending.clear();
  const auto alive = [this](const PhysicsBody* body) {
    // Only addresses are compared, so a pointer to a removed body is never followed.
    return std::ranges::any_of(bodies_, [&](const auto& kept) { return kept.get() == body; });
  };
  for (const Listener::Pending& entry : pending) {
    // A contact that began but was never solved has no point, normal or impulse to tell.
    if (!entry.solved) continue;
    const QVector2D normal = FromB2(entry.normal);  // From A to B.
    const QVector2D point = FromB2(entry.point);
    const std::pair<PhysicsBody*, PhysicsBody*> sides[] = {{entry.a, entry.b}, {entry.b, entry.a}};
    for (const auto& [self, other] : sides) {
      // Checked anew for each side, because the first side's handler may have removed either body.
      if (!alive(self) || !alive(other) || !self->on_contact) continue;
      // Each side gets the normal that points at itself. With a normal of (1, 0) and an impulse of
      // 5, A is told (-5, 0) and B is told (5, 0).
      const QVector2D towards_self = self == entry.b ? normal : -normal;
      self->on_contact(
          {self, other, point, towards_self, entry.separation, towards_self * entry.impulse});
    }
  }
  const auto entered = std::move(listener_->entered);
  for (const auto& [sensor, other] : entered) {
    if (alive(sensor) && alive(other) && sensor->on_enter) sensor->on_enter(other);
  }
}

namespace {

// Lets a lambda serve as a Box2D query: returning true goes on to the next fixture, returning
// false ends the search.
class FixtureQuery : public b2QueryCallback {
 public:
  explicit FixtureQuery(std::function<bool(b2Fixture*)> visit) : visit_(std::move(visit)) {}
  bool ReportFixture(b2Fixture* fixture) override { return visit_(fixture); }

 private:
  std::function<bool(b2Fixture*)> visit_;
};

// The box around both points, widened by the margin on every side.
b2AABB Around(b2Vec2 a, b2Vec2 b, float margin) {
  b2AABB box;
  box.lowerBound = b2Min(a, b) - b2Vec2(margin, margin);
  box.upperBound = b2Max(a, b) + b2Vec2(margin, margin);
  return box;
}

}  // namespace

std::optional<SweepHit> PhysicsWorld::SweepCircle(QVector2D from, float radius, QVector2D direction,
                                                  float distance, LayerMask layers,
                                                  const PhysicsBody* ignore) const {
  // A direction too short to normalise, or no distance to travel, hits nothing.
  if (direction.lengthSquared() < 1e-12f || distance <= 0) return std::nullopt;
  const QVector2D unit = direction.normalized();
  const b2Vec2 start = ToB2(from);
  const b2Vec2 travel = ToB2(unit * distance);
  b2CircleShape disc;
  disc.m_radius = radius;

  std::optional<SweepHit> best;
  FixtureQuery query([&](b2Fixture* fixture) {
    if (fixture->IsSensor() || !InMask(fixture, layers) || BodyOf(fixture) == ignore) return true;
    // The fixture stands still as A while the disc travels as B, which settles the direction of
    // the normal.
    b2ShapeCastInput input;
    input.proxyA.Set(fixture->GetShape(), 0);
    input.proxyB.Set(&disc, 0);
    input.transformA = fixture->GetBody()->GetTransform();
    input.transformB.Set(start, 0);
    input.translationB = travel;
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return true;
    // Lambda is the share of the travel covered before the touch: 0.25 of a distance of 8 is a hit
    // at 2.
    const float at = output.lambda * distance;
    if (!best || at < best->distance) {
      // The cast's normal points from the fixed shape towards the moving disc.
      best = SweepHit{BodyOf(fixture), FromB2(output.point), FromB2(output.normal), at};
    }
    // Fixtures come in no order of distance, so the search goes on after a hit and keeps the
    // nearest.
    return true;
  });
  world_->QueryAABB(&query, Around(start, start + travel, radius));
  return best;
}

PhysicsBody* PhysicsWorld::BodyAt(QVector2D point, LayerMask layers) const {
  PhysicsBody* found = nullptr;
  const b2Vec2 at = ToB2(point);
  FixtureQuery query([&](b2Fixture* fixture) {
    // Sensors count here, unlike in SweepCircle and Overlaps. Where several bodies cover the
    // point, whichever Box2D reports first is returned.
    if (!InMask(fixture, layers) || !fixture->TestPoint(at)) return true;
    found = BodyOf(fixture);
    return false;
  });
  world_->QueryAABB(&query, Around(at, at, 0.001f));
  return found;
}

bool PhysicsWorld::Overlaps(QVector2D centre, float radius, LayerMask layers,
                            const PhysicsBody* ignore) const {
  bool overlaps = false;
  b2CircleShape disc;
  disc.m_radius = radius;
  b2Transform placed;
  placed.Set(ToB2(centre), 0);
  FixtureQuery query([&](b2Fixture* fixture) {
    if (fixture->IsSensor() || !InMask(fixture, layers) || BodyOf(fixture) == ignore) return true;
    overlaps =
        b2TestOverlap(fixture->GetShape(), 0, &disc, 0, fixture->GetBody()->GetTransform(), placed);
    // One overlap answers the question, so the search ends there.
    return !overlaps;
  });
  world_->QueryAABB(&query, Around(ToB2(centre), ToB2(centre), radius));
  return overlaps;
}

void PhysicsWorld::FixedUpdate() { Step(static_cast<float>(Clock::kFixedStep)); }

bool PhysicsWorld::Resting() const {
  return std::ranges::none_of(bodies_, [](const auto& body) {
    // Static, kinematic, inactive and disabled bodies do not count. A dynamic one rests when Box2D
    // has put it to sleep, which comes some time after it has slowed down.
    return body->dynamic_ && body->active_ && body->body_->IsEnabled() && body->body_->IsAwake();
  });
}

QVector2D PhysicsBody::Position() const { return FromB2(body_->GetPosition()); }
// Angles are degrees outside and radians in Box2D, but angular velocity stays in radians per
// second on both sides.
float PhysicsBody::Angle() const { return body_->GetAngle() * 180 / std::numbers::pi_v<float>; }
QVector2D PhysicsBody::Velocity() const { return FromB2(body_->GetLinearVelocity()); }
float PhysicsBody::AngularVelocity() const { return body_->GetAngularVelocity(); }
float PhysicsBody::Mass() const { return body_->GetMass(); }

void PhysicsBody::SetPosition(QVector2D position) {
  // This places the body at once, without sweeping through what lies between, and keeps its angle.
  body_->SetTransform(ToB2(position), body_->GetAngle());
}
void PhysicsBody::SetAngle(float degrees) {
  body_->SetTransform(body_->GetPosition(), degrees * std::numbers::pi_v<float> / 180);
}
void PhysicsBody::SetVelocity(QVector2D velocity) { body_->SetLinearVelocity(ToB2(velocity)); }
void PhysicsBody::SetAngularVelocity(float radians) { body_->SetAngularVelocity(radians); }

void PhysicsBody::AddVelocityChange(QVector2D change) {
  b2Vec2 velocity = body_->GetLinearVelocity() + ToB2(change);
  // The limit applies to the sum: at a maximum of 10, adding 4 to a velocity of 8 in the same
  // direction gives 10, not 12.
  if (const float speed = velocity.Length(); max_speed_ > 0 && speed > max_speed_) {
    velocity *= max_speed_ / speed;
  }
  body_->SetLinearVelocity(velocity);
  body_->SetAwake(true);
}

// An inactive body takes no push and gives none. A dynamic one becomes kinematic and a sensor, and
// Box2D reports its mass as 0 until it is active again; for the other kinds only the sensor flag
// changes.
void PhysicsBody::SetPhysicsActive(bool active) {
  active_ = active;
  if (!dynamic_) {
    main_->SetSensor(sensor_ || !active);
    return;
  }
  body_->SetType(active ? b2_dynamicBody : b2_kinematicBody);
  // A body made as a sensor remains one when it is activated.
  main_->SetSensor(sensor_ || !active);
  if (!active) {
    // A kinematic body would otherwise keep coasting at its last velocity.
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
  } else {
    body_->SetAwake(true);
  }
}

void PhysicsBody::SetTouchEnabled(bool enabled) {
  if (!touch_) return;
  b2Filter filter = touch_->GetFilterData();
  // With no category bit the ring matches no layer mask, so queries pass it over; the fixture
  // itself stays.
  filter.categoryBits = enabled ? static_cast<uint16>(LayerBit(PhysicsLayer::StrikerTouch)) : 0;
  touch_->SetFilterData(filter);
}

void PhysicsBody::SetLinearDamping(float damping) { body_->SetLinearDamping(damping); }
float PhysicsBody::LinearDamping() const { return body_->GetLinearDamping(); }
void PhysicsBody::SetEnabled(bool enabled) { body_->SetEnabled(enabled); }

bool PhysicsBody::IsMoving() const {
  if (!body_->IsEnabled()) return false;
  // Both limits are squares: about 0.03 units a second for the speed and 0.1 radians a second for
  // the spin.
  return body_->GetLinearVelocity().LengthSquared() > 0.001f ||
         body_->GetAngularVelocity() * body_->GetAngularVelocity() > 0.01f;
}
