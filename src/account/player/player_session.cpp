/*
 * Ties the signed-in account's requests and listeners to the child component `account_`, which a
 * sign-out destroys and replaces, so that late answers for the old account do not land in the new
 * one's records. `Init` hooks up the sign-in, sign-out, provider and language events; an inventory
 * fetch then starts the live listeners. Each delivery of statistics goes through the one-device
 * check before it replaces the held ones and is announced.
 */
#include "account/player/player_session.h"

#include "account/player/player_store.h"
#include "account/player/provider_records.h"
#include "account/presence_handler.h"
#include "account/sign_in/authentication.h"
#include "app/firebase_analytics_client.h"
#include "app/item_selection.h"
#include "backend/database_listeners.h"
#include "backend/firebase_auth_client.h"
#include "backend/firebase_database_client.h"
#include "base/social/device_fingerprint.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/main_queue.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "kits/cloud/cloud_app.h"

namespace {

constexpr auto kStatsListener = "ProfileStats";
constexpr auto kMissionsListener = "MissionsStats";

QString PathOf(const QString& child) { return PelmoraPlayer::LocalPlayerDataPath() + child; }

void CheckLinkedAccount(const BackendUser& user) {
  // The flags are only ever raised here. An account with a Google and a password entry ends with
  // both set, and an entry of another kind changes none of them.
  for (const ProviderEntry& entry : user.providers) {
    PelmoraPlayer::IsGoogleLinked |= entry.providerId == ProviderEntry::kGoogle;
    PelmoraPlayer::IsFacebookLinked |= entry.providerId == ProviderEntry::kFacebook;
    PelmoraPlayer::IsAppleLinked |= entry.providerId == ProviderEntry::kApple;
    PelmoraPlayer::IsEmailLinked |= entry.providerId == ProviderEntry::kPassword;
  }
}

void UpdatePlayerProviders() {
  const auto user = PelmoraPlayer::FirebaseUser();
  if (!user) return;
  FirebaseDatabaseClient::SetRawJsonDataToLocation(PathOf("PlayerInfo/EmailAddresses"),
                                                   ToJsonText(ProviderRecords(*user)), {}, {});
}

void SetProfileStats(const ProfileStats& stats) {
  ProfileStats& held = PelmoraPlayer::Stats();
  const BalanceChange& change = stats.LastBalanceChange;
  // A reason counts only if its time differs from that of the held change. If a change with time
  // 10 is held and new statistics still carry time 10, their balance difference has some other
  // cause and is logged as "unknown".
  const bool explained = !change.Reason.isEmpty() && change.Time != held.LastBalanceChange.Time;
  // Must precede the assignment below, which overwrites the old balances that the new ones are
  // compared with.
  FirebaseAnalyticsClient::LogBalanceChanges(held, stats, explained ? change.Reason : "unknown");
  held = stats;
}

}  // namespace

void PlayerSession::OnCreate() { account_ = Add(); }

void PlayerSession::OnDestroy() { PlayerStore::Get().Forget(); }

void PlayerSession::Init() {
  PlayerStore::DebugLogger.Log("[PelmoraPlayer]::Init()");
  // The launch chain calls this on every run; without the guard, a Retry would subscribe the
  // handlers a second time.
  if (std::exchange(isInitialized, true)) return;
  const auto autoLoad = [this] {
    if (PelmoraPlayer::AutoLoadUserProfile) LoadUserProfile();
  };
  FirebaseAuthClient::OnPlayerSignedIn.Subscribe(this, autoLoad);
  FirebaseAuthClient::OnPlayerSignedOut.Subscribe(this, [this] { OnPlayerSignOut(); });
  Authentication::OnProviderLinked.Subscribe(this, UpdatePlayerProviders);
  Language::updateLanguage.Subscribe(this, PelmoraPlayer::UpdatePlayerLanguage);
  CloudApp::Instance()->database->GoOnline();
  // Catches a player who was signed in before the subscription above and for whom no event may
  // follow.
  autoLoad();
}

void PlayerSession::OnPlayerSignOut() {
  account_->Destroy();
  account_ = Add();
  // Cleared by hand, because the callbacks that would have cleared them went with the old
  // component. A flag left set would turn away the next account's requests.
  isLoadingProfile = isLoadingInventory = false;
  PlayerStore::Get().Forget();
  // An empty profile is held, not merely forgotten, so `HasProfile()` stays true and the listeners
  // of the event below read blank records.
  PlayerStore::Get().HoldProfile({});
  PelmoraPlayer::PlayerStatsUpdated.Raise();
}

void PlayerSession::OnProfileInUse() {
  // Only now: a presence written earlier would make a lost mini profile look present.
  PresenceHandler::Instance()->Initialize();
  PlayerStore::Get().GetLocalPlayerAvatar();
  if (const auto user = PelmoraPlayer::FirebaseUser()) CheckLinkedAccount(*user);
}

