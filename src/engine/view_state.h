#pragma once

#include <QObject>
#include <type_traits>

// A property as a tween sees it.
template <class T>
struct Property {
  QObject* object;
  const T* value;
  void (*set)(QObject*, const T&);
};

// State that a view binds to. `VIEW_STATE(double, alpha, 1.0)` declares the property, `alpha()`,
// `set_alpha()`, `alphaChanged()` and, for tweens, `alpha_property()`; the start value is
// optional. The class is left in its private section.
#define VIEW_STATE(Type, name, ...)                    \
  Q_PROPERTY(Type name READ name NOTIFY name##Changed) \
  VIEW_ACCESSORS(Type, name) Type name##_{__VA_ARGS__};

// The same for what the view may also write, such as typed text.
#define VIEW_INPUT(Type, name, ...)                                     \
  Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed) \
  VIEW_ACCESSORS(Type, name) Type name##_{__VA_ARGS__};

// An object that is set once, in the constructor: `VIEW_PART(SeatPanel, seat)` declares the
// constant property, `seat()` and the field `seat_`.
#define VIEW_PART(Type, name)               \
  Q_PROPERTY(Type* name READ name CONSTANT) \
 public:                                    \
  Type* name() const { return name##_; }    \
                                            \
 private:                                   \
  Type* name##_ = nullptr;

#define VIEW_ACCESSORS(Type, name)                                       \
 public:                                                                 \
  Type name() const { return name##_; }                                  \
  void set_##name(Type const& new_value) {                               \
    if (name##_ == new_value) return;                                    \
    name##_ = new_value;                                                 \
    Q_EMIT name##Changed();                                              \
  }                                                                      \
  Property<Type> name##_property() {                                     \
    using Self = std::remove_pointer_t<decltype(this)>;                  \
    return {this, &name##_, [](QObject* target, Type const& new_value) { \
              static_cast<Self*>(target)->set_##name(new_value);         \
            }};                                                          \
  }                                                                      \
  Q_SIGNAL void name##Changed();                                         \
                                                                         \
 private:
