#pragma once

#include "engine/instance.h"

struct CheckPlayerBanStatus;

// The last step of the launch. It sends the player to a ban panel, the offline panel, the profile
// load or the sign-in buttons, and exists only in the sign-in scene.
class BansHandler : public Component, public Instancer<BansHandler> {
  Q_OBJECT

 public:
  void CheckRealBans();

  // Calls `onClean`, with the loading overlay still up, if the signed-in player is not banned.
  // Otherwise, or when nobody can tell, it shows the panel that says so. `caller` opens the log
  // line.
  void CheckPlayerBans(const QString& caller, VoidCallback onClean);

 private:
  void CheckDeviceBans();
  void OnDeviceClean();
  void Route(const CheckPlayerBanStatus& status, const VoidCallback& onClean);
  void ShowOffline();
};
