/*
 * Describes the device that the app runs on and stamps a login into the account's record.
 * `UpdateData` updates the device list, which takes a fresh description and looks it up by
 * fingerprint, and then sets the record's own login time and version.
 */
#include "base/social/player_info.h"

#include <QSysInfo>

#include "base/social/device_fingerprint.h"
#include "engine/find.h"
#include "framework/library/game_version.h"

DeviceInfo DeviceInfo::Current() {
  DeviceInfo device;
  device.DeviceId = DeviceFingerprint::GetFingerprint();
  device.DeviceModel = DeviceFingerprint::DeviceModel();
  device.DeviceName = QSysInfo::machineHostName();
  device.OsVersion = QSysInfo::prettyProductName();
  // Qt Quick draws through whatever the system offers and does not name the adapter.
  device.GraphicsApiVersion = QStringLiteral("Qt Quick %1").arg(qVersion());
  device.LastLogin = JDateTime::NowTimestamp();
  return device;
}

void PlayerDeviceInfo::Update() {
  DeviceInfo current = DeviceInfo::Current();
  // A known device keeps the name, model and system version it was first listed with, even if they
  // have changed since.
  if (DeviceInfo* known = FindBy(Devices, &DeviceInfo::DeviceId, current.DeviceId)) {
    known->LastLogin = current.LastLogin;
  } else {
    Devices.push_back(std::move(current));
  }
}

void PlayerInfo::UpdateData() {
  PlayerDevices.Update();
  LastLogin = JDateTime::NowTimestamp();
  GameVersion = VL_GameVersion::Version().appVersion;
}
