#pragma once

#include <QObject>
#include <QPointer>

// False for null, and for a component from the moment of its destruction, although its memory
// stays valid until the end of that frame.
bool IsAlive(const QObject* object);

// A reference that reads as absent once its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), guard_(object) {}

  T* get() const { return IsAlive(guard_.data()) ? object_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  // Two pointers, so that T need only be complete where a reference is made.
  T* object_ = nullptr;
  QPointer<QObject> guard_;
};

// The owner of work that belongs to the app as a whole, such as a static function's callbacks.
QObject* AppOwner();
