/*
 * Remembers the last orientation reported, and calls the matching hook at the start and when it
 * changes.
 */
#include "framework/widgets/layout/screen_orientation_base.h"

#include "engine/device.h"

void ScreenOrientationBase::UpdatePositions() {
  landscape_ = Device::Get().landscape();
  landscape_ ? OnLandscape() : OnPortrait();
}

void ScreenOrientationBase::OnStart() {
  connect(&Device::Get(), &Device::canvasChanged, this, [this] {
    // The canvas also changes when a resize keeps the orientation; those changes are dropped here.
    if (!IsDestroyed() && Device::Get().landscape() != landscape_) UpdatePositions();
  });
  UpdatePositions();
}
