#pragma once

#include <utility>

#include "engine/owner.h"

class LiveRead;

// The two ways to the database: the kit's socket, and REST with server-sent events.
enum class DatabaseTransport { Kit, Rest };
// What a live read delivers, which also decides how it words its log lines and failures: JSON
// text, a record, or a list of the children.
enum class LiveKind { Raw, Record, List };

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
