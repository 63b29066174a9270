#pragma once

#include "engine/screen.h"

// Volume sliders and a hints switch, read when switched on and stored when switched off. Their
// keys are their own, apart from those of `InGameSettingsPanel`.
class InGameOptions : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(double, sound, 1)
  VIEW_STATE(double, background, 1)
  VIEW_INPUT(bool, isHintsOn)

 public:
  InGameOptions() : Screen(Layer::Popup) {}

  Q_INVOKABLE void OnSliderChanged(double value);
  Q_INVOKABLE void OnMusicSliderChanged(double value);
  Q_INVOKABLE void Close() { SetActive(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};
