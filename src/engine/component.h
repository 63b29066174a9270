#pragma once

#include <QtQml/qqml.h>

#include <concepts>
#include <vector>

#include "engine/callback.h"
#include "engine/routine.h"
#include "engine/view_state.h"

// An object of a scene: a node of its tree with a life cycle, and the owner of routines, delayed
// calls, tweens and callbacks. Make one with `Add` on its parent and end it with `Destroy`.
//
// It is *created* when first switched on with all its parents, *enabled* and *disabled* each time
// that changes, and *started* once, before its first update.
class Component : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool active READ activeSelf NOTIFY activeChanged)
  Q_PROPERTY(bool activeInHierarchy READ activeInHierarchy NOTIFY activeChanged)

 public:
  Component() = default;
  ~Component() override;

  // A new child. Its creation step runs inside this call, unless a scene is still being built or
  // this component is not created yet. Its name defaults to its class name.
  template <class T = Component, class... Args>
  T* Add(Args&&... args) {
    return static_cast<T*>(Adopt(new T(std::forward<Args>(args)...), true));
  }
  // The same, switched off.
  template <class T = Component, class... Args>
  T* AddInactive(Args&&... args) {
    return static_cast<T*>(Adopt(new T(std::forward<Args>(args)...), false));
  }

  Component* Parent() const { return static_cast<Component*>(parent()); }
  const std::vector<Component*>& Children() const { return children_; }
  void SetParent(Component* parent);
  void KeepAcrossScenes();

  // The first descendant of a type, switched on or not.
  template <class T>
  T* Find() const {
    for (Component* child : children_) {
      if (T* found = dynamic_cast<T*>(child)) return found;
      if (T* found = child->Find<T>()) return found;
    }
    return nullptr;
  }

  // Switching off ends the routines of this component and its descendants.
  void SetActive(bool active);
  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }

  // Runs the last steps, here and in all descendants, at once. The memory is freed at the end of
  // the frame, so a component may destroy itself and run on.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // Runs the routine up to its first wait. A component that is switched off starts nothing.
  RoutineHandle Start(Routine routine);
  // For a coroutine lambda, whose captures must live as long as it runs.
  template <std::invocable Body>
  RoutineHandle Start(Body body) {
    return Start([](Body kept) -> Routine { co_await kept(); }(std::move(body)));
  }
  void StopRoutines();

  // A call after some game time. Unlike a routine it survives being switched off.
  RoutineHandle After(double seconds, std::function<void()> call);
  void CancelDelayedCalls();

  // `Bind([this] { ... })` is a callback owned by this component.
  template <class Function>
  auto Bind(Function function) {
    return BindAs(std::function(std::move(function)));
  }

 signals:
  void activeChanged();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}

 private:
  friend class World;

  // Override these as needed. Each default takes the component out of its pass.
  virtual void FixedUpdate() { passes_ &= ~kFixedPass; }
  virtual void Update() { passes_ &= ~kUpdatePass; }
  virtual void LateUpdate() { passes_ &= ~kLatePass; }
  // A component with per-frame work keeps frames coming. One whose work can wait says so here;
  // whatever ends that wait must come in a frame or wake the engine.
  virtual bool Resting() const { return false; }
  // Just before the destroyed are freed, while every one of them is still whole: for what, like a
  // view, reads its component as the type that it is.
  virtual void BeforeFree() {}

  enum Pass { kFixedPass = 1, kUpdatePass = 2, kLatePass = 4 };

  template <class... Args>
  Callback<Args...> BindAs(std::function<void(Args...)> function) {
    return {this, std::move(function)};
  }

  Component* Adopt(Component* child, bool active);
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& changed);
  void AnnounceActivity();

  std::vector<Component*> children_;
  int passes_ = kFixedPass | kUpdatePass | kLatePass;
  bool is_root_ = false;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool destroyed_ = false;
};
