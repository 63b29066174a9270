#pragma once

#include "framework/panels/level_three_panel.h"

// The switches of a match, a friendly room's code, and the way out.
class InGameSettingsPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(bool, sfx)
  VIEW_STATE(bool, music)
  VIEW_STATE(bool, hints)
  // Empty outside friendly rooms.
  // As shown: "123-456-789".
  VIEW_STATE(QString, roomName)

 public:
  static bool HintsEnabled();

  Q_INVOKABLE void SetSfx(bool on);
  Q_INVOKABLE void SetMusic(bool on);
  Q_INVOKABLE void SetHints(bool on);
  // Asks first.
  Q_INVOKABLE void Quit();

 private:
  void OnCreate() override;
  void QuitButtonAction();
};
