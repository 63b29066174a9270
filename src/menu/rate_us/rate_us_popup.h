#pragma once

#include "framework/panels/level_three_panel.h"

// Asks a player who has just won whether they enjoy the game, and takes those who say yes to the
// game's page in the app store. Its radar turns while it is up. It is shown from the popup queue,
// and gives the queue its turn back once, however it closes.
class RateUsPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The radar's angle about the view axis, in degrees.
  VIEW_STATE(double, radarAngle)

 public:
  // What the radar turns by in each frame.
  static constexpr double kRadarStepDegrees = -2;

  RateUsPopup();

  // Counts the opening towards the next request, and slides the popup in.
  void Show();
  void Hide();
  void RateUs();

  Q_INVOKABLE void Later() { Hide(); }
  Q_INVOKABLE void Rate() { RateUs(); }
  Q_INVOKABLE void Never();

 private:
  Routine Radar();

  RoutineHandle radar_;
};
