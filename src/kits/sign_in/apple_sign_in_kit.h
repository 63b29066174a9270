#pragma once

#include <memory>

// The manager of signing in with Apple, which must be given a turn every frame.
class AppleSignInKit {
 public:
  virtual ~AppleSignInKit() = default;

  // Null anywhere but on Apple's own devices.
  static std::unique_ptr<AppleSignInKit> Create() { return nullptr; }

  // Hands on the native replies that have arrived.
  virtual void Update() = 0;
};
