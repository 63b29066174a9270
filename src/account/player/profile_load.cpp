/*
 * Loads the signed-in player's profile from the database, or builds one when the account has none,
 * and reports the outcome through PelmoraPlayer's events. LoadUserProfile starts the Load routine,
 * which waits for three reads and then ends in failure, in CreateNewProfile or in OnProfileLoaded.
 * The last two put the player in PlayerStore and go through FetchBelongings before they announce a
 * usable profile. isLoadingProfile keeps a second load from starting while one is under way.
 */
#include "account/player/player_session.h"
#include "account/player/player_store.h"
#include "account/player/provider_records.h"
#include "app/game_statics.h"
#include "backend/cloud_messaging.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "base/social/avatar_string.h"
#include "base/social/device_fingerprint.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/clock.h"
#include "engine/main_queue.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "framework/library/game_version.h"
#include "framework/popups/default_avatar_picker.h"
#include "framework/text/language.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

namespace {

const VlDebugLogger& DebugLogger = PlayerStore::DebugLogger;

// Both times come from one reading of the clock, so a new record has TimeCreated equal to
// LastLogin. Load takes a LastLogin of 0 to mean that there is no record, so that field must be
// filled.
PlayerInfo NewPlayerInfo(const BackendUser& user) {
  const JDateTime now(Clock::UnixMs());
  return {.PlayerName = user.displayName,
          .EmailAddresses = ProviderRecords(user),
          .TimeCreated = now,
          .LastLogin = now,
          .GameVersion = VL_GameVersion::Version().appVersion};
}

// The queued task holds only a reference, so the event must still exist when the queue gets to it.
void PostEvent(const Event<>& event) {
  MainQueue::Post(AppOwner(), [&event] { event.Raise(); });
}

}  // namespace

// Tells an empty place from a failed read: delivered without a record means the database answered
// and holds nothing, not delivered means the read failed. Load creates a profile for the first and
// must not for the second.
template <class T>
struct PlayerSession::Node {
  bool delivered = false;
  std::optional<T> record;
};

// The outer optional stays empty while the read is under way. Success fills it with delivered set,
// and failure emplaces a default Node, whose delivered is false, so Load can tell waiting, failed
// and answered apart.
template <class T>
std::shared_ptr<std::optional<PlayerSession::Node<T>>> PlayerSession::Ask(const QString& child) {
  // Shared with the callbacks, which may come after the time is up.
  const auto answer = std::make_shared<std::optional<Node<T>>>();
  FirebaseDatabaseClient::GetDataFromLocation<T>(
      {PelmoraPlayer::LocalPlayerDataPath() + child},
      Bind([answer](const std::optional<T>& record) { *answer = Node<T>{true, record}; }),
      Bind([answer](const QString&) { answer->emplace(); }));
  return answer;
}

void PlayerSession::LoadUserProfile() {
  if (!isInitialized) Init();
  const auto user = PelmoraPlayer::FirebaseUser();
  // The user is tested first, so a call with nobody signed in returns before the flag is raised
  // and does not block a later load.
  if (!user || std::exchange(isLoadingProfile, true)) return;
  StoredSettings::SetString("Last-UID", "Past-" + user->uid);
  FirebaseManager::CrashlyticsSetUserId(user->uid);
  CloudMessaging::LinkToAccount();
  account_->Start(Load());
}

