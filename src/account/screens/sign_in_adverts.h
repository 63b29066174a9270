#pragma once

#include <functional>

#include "engine/callback.h"

// What the sign-in screens ask of the adverts, which install it as they start. Without them
// nothing shows, and a caller who waits for an advert goes on at once.
struct SignInAdverts {
  // Shows an interstitial if one is due, and calls `then` once it is over.
  static inline std::function<void(VoidCallback then)> ShowInterstitial;
  // Calls back whoever waits for the interstitial that is showing.
  static inline std::function<void()> EndInterstitial;
  // Hides the banner if the player is now spared banners.
  static inline std::function<void()> HideBannerIfSpared;
};
