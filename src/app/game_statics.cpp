/*
 * Resets the app-wide state at launch and between matches, answers questions that depend on the
 * loaded catalogue and the remote values, and supplies routines for delays, repeats and
 * permissions. Initialize leaves the catalogue empty, so the functions that need one answer false
 * or do nothing until it is loaded.
 */
#include "app/game_statics.h"

#include "app/item_selection.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "base/social/player_mini_profile.h"
#include "engine/routine.h"
#include "framework/library/game_version.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"
#include "game/match_statics.h"
#include "kits/permissions.h"

// A reference to the match code's own map, so clearing it here empties it there too.
std::map<QString, std::shared_ptr<const PlayerMiniProfile>>& GameStatics::PlayerMiniProfiles =
    MatchMiniProfiles;

void GameStatics::Initialize() {
  Catalogue::Current.reset();
  ItemSelection::ForgetCurrent();
  // A language chosen earlier wins; the system's is only the fallback.
  if (!Language::IsChosen()) Language::Set(Language::System());
  ResetValues();
}

void GameStatics::ResetValues() {
  PlayerMiniProfiles.clear();
  MatchStatics::ResetValues();
}

bool GameStatics::QuickModeTutorial() {
  return RemoteValues::TutorialSegment == 1 && LocalPlayer::Profile() && Catalogue::Current &&
         LocalPlayer::IsLockedBelow(Catalogue::Current->UnlockLevels.StartTutorial);
}

void GameStatics::RefreshItemNames() {
  if (!Catalogue::Current) return;
  for (const Stats::Type kind : Unlockables::kNamedKinds) {
    for (const Item& item : Catalogue::Current->Items.OfKind(kind)) {
      Unlockables::RenameShipped(kind, item.Id, item.Names);
    }
  }
}

bool GameStatics::DisableAds() {
  if (!Catalogue::Current) return false;
  const RemoteConfigValues& config = Catalogue::Current->RemoteConfig.UsedConfigs();
  // The versions must be equal: with DisableAdsVersion at 2.1.0, a 2.1.1 build keeps its ads.
  return config.DisableAds &&
         CompareVersions(VL_GameVersion::Version().appVersion, config.DisableAdsVersion) == 0;
}

void GameStatics::ResetGuildData() { IsLeaveGuildButtonClick = false; }

// The callback is taken by value, because the coroutine keeps its own copy across the wait, where
// a reference could dangle.
Routine GameStatics::CallbackAfterDelay(double delay, std::function<void()> callback) {
  co_await Seconds(delay);
  if (callback) callback();
}

// The first call comes at once and the pause after it. The loop has no end of its own, so it runs
// until its routine is stopped.
Routine GameStatics::RepeatCallbackEveryTime(double repeatTime, std::function<void()> callback) {
  while (true) {
    callback();
    co_await Seconds(repeatTime);
  }
}

Routine GameStatics::AskForPermissions(std::function<void(bool)> callback,
                                       QStringList permissionArgs) {
  for (const QString& permission : permissionArgs) {
    if (!Permissions::IsGranted(permission)) Permissions::Request(permission);
    // This waits for the granted state and not for an answer to the request, so the callback is
    // only ever given true. An empty list reaches it at once.
    co_await Until([&] { return Permissions::IsGranted(permission); });
  }
  callback(true);
}
