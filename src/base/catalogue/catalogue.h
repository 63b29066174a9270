#pragma once

#include <memory>

struct GameData;

// The catalogue in force: empty until the launch has loaded one, and replaced whenever a newer one
// is put in force. Keep a copy of the pointer, never a reference into it, across frames.
class Catalogue {
 public:
  Catalogue() = delete;

  static inline std::shared_ptr<const GameData> Current;
};
