/*
 * Runs the launch checks in order: connection, device ban, signed-in user, player ban. Each check
 * starts the next from its callback, and the first one that fails ends the chain with a panel. The
 * loading overlay stays up between the steps and is hidden only when a panel is to be shown. The
 * sign-in screen enters the chain at the player check.
 */
#include "account/screens/bans_handler.h"

#include "account/bans/banning_manager.h"
#include "account/bans/bans_pop_ups.h"
#include "account/player/pelmora_player.h"
#include "account/screens/login_screen.h"
#include "backend/connectivity_test.h"
#include "backend/firebase_manager.h"
#include "engine/text.h"
#include "framework/library/storage_cache.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/over_scenes_element.h"
#include "kits/cloud/auth_kit.h"

namespace {

constexpr const char* kCaller = "[BansHandler]::Start";

}  // namespace

// Hides the offline panel first, so a repeated check does not leave the earlier result on screen.
void BansHandler::CheckRealBans() {
  BansPopUps::Instance()->HideOfflinePanel();
  LoginScreen::Instance()->HideAppleRelatedItems();
  LoginScreen::Instance()->ToggleFacebookButtonVisibility();
  ConnectivityTest::CheckInternetConnection(Bind([this](bool reachable) {
    if (reachable) {
      CheckDeviceBans();
    } else {
      ShowOffline();
    }
  }));
}

// An error here counts as offline, not as clean: the player does not get past a check that gave no
// answer.
void BansHandler::CheckDeviceBans() {
  BanningManager::CheckDeviceBans(Bind([this](const CheckPlayerBanStatus& status) {
                                    Route(status, Bind([this] { OnDeviceClean(); }));
                                  }),
                                  Bind([this](SocialNetwork::ErrorCode error) {
                                    ShowOffline();
                                    qCInfo(GameLog).noquote() << Format(
                                        "{0} : Error occured while checking device bans. Error={1}",
                                        kCaller, NameOf(error));
                                  }));
}

// With a user signed in, the player check follows and the overlay stays. Otherwise the cache is
// cleared and the sign-in buttons appear.
void BansHandler::OnDeviceClean() {
  if (FirebaseManager::CurrentUser()) {
    return CheckPlayerBans(kCaller, {this, PelmoraPlayer::LoadUserProfile});
  }
  StorageCache::ClearCache();
  OverScenesElement::Instance()->HideLoading(
      Bind([] { LoginScreen::Instance()->ShowMainPanel(); }));
}

void BansHandler::CheckPlayerBans(const QString& caller, VoidCallback onClean) {
  const auto user = FirebaseManager::CurrentUser();
  // Taken once, so the log line names the id that was asked about even if the user changes
  // meanwhile. It is empty when nobody is signed in.
  const QString userId = user ? user->uid : QString();
  BanningManager::CheckPlayerBansStatus(
      userId, Bind([this, onClean](const CheckPlayerBanStatus& status) { Route(status, onClean); }),
      Bind([this, caller, userId](SocialNetwork::ErrorCode error) {
        ShowOffline();
        qCInfo(GameLog).noquote() << Format(
            "{0} : Error occured while checking player bans. UserId={1}, Error={2}", caller, userId,
            NameOf(error));
      }));
}

// A permanent ban wins: with both flags set, the permanent panel is shown and the end date is not
// used.
void BansHandler::Route(const CheckPlayerBanStatus& status, const VoidCallback& onClean) {
  if (!status.IsPermanent && !status.IsAnyActive) return onClean();
  // Captures the status by value, since the reference may be gone when the overlay has been
  // hidden.
  OverScenesElement::Instance()->HideLoading(Bind([status] {
    if (status.IsPermanent) {
      BansPopUps::Instance()->ShowPermPanel(status.Reason());
    } else {
      BansPopUps::Instance()->ShowTempPanel(status.EndDate, status.Reason());
    }
  }));
}

void BansHandler::ShowOffline() {
  OverScenesElement::Instance()->HideLoading(
      Bind([] { BansPopUps::Instance()->ShowOfflinePanel(); }));
}
