#pragma once

#include "engine/instance.h"

// The holder of what every screen may count on: there is one for the whole run, made on first use
// if the app has not made it yet, and a second copy destroys itself.
template <class T>
class AppService : public InstancerPersistant<T> {
 public:
  static T* Instance() { return Instancer<T>::InstanceOrMake(&World::Persistent); }
  // For last steps, which must not bring a new one into being.
  static T* InstanceIfAny() { return Instancer<T>::Instance(); }
};
