/*
 * Keeps the roots of two component trees and drives their steps from three lists. A new component
 * waits in `unstarted`, moves to `updating` when it starts, and passes through `graveyard` before
 * it is deleted. The first two lists hold plain pointers, so FreeDestroyed must strike destroyed
 * components from them before it frees any. Open has to run before Scene or Persistent is asked
 * for.
 */
#include "engine/world.h"

#include <algorithm>
#include <cassert>

#include "engine/clock.h"

namespace {

Component* scene = nullptr;
Component* persistent = nullptr;
std::vector<Component*> unstarted;
std::vector<Component*> updating;
std::vector<QPointer<Component>> graveyard;

// Goes depth first, a parent before its children. A node that is not active ends the search of its
// whole branch.
Component* Search(Component* node, bool (*test)(Component*)) {
  if (!node || !node->activeInHierarchy()) return nullptr;
  if (test(node)) return node;
  for (Component* child : node->Children()) {
    if (Component* found = Search(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

QObject* AppOwner() {
  static QObject owner;
  return &owner;
}

Component* World::Scene() {
  assert(scene && "no Engine exists");
  return scene;
}

Component* World::Persistent() {
  assert(persistent && "no Engine exists");
  return persistent;
}

Component* World::FindActive(bool (*test)(Component*)) {
  Component* found = Search(persistent, test);
  return found ? found : Search(scene, test);
}

Component* World::NewRoot(const char* name) {
  auto* root = new Component;
  root->setObjectName(name);
  root->is_root_ = true;
  // The root starts switched off, so that what `build` adds stays inactive until SetActive(true)
  // is called on the finished tree.
  root->active_self_ = false;
  return root;
}

void World::Open() {
  persistent = NewRoot("Persistent");
  persistent->SetActive(true);
  ReplaceScene({});
}

void World::Close() {
  scene->Destroy();
  persistent->Destroy();
  FreeDestroyed();
  scene = persistent = nullptr;
}

void World::ReplaceScene(const std::function<void(Component&)>& build) {
  if (scene) scene->Destroy();
  scene = NewRoot("Scene");
  if (build) build(*scene);
  scene->SetActive(true);
}

void World::Enrol(Component* created) { unstarted.push_back(created); }

void World::Bury(Component* destroyed) {
  graveyard.emplace_back(destroyed);
  NoteChange();
}

// The passes go by index, as their steps may add components.
bool World::RunStartSteps() {
  bool any = false;
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // A disabled component stays in `unstarted` and is tried again at the next call.
    if (!component->enabled_) continue;
    component->started_ = any = true;
    updating.push_back(component);
    component->OnStart();
  }
  // Erased only after the loop, which counts on stable indexes. The loop reads the size anew each
  // turn, so components enrolled by an OnStart are started in the same call.
  std::erase_if(unstarted, [](Component* component) { return component->started_; });
  return any;
}

bool World::NeedsFrames() {
  // While the game stands, no frame brings a fixed step.
  const int passes = Clock::TimeScale() > 0 ? ~0 : ~Component::kFixedPass;
  return std::ranges::any_of(updating, [passes](const Component* component) {
    return component->enabled_ && (component->passes_ & passes) != 0 && !component->destroyed_ &&
           !component->Resting();
  });
}

void World::RunPass(Component::Pass pass, void (Component::*step)()) {
  bool some_need_no_pass = false;
  // The count is taken once, so a component that joins `updating` during the pass waits for the
  // next pass.
  for (size_t i = 0, count = updating.size(); i < count; ++i) {
    Component* component = updating[i];
    if (!component->enabled_ || !(component->passes_ & pass)) continue;
    (component->*step)();
    // Read after the step, when `passes_` may have become 0; such components are dropped after the
    // loop, as erasing within it would shift the indexes.
    some_need_no_pass |= component->passes_ == 0;
  }
  if (some_need_no_pass) std::erase_if(updating, [](Component* c) { return c->passes_ == 0; });
}

void World::RunFixedUpdates() { RunPass(Component::kFixedPass, &Component::FixedUpdate); }

void World::RunUpdates() { RunPass(Component::kUpdatePass, &Component::Update); }

void World::RunLateUpdates() { RunPass(Component::kLatePass, &Component::LateUpdate); }

void World::FreeDestroyed() {
  // Freeing may bury more components. They land in the emptied `graveyard` and are handled by
  // another round.
  while (!graveyard.empty()) {
    const auto destroyed = [](Component* component) { return component->destroyed_; };
    std::erase_if(unstarted, destroyed);
    std::erase_if(updating, destroyed);
    const auto freed = std::exchange(graveyard, {});
    for (const QPointer<Component>& component : freed) {
      if (component) component->BeforeFree();
    }
    // A separate loop, so that every BeforeFree of the round runs while the whole round still
    // exists. Deleting a parent deletes its QObject children, whose QPointers then turn null, and
    // deleting null does nothing.
    for (const QPointer<Component>& component : freed) delete component.data();
  }
}
