/*
 * Carries out a component's life cycle. Changes of parent, switch or life all go through
 * `RefreshActivity`, which marks the affected subtree, parents first, and then lets each changed
 * component run its steps. `Destroy` takes the same path with `dying_` set, then runs the last
 * steps downwards and hands the object to the world to be freed later.
 */
#include "engine/component.h"

#include <QDebug>
#include <QQmlEngine>

#include "engine/instance.h"
#include "engine/world.h"

// A destroyed component has its signals blocked, which is far cheaper to ask than its type.
bool IsAlive(const QObject* object) { return object && !object->signalsBlocked(); }

Component::~Component() = default;

Component* Component::Adopt(Component* child, bool active) {
  if (child->objectName().isEmpty()) child->setObjectName(child->metaObject()->className());
  QQmlEngine::setObjectOwnership(child, QQmlEngine::CppOwnership);
  // Set before the parent, because joining an active parent can run the creation step at once.
  child->active_self_ = child->active_self_ && active;
  child->SetParent(this);
  // A dying parent is already inactive, so the child ends without having been created.
  if (dying_) child->Destroy();
  return child;
}

void Component::SetParent(Component* parent) {
  if (dying_ || parent == Parent()) return;
  // `children_` is kept beside Qt's own list, so the old parent must be updated while `Parent()`
  // still names it.
  if (Parent()) std::erase(Parent()->children_, this);
  setParent(parent);
  parent->children_.push_back(this);
  RefreshActivity();
}

void Component::KeepAcrossScenes() { SetParent(World::Persistent()); }

void Component::SetActive(bool active) {
  if (active_self_ == active || dying_) return;
  active_self_ = active;
  RefreshActivity();
  emit activeChanged();
}

// The whole subtree is marked before any step runs, so that a creation step finds its siblings.
void Component::RefreshActivity() {
  std::vector<Component*> changed;
  MarkActivity(changed);
  if (!changed.empty()) World::NoteChange();
  for (Component* component : changed) component->AnnounceActivity();
}

void Component::MarkActivity(std::vector<Component*>& changed) {
  const bool attached = is_root_ || (Parent() && Parent()->active_in_hierarchy_);
  const bool active = active_self_ && attached && !dying_;
  // If this component's state stays the same, so does that of its descendants, and the walk can
  // stop.
  if (active == active_in_hierarchy_) return;
  active_in_hierarchy_ = active;
  changed.push_back(this);
  for (Component* child : children_) child->MarkActivity(changed);
}

// Any step may switch or destroy the component again, so the flags are read anew after each.
void Component::AnnounceActivity() {
  if (active_in_hierarchy_ && !created_) {
    // A holder that fails its claim ends before `created_` is set, so neither its creation nor its
    // destruction step runs.
    if (auto* holder = dynamic_cast<PersistentHolder*>(this); holder && !holder->Claim()) {
      Destroy();
      return;
    }
    // Set before the step, so that a switch inside `OnCreate` cannot create it a second time.
    created_ = true;
    World::Enrol(this);
    OnCreate();
  }
  if (!active_in_hierarchy_) StopRoutines();
  // `enabled_` holds what was last announced. If `OnCreate` switches the component off, both are
  // false here and `OnEnable` is skipped.
  if (enabled_ == active_in_hierarchy_) return;
  enabled_ = active_in_hierarchy_;
  enabled_ ? OnEnable() : OnDisable();
  emit activeChanged();
}

void Component::Destroy() {
  if (dying_) return;
  // Set first: it stops a second call and makes the subtree count as inactive, so `OnDisable`
  // comes before `OnDestroy`.
  dying_ = true;
  RefreshActivity();
  if (created_) OnDestroy();
  // Works on a copy, as each child erases itself from `children_`.
  for (Component* child : std::vector(children_)) child->Destroy();
  StopRoutines();
  CancelDelayedCalls();
  destroyed_ = true;
  // Comes last because it silences the object's signals and is what `IsAlive` looks at.
  blockSignals(true);
  World::Bury(this);
  if (Parent()) std::erase(Parent()->children_, this);
}

RoutineHandle Component::Start(Routine routine) {
  if (active_in_hierarchy_) return Scheduler::Start(this, std::move(routine));
  if (!dying_) qWarning() << objectName() << "is switched off and cannot start a routine";
  return {};
}

void Component::StopRoutines() { Scheduler::Stop(this, Scheduler::Kind::Routine); }

RoutineHandle Component::After(double seconds, std::function<void()> call) {
  return Scheduler::After(this, Seconds(seconds), std::move(call));
}

void Component::CancelDelayedCalls() { Scheduler::Stop(this, Scheduler::Kind::DelayedCall); }
