#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/owner.h"

// A function that ends with its owner: `Load({this, [this](int count) { ... }})`. Calling an
// empty one, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(QObject* owner, std::function<void(Args...)> function)
      : owner_(owner),
        function_(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}

  explicit operator bool() const { return function_ && owner_; }
  QObject* owner() const { return owner_; }

  void operator()(Args... args) const {
    // The function may clear or replace the very callback through which it was called.
    if (*this) (*std::shared_ptr(function_))(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<void(Args...)>;

  Weak<QObject> owner_;
  std::shared_ptr<Function> function_;
};

using VoidCallback = Callback<>;
using CallBack = Callback<>;
using BooleanCallback = Callback<bool>;
using IntegerCallback = Callback<int>;
using StringCallback = Callback<const QString&>;
class QImage;
using LoadTextureCallback = Callback<const QImage&, const QString&>;

using Subscription = int;

// Listeners, told in the order in which they joined. One that leaves while the event is being
// raised is not called any more; one that joins then waits for the next time.
template <class... Args>
class Event {
 public:
  Subscription Subscribe(QObject* owner, std::function<void(Args...)> function) {
    return Subscribe(Callback<Args...>(owner, std::move(function)));
  }
  Subscription Subscribe(Callback<Args...> callback) {
    Remove([](const Listener& listener) { return !listener.callback; });
    listeners_.push_back(std::make_shared<Listener>(++last_id_, std::move(callback)));
    return last_id_;
  }

  void Unsubscribe(Subscription id) {
    Remove([id](const Listener& listener) { return listener.id == id; });
  }
  void Unsubscribe(const QObject* owner) {
    Remove([owner](const Listener& listener) { return listener.callback.owner() == owner; });
  }
  void Clear() {
    Remove([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener->callback) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) listener->callback(args...);
  }

 private:
  struct Listener {
    Subscription id;
    Callback<Args...> callback;
  };

  template <class Test>
  void Remove(Test leaves) {
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& listener) {
      if (!leaves(*listener)) return false;
      listener->callback = {};
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  Subscription last_id_ = 0;
};
