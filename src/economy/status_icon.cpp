#include "economy/status_icon.h"

#include "app/game_statics.h"
#include "app/item_selection.h"
#include "game/looks/unlockables.h"

namespace {
constexpr double kDegreesPerFrame = 0.1;
}

void StatusIcon::OnEnable() {
  const QString& character = GameStatics::ItemSelection().Character();
  set_icon(GameStatics::AllData().Find<CharacterStats>(character)->image);
}

void StatusIcon::Update() { effect_->set_HueShift(effect_->HueShift() + kDegreesPerFrame); }
