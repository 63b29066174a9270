#pragma once

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/instance.h"

// Acts on the link that the app was opened with, and on those that reach it later.
class DeepLinkManager : public Component, public InstancerPersistant<DeepLinkManager> {
  Q_OBJECT

 public:
  void Handle(const QString& link);

  QString deeplinkURL = "[none]";

  // A link to the season pass opens it once the home screen has its turn; the home screen clears
  // it then.
  static bool SeasonPassDeepLinkActionActivated() { return seasonPassDeepLink_; }
  static void SetSeasonPassDeepLinkActionActivated(bool activated);
  static inline Event<> SeasonPassDeepLinkActivated;  // The home screen opens the pass.

 private:
  void OnCreate() override;

  static inline bool seasonPassDeepLink_ = false;
};
