/*
 * Listens to the four outcomes of a profile load and moves the player on from each. A loaded
 * profile opens the main menu, a newly created one passes through the naming step first, and
 * incomplete data starts rounds of version check, migration and reload. The round counter is
 * shared by these steps and bounds them. Reaching the menu ends the listening, while a failure
 * keeps it, so that a later load is handled again.
 */
#include "account/screens/profile_arrival.h"

#include "account/bans/bans_pop_ups.h"
#include "account/player/pelmora_player.h"
#include "account/screens/new_account_panel.h"
#include "account/sign_in/authentication.h"
#include "account/sign_in/facebook_manager.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/random.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"
#include "kits/attribution/skan_event_tracker.h"
#include "kits/attribution/tenjin_manager.h"

namespace {

const VlDebugLogger DebugLogger("[LoginScreen]:");

constexpr int kCurrentProfileVersion = 2;
constexpr int kVersionRounds = 4;
constexpr double kSecondsBetweenRounds = 1;
constexpr int kMigrated = 200;

void LogRegistration() {
  Analytics::SetUserId(PelmoraPlayer::GetUserId());
  // The guest distinction is made in this event alone; the two other trackers below get the same
  // name for both kinds of player.
  OnlineManager::LogEvent(Authentication::IsAnonymous() ? "completed_guest_reg"
                                                        : "completed_registration");
  FacebookManager::LogAppEvent("completed_registration", 1);
  TenjinManager::SetUserId(PelmoraPlayer::GetUserId());
  TenjinManager::LogEvent("completed_registration");
  SKANEventTracker::OnSignup();
}

}  // namespace

ProfileArrival::ProfileArrival() : NewAccountUi(Add<NewAccountPanel>()) {}

void ProfileArrival::OnCreate() {
  PelmoraPlayer::ProfileDataFailedToLoad.Subscribe(this, [this] { BeginVersionRound(); });
  PelmoraPlayer::PlayerProfileLoaded.Subscribe(this, [this] { OnProfileLoaded(); });
  PelmoraPlayer::PlayerProfileNewlyCreated.Subscribe(
      this, [this](bool oldPlayer, const QString& name) { OnNewlyCreated(oldPlayer, name); });
  PelmoraPlayer::PlayerProfileFailedToLoad.Subscribe(this, [this] { OnLoadFailed(); });
}

// The check and the load can send the player to each other for ever, so the rounds are counted.
void ProfileArrival::BeginVersionRound() {
  // Rounds 1 to 4 go ahead, the first without a wait and the others after a second each. A fifth
  // call gives up.
  if (++version_rounds_ > kVersionRounds) return OnLoadFailed();
  After(version_rounds_ == 1 ? 0 : kSecondsBetweenRounds, [this] { GetProfileVersion(); });
}

// The stored version picks the way on. In round 1 a version of 2 just loads the profile again. If
// that load also lacks data, round 2 migrates although the version is still 2. Text that is not a
// whole number converts to 0, so it goes to the migration too.
void ProfileArrival::GetProfileVersion() {
  const auto onRead = [this](const QString& version) {
    // A current layout whose mini profile is still missing after a second load has lost it,
    // and the migration is what completes it again.
    if (version.toInt() == kCurrentProfileVersion && version_rounds_ == 1) {
      return PelmoraPlayer::LoadUserProfile();
    }
    DebugLogger.Log("[GetProfileVersion]: Old Profile. Needs update.");
    Migrate();
  };
  FirebaseDatabaseClient::GetRawDataFromLocation(
      {PelmoraPlayer::LocalPlayerDataPath() + "ProfileVersion"}, Bind(onRead), Bind([this] {
        DebugLogger.LogError("[GetProfileVersion]: Request is faulted.");
        OnLoadFailed();
      }));
}

void ProfileArrival::Migrate() {
  PelmoraCloudMethods::UpdateProfileV2(Bind([this](int status) {
                                         // A status other than 200 counts as a round and is tried
                                         // again, whereas a failed call ends the attempt at once.
                                         status == kMigrated ? PelmoraPlayer::LoadUserProfile()
                                                             : BeginVersionRound();
                                       }),
                                       Bind([this](const QString&) { OnLoadFailed(); }));
}

void ProfileArrival::OnNewlyCreated(bool oldPlayer, const QString& oldPlayerName) {
  LogRegistration();
  // Saving a new account leads to the same end as loading an existing one, so both leave through
  // `OnProfileLoaded`.
  const VoidCallback next = Bind([this] { OnProfileLoaded(); });
  // Here the panel is skipped: the account gets a name with six random digits and an empty status
  // line, and is saved at once.
  if (Catalogue::Current && Catalogue::Current->CanShowAppleReviewItems()) {
    const QString name = Format("Player {0}", Random::Shared().Range(100'000, 999'999));
    return NewAccountPanel::Save(name, {}, next);
  }
  const QString welcome = Translation::Get(oldPlayer ? "Welcome-Back" : "Welcome-To-Pelmora");
  // A guest has no name yet, and the user id that stands in for one is nothing to propose.
  const QString name = oldPlayer ? oldPlayerName : PelmoraPlayer::MiniProfile().DisplayName;
  // The panel is shown from the callback, once the loading overlay has gone, so that the overlay
  // does not cover it.
  OverScenesElement::Instance()->HideLoading(
      Bind([=, this] { NewAccountUi->Show(welcome, name, next); }));
}

void ProfileArrival::OnProfileLoaded() {
  DebugLogger.Log("[LoginScreen]::OnAuthenticationSuccess : Profile Loaded");
  // Done before anything else, since a profile event raised after this point would otherwise log
  // the login and load the menu a second time.
  PelmoraPlayer::ProfileDataFailedToLoad.Unsubscribe(this);
  PelmoraPlayer::PlayerProfileLoaded.Unsubscribe(this);
  PelmoraPlayer::PlayerProfileNewlyCreated.Unsubscribe(this);
  PelmoraPlayer::PlayerProfileFailedToLoad.Unsubscribe(this);

  Analytics::SetUserId(PelmoraPlayer::GetUserId());
  // Without a date there is no churn record to report, and the property is left unset.
  if (const ChurnData& churn = PelmoraPlayer::Stats().ChurnData; !churn.Dum_Date.isEmpty()) {
    Analytics::SetUserProperty("ChurnValue", QString::number(churn.percentage));
  }
  OnlineManager::LogEvent("auto_login");
  OverScenesElement::LoadScene(SceneId::Main);
  BackManager::ClearAllBacks();
}

void ProfileArrival::OnLoadFailed() {
  // A later attempt starts with its full four rounds again.
  version_rounds_ = 0;
  OverScenesElement::Instance()->HideLoading(
      Bind([] { BansPopUps::Instance()->ShowOfflinePanel(); }));
}
