/*
 * Holds a builder for each scene and changes scenes in two stages: `Load` only records the
 * request, and `RunPendingLoad` later carries it out.
 */
#include "engine/scenes.h"

#include <array>
#include <optional>

#include "engine/world.h"

namespace {

constexpr double kProgressBeforeSwap = 0.9;

std::array<Scenes::Builder, 3> builders;
std::optional<SceneId> current;
std::optional<SceneId> pending;
std::any currentPayload;
std::any pendingPayload;
std::optional<std::any> announced;

}  // namespace

void Scenes::Define(SceneId scene, Builder build) { builders.at(int(scene)) = std::move(build); }

void Scenes::Load(SceneId scene, std::any payload) {
  pending = scene;
  pendingPayload = std::move(payload);
  // Otherwise the announced payload would go on hiding that of the new scene after the change.
  announced.reset();
}

void Scenes::Announce(std::any payload) { announced = std::move(payload); }

const std::any& Scenes::NewestPayload() {
  if (pending) return pendingPayload;
  return announced ? *announced : currentPayload;
}

bool Scenes::IsLoading() { return pending.has_value(); }

double Scenes::Progress() { return pending ? kProgressBeforeSwap : 1; }

SceneId Scenes::Current() { return current.value_or(SceneId::SignIn); }

void Scenes::Reset() {
  builders = {};
  current = pending = std::nullopt;
  currentPayload.reset();
  pendingPayload.reset();
  announced.reset();
}

void Scenes::RunPendingLoad() {
  if (!pending) return;
  // Emptied before any handler or builder runs, so that a `Load` made by one of them stays for the
  // next call.
  const SceneId scene = *std::exchange(pending, std::nullopt);
  std::any payload = std::exchange(pendingPayload, {});
  if (current) Unloading.Raise(*current);
  World::ReplaceScene([scene, &payload](Component& root) {
    // Set before the builder runs, so that it reads the new scene and payload.
    current = scene;
    currentPayload = std::move(payload);
    if (const Builder& build = builders.at(int(scene))) build(root);
  });
  Loaded.Raise(scene);
}
