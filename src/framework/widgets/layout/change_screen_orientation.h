#pragma once

#include "framework/widgets/layout/screen_orientation_base.h"

// Which way up the app wants the screen. A window is turned when that wish changes, but the player
// may reshape it at any time; the screens lay themselves out for whatever shape it has.
class ChangeScreenOrientation : public ScreenOrientationBase {
  Q_OBJECT

 public:
  enum class Orientation { Automatic, Portrait, Landscape };

  static inline Event<> onPortrait;
  static inline Event<> onLandscape;

  static bool isPortrait();
  // Locks do not nest: false goes back to what the last lock found.
  static void LockOnPortrait(bool b) { Lock(b, Orientation::Portrait); }
  static void LockOnLandscape(bool b) { Lock(b, Orientation::Landscape); }

 private:
  void OnCreate() override;
  void OnPortrait() override { onPortrait.Raise(); }
  void OnLandscape() override { onLandscape.Raise(); }

  static void Lock(bool locked, Orientation wanted);

  static inline Orientation orientation = Orientation::Portrait;
  static inline Orientation previousOrientation = Orientation::Portrait;
};
