#include "engine/scenes.h"

#include <array>
#include <optional>

#include "engine/world.h"

namespace {

constexpr double kProgressBeforeSwap = 0.9;

std::array<Scenes::Builder, 3> builders;
std::optional<SceneId> current;
std::optional<SceneId> pending;

}  // namespace

void Scenes::Define(SceneId scene, Builder build) { builders.at(int(scene)) = std::move(build); }

void Scenes::Load(SceneId scene) { pending = scene; }

bool Scenes::IsLoading() { return pending.has_value(); }

double Scenes::Progress() { return pending ? kProgressBeforeSwap : 1; }

SceneId Scenes::Current() { return current.value_or(SceneId::SignIn); }

void Scenes::Reset() {
  builders = {};
  current = pending = std::nullopt;
}

void Scenes::RunPendingLoad() {
  if (!pending) return;
  const SceneId scene = *std::exchange(pending, std::nullopt);
  if (current) Unloading.Raise(*current);
  World::ReplaceScene([scene](Component& root) {
    current = scene;
    if (const Builder& build = builders.at(int(scene))) build(root);
  });
  Loaded.Raise(scene);
}
