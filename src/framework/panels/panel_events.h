#pragma once

#include "engine/callback.h"

// What sections, popups and overlays tell the features above them.
struct PanelEvents {
  // For analytics: the object name of what has come up.
  static inline Event<const QString&> ScreenViewed;
  // For crash reports: a custom key and its value.
  static inline Event<const QString&, const QString&> CrashKeySet;

  // For the navigation bar, which hides and goes into back mode, ...
  static inline Event<> SectionOpening;
  // ... switches its page off, now that it is covered, ...
  static inline Event<> SectionOpened;
  // ... and undoes both.
  static inline Event<> SectionClosing;
  // Whether a swipe may change the navigation bar's page.
  static inline Event<bool> SwipeAllowed;

  // For popup pacing: the `PopupId` of the popup that is coming up.
  static inline Event<const QString&> PopupOpening;
};