Routine PlayerSession::Load() {
  // The three reads go out together: one round trip instead of three.
  const auto statsAnswer = Ask<ProfileStats>("ProfileStats");
  const auto infoAnswer = Ask<PlayerInfo>("PlayerInfo");
  const auto miniAnswer = Ask<UserMiniProfile>("ProfileData/MiniProfile");
  const double deadline = Clock::RealTime() + ProfileStepTimeoutSeconds;
  // A failed read, or no stats at all, decides without the others.
  const auto decided = [](const auto& answer) {
    return answer->has_value() && !(*answer)->delivered;
  };
  // Ends early once the outcome is settled. If PlayerInfo fails while the stats are pending, the
  // stats count as undelivered below and the load fails; if the stats come back empty, a profile
  // is created whatever the other two say.
  co_await Until([=] {
    const bool all = statsAnswer->has_value() && infoAnswer->has_value() && miniAnswer->has_value();
    const bool noStats =
        statsAnswer->has_value() && (*statsAnswer)->delivered && !(*statsAnswer)->record;
    return all || noStats || decided(statsAnswer) || decided(infoAnswer) || decided(miniAnswer) ||
           Clock::RealTime() > deadline;
  });
  // Copies the answers as they stand, so a callback that comes late no longer changes the outcome.
  // A read still pending becomes a default Node, which makes a timeout count as a failure.
  const Node<ProfileStats> stats = statsAnswer->value_or(Node<ProfileStats>());
  const Node<PlayerInfo> info = infoAnswer->value_or(Node<PlayerInfo>());
  const Node<UserMiniProfile> mini = miniAnswer->value_or(Node<UserMiniProfile>());

  // Only a delivered, empty answer may lead to CreateNewProfile. That method writes the player's
  // whole node, so a timeout taken for an empty account would overwrite an existing profile.
  if (!stats.delivered) co_return ProfileFailed();
  if (!stats.record) {
    DebugLogger.Log("[PelmoraPlayer]::_LoadUserProfile: ProfileStats null");
    co_return CreateNewProfile();
  }
  if (!info.delivered) co_return ProfileFailed();
  if (!mini.delivered) co_return ProfileFailed();
  // A node that holds a few fields written by others, such as the room name, has lost the
  // mini profile all the same.
  if (!mini.record || mini.record->UserId != PelmoraPlayer::GetUserId()) {
    DebugLogger.Log("[PelmoraPlayer]::_LoadUserProfile: miniProfile null");
    // Cleared before the event, so a listener may start a new load at once.
    isLoadingProfile = false;
    co_return PelmoraPlayer::ProfileDataFailedToLoad.Raise();
  }

  CollectiveProfile profile{.ProfileStats = *stats.record,
                            .PlayerInfo = info.record.value_or(PlayerInfo()),
                            .ProfileData = {.MiniProfile = *mini.record}};
  // The push token alone, which this very load has put there, does not make it a record.
  if (profile.PlayerInfo.LastLogin.value == 0) RestorePlayerInfo(profile);
  OnProfileLoaded(std::move(profile));
}

void PlayerSession::RestorePlayerInfo(CollectiveProfile& profile) {
  DebugLogger.Log("[PelmoraPlayer]::_LoadUserProfile: playerInfo null");
  const auto user = PelmoraPlayer::FirebaseUser();
  if (!user) return;
  profile.PlayerInfo = NewPlayerInfo(*user);
  // This replaces the whole PlayerInfo node, push token included, so LinkToAccount runs again once
  // the write is through. The load does not wait for it and goes on with the copy in memory.
  FirebaseDatabaseClient::SetRawJsonDataToLocation(
      PelmoraPlayer::LocalPlayerDataPath() + "PlayerInfo", profile.PlayerInfo,
      {account_, CloudMessaging::LinkToAccount}, {});
}

void PlayerSession::OnProfileLoaded(CollectiveProfile profile) {
  isLoadingProfile = false;
  if (profile.ProfileData.MiniProfile.UserId.isEmpty()) {
    DebugLogger.LogError(
        "[PelmoraPlayer]:: LoadUserProfile: Failed to load ProfileData checking profile version." +
        profile.ProfileData.ToString());
    return PostEvent(PelmoraPlayer::ProfileDataFailedToLoad);
  }
  if (profile.ProfileStats.CurrentDeviceId != DeviceFingerprint::GetFingerprint()) ClaimDevice();
  // The profile is moved from here, so the device check comes before and the lines below read it
  // back through PelmoraPlayer.
  PlayerStore::Get().SetLocalPlayer(std::move(profile));

  VlDebugLogger::ForceOn = PelmoraPlayer::MiniProfile().EnableDebugLogging;
  CloudApp::Instance()->SetVerbose(PelmoraPlayer::MiniProfile().EnableDebugLogging);
  FetchBelongings([this] { ReadSegment(); });
}

