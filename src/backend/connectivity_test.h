#pragma once

#include <optional>
#include <vector>

#include "engine/instance.h"

// Tells whether the internet is reachable, from a result that stays fresh for eleven seconds.
class ConnectivityTest : public Component, public SingletonPersistant<ConnectivityTest> {
  Q_OBJECT

 public:
  // Answers inside the call while the last result is fresh, or when the device has no network.
  static void CheckInternetConnection(BooleanCallback callback);

 private:
  void RequestHost(BooleanCallback callback);
  void Result(bool reachable);

  // Real time, which unlike the date cannot be set back.
  std::optional<double> lastCacheTime_;
  bool connectivityState_ = false;
  std::vector<BooleanCallback> callbacks_;
};
