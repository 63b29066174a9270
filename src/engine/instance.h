#pragma once

#include "engine/world.h"

// The instance holders give a component class a static `Instance()`:
//
//   class BackManager : public Component, public Singleton<BackManager> { ... };
//
//                          made when missing   outlives scenes      a second copy
//   Instancer              no                  no                   is ignored
//   InstancerPersistant    no                  yes                  destroys itself
//   Singleton              yes                 no                   is ignored
//   SingletonPersistant    yes                 if the holder made it   is ignored

// Finds the first T that is switched on with all its parents, and keeps it for as long as it lives.
template <class T>
class Instancer {
 public:
  static T* Instance() {
    if (!cached_ && searched_at_ != World::Revision()) {
      searched_at_ = World::Revision();
      const auto is_one = [](Component* other) { return dynamic_cast<T*>(other) != nullptr; };
      cached_ = static_cast<T*>(World::FindActive(is_one));
    }
    return cached_;
  }

 protected:
  static void SetInstance(T* instance) { cached_ = instance; }

  static T* InstanceOrMake(Component* (*parent)()) {
    if (T* found = Instance()) return found;
    // Switched on only once it is cached: its creation step may well ask for the instance.
    T* made = parent()->template AddInactive<T>();
    made->setObjectName("[" + made->objectName() + "]");
    SetInstance(made);
    made->SetActive(true);
    return made;
  }

 private:
  static inline Weak<T> cached_;
  static inline quint64 searched_at_ = 0;
};

// Asked just before a component's creation step; a refusal destroys the component.
class PersistentHolder {
 public:
  virtual bool Claim() = 0;

 protected:
  ~PersistentHolder() = default;
};

template <class T>
class InstancerPersistant : public Instancer<T>, public PersistentHolder {
  bool Claim() final {
    T* self = static_cast<T*>(this);
    if (T* first = Instancer<T>::Instance(); first && first != self) return false;
    Instancer<T>::SetInstance(self);
    self->KeepAcrossScenes();
    return true;
  }
};

template <class T>
class Singleton : public Instancer<T> {
 public:
  static T* Instance() { return Instancer<T>::InstanceOrMake(&World::Scene); }
  // For last steps, which must not bring a new one into being.
  static T* InstanceIfAny() { return Instancer<T>::Instance(); }
};

template <class T>
class SingletonPersistant : public Instancer<T> {
 public:
  static T* Instance() { return Instancer<T>::InstanceOrMake(&World::Persistent); }
  static T* InstanceIfAny() { return Instancer<T>::Instance(); }
};
