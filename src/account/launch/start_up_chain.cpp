/*
 * Runs the launch as a chain of callbacks: the backend check, the database probe, the catalogue,
 * then the update and ban checks. Each step is started by the success of the one before it, and
 * the failures of the first three meet in `Fail`. One watchdog spans a run, from its start until
 * the catalogue is in force or the overlay has been hidden after a failure.
 */
#include "account/launch/start_up_chain.h"

#include "account/bans/bans_pop_ups.h"
#include "account/launch/catalogue_loader.h"
#include "account/launch/forced_update.h"
#include "account/launch/transport_probe.h"
#include "account/player/pelmora_player.h"
#include "account/screens/bans_handler.h"
#include "app/capture_logs.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/firebase_manager.h"
#include "engine/scenes.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/over_scenes_element.h"

namespace {
constexpr double kStuckAfterSeconds = 25;
}

void StartUpChain::OnCreate() {
  probe_ = Add<TransportProbe>();
  catalogue_ = Add<CatalogueLoader>();
  BansPopUps::RetryAsked.Subscribe(this, [this] { InitializeGameDataDependencies(); });
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    if (scene != SceneId::SignIn) return;
    GameStatics::ResetValues();
    // After the scene's start steps, so that the sign-in screen is listening.
    After(0, [this] { InitializeGameDataDependencies(); });
  });
}

void StartUpChain::InitializeGameDataDependencies() {
  // Each run gets its own 25 seconds, so time spent in an earlier attempt does not bring the log
  // upload forward.
  watchdog_.Stop();
  watchdog_ = Start(GetLogsIfTookTooLong());
  FirebaseManager::Instance()->CheckDependencies(Bind([this] { OnBackendReady(); }), Bind([this] {
                                                   Fail("Failed to initialize dependencies");
                                                 }));
}

void StartUpChain::OnBackendReady() {
  OnlineManager::LogScreenView("SplashScreen");
  probe_->CheckFirebaseDatabaseFetchMethod(Bind([this] { OnDatabaseReachable(); }),
                                           Bind([this] { Fail("Failed to check fetch method"); }));
}

void StartUpChain::OnDatabaseReachable() {
  // Waits for the probe because `Init` may begin loading the profile at once, which needs a way to
  // the database. A Retry comes through here again, and `Init` ignores the repeat.
  PelmoraPlayer::Init();
  catalogue_->GetGameData(Bind([this] { OnCatalogueInForce(); }),
                          Bind([this] { Fail("Failed to get GameData"); }));
}

void StartUpChain::OnCatalogueInForce() {
  watchdog_.Stop();
  // A demanded update ends the chain here, before the ban check.
  if (ForcedUpdate::CheckForceUpdate()) return;
  if (BansHandler* bans = BansHandler::Instance()) bans->CheckRealBans();
}

void StartUpChain::Fail(const QString& reason) {
  VlDebugLogger::General().LogError(reason);
  OverScenesElement::Instance()->HideLoading(Bind([this] {
    watchdog_.Stop();
    if (BansPopUps* panels = BansPopUps::Instance()) panels->ShowOfflinePanel();
  }));
}

// Uploads logs but leaves the chain running, so a slow launch can still finish afterwards.
Routine StartUpChain::GetLogsIfTookTooLong() {
  co_await Seconds(kStuckAfterSeconds);
  CaptureLogs::TryUploadLogs("stuck_startup", Bind([](bool sent) {
                               if (sent) qCInfo(GameLog) << "Sent Logs successfully";
                             }));
}
