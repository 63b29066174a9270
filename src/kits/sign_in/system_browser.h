#pragma once

#include <QUrl>

#include "engine/callback.h"

// The phone's browser, for a sign-in that ends in a link back into the app. On the desktop the
// provider dialog stands for the page, and the server's redirect is the link.
class SystemBrowser {
 public:
  // Nothing follows when the player backs out or the page cannot be reached.
  static void OpenSignInPage(const QUrl& page);

  // Any app can send one: check where it points.
  static inline Event<const QUrl&> DeepLinkActivated;
};
