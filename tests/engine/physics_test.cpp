/*
 * Runs small scenes through the physics world and checks contacts, speed limits, sensors, queries
 * and how bodies come to rest. The world makes the bodies, velocity changes push them and
 * world.Step moves them on by one fixed step at a time. Handlers set on a body record what it is
 * told, and the test reads that after the steps.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/physics/physics_world.h"

namespace {

using testing::FloatNear;

constexpr float kStep = Clock::kFixedStep;

struct PhysicsTest : testing::Test {
  PhysicsBody* Disc(QVector2D at, float radius = 0.5f, PhysicsLayer layer = PhysicsLayer::Puck) {
    return world.Add({.layer = layer, .position = at, .radius = radius});
  }
  PhysicsBody* Wall(QVector2D at, QVector2D half_size) {
    return world.Add({.kind = BodySpec::Kind::Static,
                      .layer = PhysicsLayer::Wall,
                      .position = at,
                      .half_size = half_size});
  }
  // Gives the number of steps until none of the bodies moves, or -1 if one still does after limit
  // steps.
  int StepsUntilStill(std::initializer_list<PhysicsBody*> bodies, int limit = 2000) {
    for (int steps = 1; steps <= limit; ++steps) {
      world.Step(kStep);
      if (std::ranges::none_of(bodies, &PhysicsBody::IsMoving)) return steps;
    }
    return -1;
  }

  PhysicsWorld world;
};

TEST_F(PhysicsTest, AShotIsAVelocityChangeWhateverTheMassAndTheCapHoldsAfterEachStep) {
  PhysicsBody* light = world.Add({.position = {0, 0}, .radius = 0.5f, .mass = 1});
  PhysicsBody* heavy = world.Add({.position = {0, 5}, .radius = 0.5f, .mass = 30});
  light->AddVelocityChange({6, 0});
  heavy->AddVelocityChange({6, 0});
  EXPECT_EQ(light->Velocity(), heavy->Velocity());

  light->SetMaxSpeed(15);
  // Without damping light doesn't slow down by itself, so the cap alone accounts for the 15.
  light->SetLinearDamping(0);
  light->AddVelocityChange({100, 0});
  EXPECT_THAT(light->Velocity().length(), FloatNear(15, 1e-4f));
  // A collision may push it past the cap within the step; the cap holds again after it.
  PhysicsBody* pusher = world.Add({.position = {-1.2f, 0}, .radius = 0.5f, .mass = 30});
  // The pusher weighs 30 times as much and starts 0.2 short of touching, so the hit can drive
  // light well past 15.
  pusher->AddVelocityChange({60, 0});
  world.Step(kStep);
  EXPECT_LE(light->Velocity().length(), 15 + 1e-4f);
}

TEST_F(PhysicsTest, ANewContactIsToldOnceAfterTheStepWithAllItsParts) {
  PhysicsBody* striker = Disc({0, 0}, 0.5f, PhysicsLayer::Striker);
  PhysicsBody* puck = Disc({3, 0});
  std::vector<PhysicsContact> told;
  bool world_unlocked = false;
  striker->on_contact = [&](const PhysicsContact& contact) {
    told.push_back(contact);
    // A handler may change the world: the step is over.
    contact.self->AddVelocityChange({0, 0.1f});
    world_unlocked = true;
  };
  // The radii add up to 1, so the discs meet with the striker at about 2 and the point between
  // them at 2.5. The 30 steps run on past the hit to show that it is told once.
  striker->AddVelocityChange({15, 0});
  for (int i = 0; i < 30; ++i) world.Step(kStep);

  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(world_unlocked);
  const PhysicsContact& hit = told[0];
  EXPECT_EQ(hit.other, puck);
  // Between the two discs, facing the striker, and about as hard as a 3 kg disc at full speed.
  EXPECT_THAT(hit.point.x(), FloatNear(2.5f, 0.35f));
  EXPECT_THAT(hit.normal.x(), FloatNear(-1, 1e-3f));
  EXPECT_LE(hit.separation, 0.05f);
  EXPECT_LT(hit.impulse.x(), -30);
  EXPECT_GT(hit.impulse.lengthSquared() / 8100, 0.1f);
  EXPECT_GT(puck->Velocity().x(), 5);
}

TEST_F(PhysicsTest, BothSidesHearTheContactWithOppositeNormals) {
  PhysicsBody* a = Disc({0, 0});
  PhysicsBody* b = Disc({2, 0});
  QVector2D seen_by_a, seen_by_b;
  a->on_contact = [&](const PhysicsContact& contact) { seen_by_a = contact.normal; };
  b->on_contact = [&](const PhysicsContact& contact) { seen_by_b = contact.normal; };
  a->AddVelocityChange({8, 0});
  for (int i = 0; i < 30; ++i) world.Step(kStep);
  // The normal points towards the body that is told: a is on the left and hears -1, b hears 1.
  EXPECT_THAT(seen_by_a.x(), FloatNear(-1, 1e-3f));
  EXPECT_THAT(seen_by_b.x(), FloatNear(1, 1e-3f));
}

TEST_F(PhysicsTest, ABulletDoesNotPassThroughAThinWall) {
  PhysicsBody* ball = world.Add(
      {.layer = PhysicsLayer::Striker, .radius = 0.1f, .linear_damping = 0, .bullet = true});
  // The wall is 0.04 thick, so a ball checked only where each step ends could jump over it.
  Wall({3, 0}, {0.02f, 5});
  ball->AddVelocityChange({90, 0});
  for (int i = 0; i < 20; ++i) world.Step(kStep);
  EXPECT_LT(ball->Position().x(), 3);
}

TEST_F(PhysicsTest, SlowDiscsComeOffWallsAndComeToRest) {
  // Slower than the solver's own threshold, a disc would slide along the wall without a bounce.
  PhysicsBody* puck = Disc({0, 0});
  Wall({1.2f, 0}, {0.5f, 5});
  puck->AddVelocityChange({0.5f, 0});
  float lowest = 0;
  for (int i = 0; i < 200; ++i) {
    world.Step(kStep);
    // The lowest speed is kept because the disc slows down again after the bounce, and its last
    // speed might not show one.
    lowest = std::min(lowest, puck->Velocity().x());
  }
  EXPECT_LT(lowest, -0.1f);

  PhysicsBody* spun = Disc({-5, 0});
  spun->AddVelocityChange({15, 0});
  spun->SetAngularVelocity(20);
  const int steps = StepsUntilStill({puck, spun});
  ASSERT_GT(steps, 0);
  EXPECT_LT(steps * kStep, 8);
}

TEST_F(PhysicsTest, WithPhysicsOffATweenMovesTheBodyThroughOthersAsASensor) {
  PhysicsBody* striker = Disc({0, 0}, 0.5f, PhysicsLayer::Striker);
  PhysicsBody* puck = Disc({1, 0});
  striker->SetPhysicsActive(false);
  bool touched = false;
  puck->on_contact = [&](const PhysicsContact&) { touched = true; };
  // Moves the striker from 0 to 2, right through the puck at 1.
  for (int i = 0; i <= 20; ++i) {
    striker->SetPosition({i * 0.1f, 0});
    world.Step(kStep);
  }
  EXPECT_FALSE(touched);
  EXPECT_FALSE(puck->IsMoving());
  EXPECT_THAT(striker->Position().x(), FloatNear(2, 1e-5f));

  striker->SetPhysicsActive(true);
  striker->SetPosition({0, 0});
  striker->AddVelocityChange({10, 0});
  for (int i = 0; i < 10; ++i) world.Step(kStep);
  EXPECT_TRUE(touched);
}

TEST_F(PhysicsTest, ASensorHearsASolidBodyComeIn) {
  PhysicsBody* goal = world.Add(
      {.kind = BodySpec::Kind::Static, .position = {5, 0}, .half_size = {0.5f, 2}, .sensor = true});
  PhysicsBody* ball = Disc({0, 0}, 0.5f, PhysicsLayer::Striker);
  std::vector<PhysicsBody*> entered;
  goal->on_enter = [&](PhysicsBody* other) { entered.push_back(other); };
  ball->AddVelocityChange({12, 0});
  for (int i = 0; i < 60; ++i) world.Step(kStep);
  // The ball is told of once for the whole crossing, and the sensor doesn't stop it: it ends up
  // past the centre.
  EXPECT_THAT(entered, testing::ElementsAre(ball));
  EXPECT_GT(ball->Position().x(), 5);
}

TEST_F(PhysicsTest, PickingSweepsAndOverlapsKeepToTheirLayers) {
  PhysicsBody* striker = world.Add(
      {.layer = PhysicsLayer::Striker, .position = {0, 0}, .radius = 0.5f, .touch_radius = 1.2f});
  PhysicsBody* puck = Disc({0, 6});
  Wall({0, 12}, {10, 0.5f});

  // The point lies 1 from the centre, outside the body's radius of 0.5 but inside the touch radius
  // of 1.2, so only the touch layer finds it.
  EXPECT_EQ(world.BodyAt({1, 0}, Layers(PhysicsLayer::Striker, PhysicsLayer::StrikerTouch)),
            striker);
  EXPECT_EQ(world.BodyAt({1, 0}, Layers(PhysicsLayer::Striker)), nullptr);
  striker->SetTouchEnabled(false);
  EXPECT_EQ(world.BodyAt({1, 0}, Layers(PhysicsLayer::StrikerTouch)), nullptr);

  // The striker is left out, since the sweep starts inside it. The distance is how far the
  // circle's centre travels: 6 less both radii gives 5 to the puck, and the wall's near side at
  // 11.5 less one radius gives 11.
  const auto hit = world.SweepCircle({0, 0}, 0.5f, {0, 1}, 30, kAllLayers, striker);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, puck);
  EXPECT_THAT(hit->distance, FloatNear(5, 0.02f));
  EXPECT_THAT(hit->normal.y(), FloatNear(-1, 1e-3f));
  // Past the puck's layer the wall is next; beyond the length nothing.
  const auto wall =
      world.SweepCircle({0, 0}, 0.5f, {0, 1}, 30, Layers(PhysicsLayer::Wall), striker);
  ASSERT_TRUE(wall);
  EXPECT_THAT(wall->distance, FloatNear(11, 0.02f));
  EXPECT_FALSE(world.SweepCircle({0, 0}, 0.5f, {0, 1}, 4, kAllLayers, striker));

  // At 5.3 the centres are 0.7 apart, less than the radii's sum of 1; at 4.9 they are 1.1 apart.
  EXPECT_TRUE(world.Overlaps({0, 5.3f}, 0.5f, Layers(PhysicsLayer::Puck)));
  EXPECT_FALSE(world.Overlaps({0, 4.9f}, 0.5f, Layers(PhysicsLayer::Puck)));
  EXPECT_FALSE(world.Overlaps({0, 5.3f}, 0.5f, Layers(PhysicsLayer::Wall)));
}

TEST_F(PhysicsTest, ABodyRemovedByAHandlerIsNotToldAgain) {
  PhysicsBody* a = Disc({0, 0});
  PhysicsBody* b = Disc({2, 0});
  int heard_by_b = 0;
  // a is told first and removes b, so b's own handler has to be skipped for the same contact.
  a->on_contact = [&](const PhysicsContact& contact) { world.Remove(contact.other); };
  b->on_contact = [&](const PhysicsContact&) { ++heard_by_b; };
  a->AddVelocityChange({8, 0});
  for (int i = 0; i < 30; ++i) world.Step(kStep);
  EXPECT_EQ(heard_by_b, 0);
}

}  // namespace
