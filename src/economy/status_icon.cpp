/*
 * Sets the portrait each time the icon is enabled, then shifts its hue a little on every update.
 */
#include "economy/status_icon.h"

#include "app/item_selection.h"
#include "game/looks/unlockables.h"

namespace {
// Added per update, not per second.
constexpr double kDegreesPerFrame = 0.1;
}

void StatusIcon::OnEnable() {
  const QString& character = ItemSelection::Current().Character();
  set_icon(Unlockables::Shipped().Find<CharacterStats>(character)->image);
}

void StatusIcon::Update() { effect_->set_HueShift(effect_->HueShift() + kDegreesPerFrame); }