void PlayerSession::GetPlayerInventory(VoidCallback onComplete) {
  if (std::exchange(isLoadingInventory, true)) return;
  const auto onFetched = [this, onComplete](const PlayerInventory& inventory) {
    TakeInventory(inventory);
    // Posted, so that `onComplete` runs after the fetch's own callback has returned. The post
    // belongs to `account_`, as the fetch does.
    MainQueue::Post(account_, [this, onComplete] {
      onComplete();
      StartListeners();
    });
  };
  PelmoraCloudMethods::GetPlayerInventory(account_->Bind(onFetched),
                                          account_->Bind([this](int) { InventoryFailed(); }),
                                          account_->Bind([this] { isLoadingInventory = false; }));
}

void PlayerSession::TakeInventory(const PlayerInventory& inventory) {
  isLoadingInventory = false;
  PlayerStore::Get().HoldInventory(inventory);
  // The cleaning works on the held inventory, not on the argument, or its result would be lost.
  // Duplicates go first, so the defaults are checked against the cleaned list.
  PelmoraPlayer::Inventory().CleanDuplicates();
  ItemSelection::CheckDefaults(PelmoraPlayer::Inventory());
  ItemSelection::Current().CleanSelection();
}

// The player's own records, followed into matches too; the menu starts them again, should they
// have ended, each time it fetches the inventory.
void PlayerSession::StartListeners() {
  DatabaseListeners& listeners = *DatabaseListeners::Instance();
  const auto onStats = [this](const std::optional<ProfileStats>& stats) {
    // A location without data delivers no value, and the held statistics then stay as they are.
    if (stats) OnStats(*stats);
  };
  // Every inventory fetch comes through here, so the check keeps a running listener from being
  // opened again.
  if (!listeners.IsSubscribed(kStatsListener)) {
    listeners.Hold(kStatsListener,
                   FirebaseDatabaseClient::Subscribe<ProfileStats>({PathOf("ProfileStats")},
                                                                   account_->Bind(onStats), {}),
                   DatabaseListeners::Lasts::WhileSignedIn);
  }
  if (listeners.IsSubscribed(kMissionsListener)) return;

  const auto onMissions = [](const std::optional<MissionsStats>& missions) {
    // Set for an empty answer too, and before the event, so that its listeners already see that
    // the missions have been answered.
    PelmoraPlayer::MissionsStatsUpdated = true;
    if (missions) PelmoraPlayer::LocalPlayer().MissionsStats = *missions;
    PelmoraPlayer::MissionsDelivered.Raise();
  };
  // A listener that has failed is ended, so that the next fetch starts it again.
  const auto onFailed = [](const QString& error) {
    PelmoraPlayer::MissionsStatsUpdated = true;
    PlayerStore::DebugLogger.LogError(error);
    DatabaseListeners::Instance()->Unsubscribe(kMissionsListener);
  };
  listeners.Hold(
      kMissionsListener,
      FirebaseDatabaseClient::Subscribe<MissionsStats>(
          {PathOf("MissionsStats")}, account_->Bind(onMissions), account_->Bind(onFailed)),
      DatabaseListeners::Lasts::WhileSignedIn);
}

void PlayerSession::ReadStats() {
  const auto onRead = [this](const std::optional<ProfileStats>& stats) {
    if (stats) OnStats(*stats);
  };
  FirebaseDatabaseClient::GetDataFromLocation<ProfileStats>({PathOf("ProfileStats")},
                                                            account_->Bind(onRead), {});
}

void PlayerSession::OnStats(const ProfileStats& stats) {
  // The check does not hold the statistics back: even when another device is active, they are
  // taken in and announced while the player decides.
  KeepToOneDevice(stats.CurrentDeviceId);
  SetProfileStats(stats);
  PelmoraPlayer::StatsDelivered.Raise();
  PelmoraPlayer::PlayerStatsUpdated.Raise();
}

void PlayerSession::KeepToOneDevice(const QString& activeDevice) {
  // An empty id means that no device has claimed the account, so this one does. Its own
  // fingerprint needs no action. With "A" stored and "B" running here, the player chooses between
  // signing out and claiming; a claim writes "B", which matches at the next delivery.
  if (activeDevice.isEmpty()) return ClaimDevice();
  if (activeDevice == DeviceFingerprint::GetFingerprint()) return;
  GenericPopUp::ShowConflictedSessions(Bind([] { PelmoraPlayer::SignOutAndQuit(); }), Bind([this] {
                                         GenericPopUp::HideConflictSessions();
                                         GenericPopUp::ShowLoading();
                                         ClaimDevice({this, GenericPopUp::HideLoading});
                                       }));
}

void PlayerSession::ClaimDevice(VoidCallback whenDone) {
  // The same callback serves success and failure, so the loading veil is lifted however the write
  // ends.
  FirebaseDatabaseClient::SetValue(PathOf("ProfileStats/CurrentDeviceId"),
                                   DeviceFingerprint::GetFingerprint(), whenDone, whenDone);
}