void PlayerSession::ReadSegment() {
  using Segment = PelmoraPlayer::PlayerSegment;
  // A missing segment and a failed read both end in a default Segment, so neither stops the
  // announcement.
  const auto goOn = [this](const std::optional<Segment>& segment) {
    PlayerStore::Get().HoldSegment(segment.value_or(Segment()));
    AnnounceLoadedProfile();
  };
  FirebaseDatabaseClient::GetDataFromLocation<Segment>(
      {"PelmoraSegments/" + QString::number(PelmoraPlayer::MiniProfile().SegmentId)},
      account_->Bind(goOn), account_->Bind([goOn](const QString&) { goOn({}); }));
}

void PlayerSession::AnnounceLoadedProfile() {
  OnProfileInUse();
  if (PelmoraPlayer::Stats().FinishedCreatingAccount) {
    PelmoraPlayer::PlayerReady.Raise();
    PelmoraPlayer::PlayerProfileLoaded.Raise();
  } else {
    // The profile was stored but its account never finished, so it is announced as new again, with
    // true and the stored name; one created just now sends false and no name.
    GameStatics::IsNewProfile = true;
    PelmoraPlayer::PlayerProfileNewlyCreated.Raise(true, PelmoraPlayer::MiniProfile().DisplayName);
  }
}

void PlayerSession::CreateNewProfile() {
  const auto user = PelmoraPlayer::FirebaseUser();
  if (!user) return;
  const int avatars = int(DefaultAvatarPicker::DefaultAvatars().size());
  const UserMiniProfile mini{.UserId = user->uid,
                             .AvatarUrl = AvatarString::First(Random::Shared().Range(0, avatars)),
                             .DisplayName = user->displayName,
                             // The server writes the welcome letters in this language.
                             .SelectedLanguage = Language::Current()};
  // The write below takes its body from PelmoraPlayer::LocalPlayer(), so the new player must be in
  // the store first.
  PlayerStore::Get().SetLocalPlayer(
      {.PlayerInfo = NewPlayerInfo(*user), .ProfileData = {.MiniProfile = mini}});

  const auto onCreated = [this] {
    DebugLogger.Log("[PelmoraPlayer]::CreateNewProfile : Created a new profile for the player.");
    isLoadingProfile = false;
    GameStatics::IsNewProfile = true;
    // Writing the whole node has taken the push token away again.
    CloudMessaging::LinkToAccount();
    FetchBelongings([this] {
      OnProfileInUse();
      PelmoraPlayer::PlayerProfileNewlyCreated.Raise(false, {});
    });
  };
  const auto onFailed = [this] {
    DebugLogger.LogError(
        "[PelmoraPlayer]::CreateNewProfile : Failed to create a new profile for the player.");
    ProfileFailed();
  };
  FirebaseDatabaseClient::SetRawJsonDataToLocation(
      PelmoraPlayer::UsersDataPath + user->uid, PelmoraPlayer::LocalPlayer(),
      account_->Bind(onCreated), account_->Bind(onFailed));
}

// The inventory and the voice token: the menu needs both.
void PlayerSession::FetchBelongings(std::function<void()> done) {
  const StringCallback onToken = account_->Bind([done](const QString& token) {
    PelmoraPlayer::VivoxTokenRecieved.Raise(token);
    done();
  });
  // A failed voice token request ends like a failed inventory: done does not run, and listeners
  // hear PlayerProfileFailedToLoad.
  const StringCallback onFailed = account_->Bind([this](const QString&) { InventoryFailed(); });
  GetPlayerInventory(
      account_->Bind([=] { PelmoraCloudMethods::GetVivoxToken(onToken, onFailed); }));
}

void PlayerSession::ProfileFailed() {
  isLoadingProfile = false;
  PostEvent(PelmoraPlayer::PlayerProfileFailedToLoad);
  DebugLogger.LogError("[PelmoraPlayer]::LoadUserProfile : Failed to load player profile.");
}

void PlayerSession::InventoryFailed() {
  isLoadingInventory = false;
  PostEvent(PelmoraPlayer::PlayerProfileFailedToLoad);
  DebugLogger.LogError("[PelmoraPlayer]::GetPlayerInventory : Failed to get player inventory.");
}
