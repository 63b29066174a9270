/*
 * Keeps the wished orientation in static state, shared by all instances: creation loads it from
 * the stored settings, and locks change it for the running app without storing it.
 */
#include "framework/widgets/layout/change_screen_orientation.h"

#include "engine/device.h"
#include "engine/stored_settings.h"

namespace {
constexpr auto kSettingKey = "screenOrientation";
}

bool ChangeScreenOrientation::isPortrait() { return !Device::Get().landscape(); }

void ChangeScreenOrientation::OnCreate() {
  if (!StoredSettings::HasKey(kSettingKey)) {
    StoredSettings::SetInt(kSettingKey, int(Orientation::Portrait));
  }
  previousOrientation = orientation = Orientation(StoredSettings::GetInt(kSettingKey));
  // The window opens upright by itself, unless the player has asked for another size.
  if (orientation == Orientation::Landscape) Device::Get().SetLandscape(true);
}

void ChangeScreenOrientation::Lock(bool locked, Orientation wanted) {
  const Orientation before = orientation;
  if (locked) previousOrientation = orientation;
  orientation = locked ? wanted : previousOrientation;
  // A lock turns the window even if the wish is unchanged, since the player may have reshaped it.
  // An unlock that changes nothing leaves the window alone.
  if ((locked || orientation != before) && orientation != Orientation::Automatic) {
    Device::Get().SetLandscape(orientation == Orientation::Landscape);
  }
}
