/*
 * Compares the running app's version with the one in the catalogue's remote config, and puts up a
 * popup that cannot be backed out of when the app is older and the config asks for force. While a
 * match runs, only a flag is raised.
 */
#include "account/launch/forced_update.h"

#include "app/game_statics.h"
#include "app/links.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/device.h"
#include "framework/library/game_version.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"

namespace {

// An unreadable version forces nothing.
bool IsVersionLessThanRemote(const QString& remoteVersion) {
  return CompareVersions(VL_GameVersion::Version().appVersion, remoteVersion) < 0;
}

void LeaveForTheStore() {
  Device::Get().OpenUrl(Links::Get().StorePage);
  Device::Get().Quit();
}

}  // namespace

bool ForcedUpdate::CheckForceUpdate() {
  const RemoteConfigValues& config = Catalogue::Current->RemoteConfig.UsedConfigs();
  // Both conditions must hold: a newer `CurrentVersion` without `ForceUpdate` lets the app
  // through, and so does an equal version, since its comparison is not below 0.
  if (!config.ForceUpdate || !IsVersionLessThanRemote(config.CurrentVersion)) return false;
  if (MatchStatics::InGame()) {
    GameStatics::PendingForceUpdate = true;
  } else {
    ShowForceUpdatePopup();
  }
  // Also true when the popup is only pending, so the caller stops its launch either way.
  return true;
}

void ForcedUpdate::ShowForceUpdatePopup() {
  GameStatics::PendingForceUpdate = false;
  // The overlay lies above every popup and swallows its taps.
  OverScenesElement::Instance()->HideLoading();
  GenericPopUp::KeyedNotice("Outdated-Version")
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Close"), {AppOwner(), LeaveForTheStore})
      .Show();
  OnlineManager::LogScreenView("LoginScreen/UpdateChecker");
}
