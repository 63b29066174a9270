/*
 * Pairs a portrait with a hue effect: `OnEnable` chooses the picture and `Update` keeps the effect
 * moving.
 */
#pragma once

#include "engine/screen.h"
#include "framework/widgets/effects/hsv_effect.h"

// The equipped character's portrait, drifting through the hues.
class StatusIcon : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  VIEW_STATE(QString, icon)
  VIEW_PART(HSVEffect, effect)

 public:
  explicit StatusIcon(Layer layer = Layer::Embedded) : Screen(layer), effect_(Add<HSVEffect>()) {}

 private:
  void OnEnable() override;
  void Update() override;
};
