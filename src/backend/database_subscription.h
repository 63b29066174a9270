#pragma once

#include <utility>

#include "backend/database_options.h"
#include "engine/owner.h"

class LiveRead;

// What a live read delivers, which also decides how it words its log lines and failures: the
// location as a record, or a list of its children.
enum class LiveKind { Record, List };

// The holder's end of a live database read. It delivers the value as it stands, then each change
// in order, and after a reconnection the value as it stands then, until the holder lets it go, it
// reports a fault that ends it, or the owner of its callback ends.
class [[nodiscard]] DatabaseSubscription {
 public:
  DatabaseSubscription() = default;
  explicit DatabaseSubscription(LiveRead* read);
  DatabaseSubscription(DatabaseSubscription&& other) noexcept
      : read_(std::exchange(other.read_, {})) {}
  DatabaseSubscription& operator=(DatabaseSubscription&& other) noexcept {
    if (this != &other) {
      End();
      read_ = std::exchange(other.read_, {});
    }
    return *this;
  }
  ~DatabaseSubscription() { End(); }

  bool IsLive() const;
  void End();
  // Lets it run on, unheld, until the owner of its callback ends.
  void Release() { read_ = {}; }

 private:
  Weak<LiveRead> read_;
};
