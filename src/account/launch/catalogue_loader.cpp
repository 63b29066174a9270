/*
 * Puts a catalogue in force, from the stored copy or from the server, and then follows the
 * server's state for changes. GetGameData takes a stored copy to WatchState, which uses it only if
 * the server's state confirms it; otherwise GetGameDataCloud reads the whole catalogue. Both ways
 * meet in PutInForce, while failures of the start go to onFailed_. One watchdog limits the wait
 * for either read.
 */
#include "account/launch/catalogue_loader.h"

#include "app/game_statics.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/crash_reports.h"

namespace {

constexpr const char* kCatalogue = "GameData";
constexpr const char* kState = "GameData/State";
constexpr double kPatienceSeconds = 30;

// UseCache set to false forces a full read even when the stamps are equal, and a state missing on
// either side counts as out of date.
bool IsCurrent(const GameData& cached, const std::optional<GameDataState>& server) {
  return server && cached.State && server->UseCache && server->Timestamp == cached.State->Timestamp;
}

}  // namespace

void CatalogueLoader::GetGameData(VoidCallback onComplete, VoidCallback onFailed) {
  // A call made during a read fails through its own callback and leaves the first caller's
  // callbacks in place.
  if (watchdog_.IsRunning()) return onFailed();
  onComplete_ = std::move(onComplete);
  onFailed_ = std::move(onFailed);
  // The watch and the read of an earlier run go first, so that their late answers do not reach the
  // new callbacks.
  DatabaseListeners::Instance()->Unsubscribe(kState);
  wholeRead_.reset();
  auto cached = FromJsonText<GameData>(StoredSettings::GetString(GameData::SETTINGS_CACHE_KEY));
  if (cached) {
    WatchState(std::make_shared<GameData>(std::move(*cached)), FailureOf(*this));
  } else {
    GetGameDataCloud();
  }
}

void CatalogueLoader::OnCreate() {
  // The watch goes on through matches, so that a new catalogue is taken up after the one running;
  // should it have ended, the menu starts it again, and its failure then is no failure of the
  // start.
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) {
    if (scene != SceneId::Main || !Catalogue::Current) return;
    if (DatabaseListeners::Instance()->IsSubscribed(kState)) return;
    WatchState(nullptr, Bind([](const QString& error) {
                 VlDebugLogger::General().LogError("Failed to watch " + error);
               }));
  });
}

void CatalogueLoader::WatchState(std::shared_ptr<const GameData> cached, StringCallback onFailed) {
  // Once a catalogue is in force, the watch only follows it, and has nothing to wait for.
  if (cached) BeginRead(kState);
  const auto onState = [this, cached](const std::optional<GameDataState>& state) {
    watchdog_.Stop();
    // A whole read still under way was begun for an earlier state; its callbacks go with their
    // owner.
    wholeRead_.reset();
    const auto& inForce = Catalogue::Current;
    // The first state to arrive after a whole read usually carries the stamp just put in force,
    // and without this check it would fetch the same catalogue again.
    if (!cached && state && inForce && inForce->State &&
        state->Timestamp == inForce->State->Timestamp) {
      return;
    }
    if (cached && IsCurrent(*cached, state)) {
      PutInForce(cached);
    } else {
      GetGameDataCloud();
    }
  };
  DatabaseListeners::Instance()->Hold(
      kState,
      FirebaseDatabaseClient::Subscribe<GameDataState>({kState}, {this, onState}, onFailed,
                                                       {.access = DatabaseOptions::Access::Public}),
      DatabaseListeners::Lasts::WhileSignedIn);
}

void CatalogueLoader::GetGameDataCloud() {
  // Replacing the owner drops the callbacks of a previous read, so only the latest one can
  // deliver.
  wholeRead_ = std::make_unique<QObject>();
  BeginRead(kCatalogue);
  const auto onCatalogue = [this](const std::optional<GameData>& catalogue) {
    if (!catalogue) return Fail("The location GameData is empty.");
    watchdog_.Stop();
    StoredSettings::SetString(GameData::SETTINGS_CACHE_KEY, ToJsonText(*catalogue));
    PutInForce(std::make_shared<GameData>(*catalogue));
    // A run that began without a copy follows the server's stamp from now on, as one with a copy.
    if (!DatabaseListeners::Instance()->IsSubscribed(kState)) WatchState(nullptr, FailureOf(*this));
  };
  FirebaseDatabaseClient::GetDataFromLocation<GameData>(
      {kCatalogue}, {wholeRead_.get(), onCatalogue}, FailureOf(*wholeRead_),
      {.access = DatabaseOptions::Access::Public});
}

// Current is set first, so that the item names and the listeners of InForce see the new catalogue.
// onComplete_ runs for each catalogue put in force, those the watch brings later included.
void CatalogueLoader::PutInForce(std::shared_ptr<const GameData> catalogue) {
  Catalogue::Current = std::move(catalogue);
  GameStatics::RefreshItemNames();
  InForce.Raise();
  onComplete_();
}

void CatalogueLoader::BeginRead(const QString& location) {
  watchdog_ = Start(GameStatics::CallbackAfterDelay(kPatienceSeconds, [this, location] {
    // Cleared before onFailed_, so that a retry made from inside that callback is not refused as
    // already running.
    watchdog_ = {};
    VlDebugLogger::General().LogError("Failed to fetch " + location);
    onFailed_();
  }));
}

// The owner decides how long a failure counts: one bound to wholeRead_ is dropped with that read,
// one bound to the loader lasts as long as the loader.
StringCallback CatalogueLoader::FailureOf(QObject& read) {
  return {&read, [this](const QString& error) { Fail(error); }};
}

void CatalogueLoader::Fail(const QString& error) {
  watchdog_.Stop();
  CrashReports::RecordException(error);
  onFailed_();
}
