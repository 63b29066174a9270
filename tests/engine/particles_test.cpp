/*
 * Advances an engine by set amounts of time and checks how many particles are alive, where they
 * stand and that a seed repeats them. Each test makes its Engine before it adds an emitter to the
 * scene.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/world.h"

namespace {

ParticleEmitter* Emitter(ParticleEffect effect) {
  // Each particle lives exactly one second, which lets the tests work out their counts.
  effect.life = {1, 1};
  effect.size = {8, 16};
  auto* emitter = World::Scene()->Add<ParticleEmitter>();
  emitter->SetEffect(std::make_shared<const ParticleEffect>(effect));
  emitter->SetSeed(7);
  emitter->Play();
  return emitter;
}

TEST(Particles, ABurstAndItsStreamDieOutAndThenCostNothing) {
  Engine engine;
  ParticleEmitter* emitter = Emitter({.delay = 0.5, .burst = 5, .rate = 20, .duration = 0.5});
  Engine::Advance(0.4);
  EXPECT_EQ(emitter->Count(), 0);
  Engine::Advance(0.8);
  // At 1.2 s the burst of 5 and the stream's 20 x 0.5 = 10 are all alive, the oldest being 0.7 s
  // old.
  EXPECT_EQ(emitter->Count(), 15);
  Engine::Advance(1);
  EXPECT_EQ(emitter->Count(), 0);

  int redraws = 0;
  const QObject watcher;
  QObject::connect(emitter, &ParticleEmitter::moved, &watcher, [&] { ++redraws; });
  Engine::Advance(1);
  EXPECT_EQ(redraws, 0);
}

TEST(Particles, ALoopLeavesATrailThatOutlivesItsStop) {
  Engine engine;
  ParticleEmitter* emitter = Emitter({.rate = 10, .loop = true});
  Engine::Advance(0.25);
  emitter->origin = {100, 0};
  Engine::Advance(0.2);
  emitter->Stop();
  // At 0.75 s none has lived its full second. Particles stay where they were born, so the first is
  // still at 0.
  Engine::Advance(0.3);
  const std::vector<Sprite> sprites = emitter->Sprites();
  ASSERT_EQ(sprites.size(), 4u);
  EXPECT_EQ(sprites.front().transform.dx(), 0);
  EXPECT_EQ(sprites.back().transform.dx(), 100);
}

TEST(Particles, ASeedFixesThePictureAndLeavesTheSharedGeneratorAlone) {
  Engine engine;
  Random::SeedAll(1);
  // A copy from before the emitters ran: equal next numbers show that they drew nothing from the
  // shared generator.
  Random untouched = Random::Shared();
  const ParticleEffect effect{.speed = {10, 90}, .burst = 3, .spin = 90};
  ParticleEmitter *first = Emitter(effect), *second = Emitter(effect);
  Engine::Advance(0.5);
  EXPECT_EQ(first->Sprites().at(2).transform, second->Sprites().at(2).transform);
  EXPECT_NE(first->Sprites().at(1).transform, first->Sprites().at(2).transform);
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

}  // namespace
