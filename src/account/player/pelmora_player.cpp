/*
 * Gives static access to the player. Work that takes requests and listeners is mostly handed to
 * `PlayerSession`, while the getters read the records kept in `PlayerStore`. Until a profile or an
 * inventory is held, the getters fall back to the store's own empty records, so callers receive a
 * usable reference either way.
 */
#include "account/player/pelmora_player.h"

#include "account/player/player_session.h"
#include "account/player/player_store.h"
#include "account/presence_handler.h"
#include "account/publisher/sorvane_connect_plugin.h"
#include "account/sign_in/authentication.h"
#include "app/game_statics.h"
#include "backend/firebase_auth_client.h"
#include "backend/firebase_database_client.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "framework/popups/generic_pop_up.h"

void PelmoraPlayer::Init() { PlayerSession::Instance()->Init(); }

void PelmoraPlayer::LoadUserProfile() { PlayerSession::Instance()->LoadUserProfile(); }

void PelmoraPlayer::UseProfile(CollectiveProfile profile, PlayerInventory inventory) {
  PlayerStore& store = PlayerStore::Get();
  // Copied before the profile is moved away below. `GetUserId` returns it while there is no
  // backend user.
  store.stand_in_id = profile.ProfileData.MiniProfile.UserId;
  store.HoldProfile(std::move(profile));
  store.HoldInventory(std::move(inventory));
  PlayerStatsUpdated.Raise();
}

bool PelmoraPlayer::HasProfile() { return ::LocalPlayer::Profile() != nullptr; }

CollectiveProfile& PelmoraPlayer::LocalPlayer() {
  // The fallback is the very record that `HoldProfile` later assigns into, so a reference taken
  // before the load shows the loaded data afterwards.
  return HasProfile() ? *::LocalPlayer::Profile() : PlayerStore::Get().profile;
}

PlayerInventory& PelmoraPlayer::Inventory() {
  PlayerInventory* fetched = ::LocalPlayer::Inventory();
  return fetched ? *fetched : PlayerStore::Get().inventory;
}

const PelmoraPlayer::PlayerSegment& PelmoraPlayer::PlayerSegmentInfo() {
  auto& segment = PlayerStore::Get().segment;
  // Read from the stored settings on first use, then kept. If the text yields no segment, a
  // default one is kept instead, with every hue at 0.
  if (!segment)
    segment = FromJsonText<PlayerSegment>(StoredSettings::GetString(PlayerStore::kSegmentKey));
  if (!segment) segment.emplace();
  return *segment;
}

std::shared_ptr<const BackendUser> PelmoraPlayer::FirebaseUser() {
  // A client that does not exist yet counts as nobody signed in, so this can be asked before the
  // backend is up.
  const auto* client = FirebaseAuthClient::InstanceIfAny();
  return client ? client->CurrentUser : nullptr;
}

QString PelmoraPlayer::GetUserId() {
  if (const auto user = FirebaseUser()) return user->uid;
  const QString& id = PlayerStore::Get().stand_in_id;
  return id.isEmpty() ? "not-registered" : id;
}

QString PelmoraPlayer::GetDisplayName() {
  return MiniProfile().DisplayName.isEmpty() ? GetUserId() : MiniProfile().DisplayName;
}

QString PelmoraPlayer::LocalPlayerDataPath() { return FirebaseAuthClient::SignedInDataPath(); }

QString PelmoraPlayer::LocalPlayerMiniProfilePath() {
  // Relies on the data path ending in "/", and ends in one itself so that a field name such as
  // "BioStatus" can be appended directly.
  return LocalPlayerDataPath() + "ProfileData/MiniProfile/";
}

QImage PelmoraPlayer::LocalPlayerAvatar() {
  const QImage& held = PlayerStore::Get().avatar;
  const QString builtIn = AvatarString(MiniProfile().AvatarUrl).BuiltInAvatar();
  // A null image means that no picture is held, and the built-in one is then loaded from its file
  // on each call.
  return held.isNull() ? QImage(Content::Picture(builtIn).toLocalFile()) : held;
}

void PelmoraPlayer::GetPlayerInventory(VoidCallback onComplete) {
  PlayerSession::Instance()->GetPlayerInventory(onComplete);
}

void PelmoraPlayer::InvokePlayerStatsUpdate() { PlayerSession::Instance()->ReadStats(); }

void PelmoraPlayer::GetLocalPlayerClosePlayers() {
  if (MiniProfile().BestFriend.isEmpty()) return;
  PelmoraCloudMethods::GetPlayerUserInfo(
      MiniProfile().BestFriend,
      {AppOwner(), [](const UserInfo& info) { MiniProfile().BestFriendUserInfo = info; }},
      {AppOwner(), [](const QString& error) {
         PlayerStore::DebugLogger.Log("[GetLocalPlayerClosePlayers] Error occured = " + error);
       }});
}

void PelmoraPlayer::UpdatePlayerState(SocialNetwork::PlayerState state, const QString& roomName) {
  PresenceHandler::Instance()->UpdatePlayerState(state, roomName);
}

void PelmoraPlayer::SignOut() {
  GenericPopUp::ShowLoading();
  FirebaseAuthClient::Instance()->SignOut();
  Authentication::SignOut();
  SorvaneConnectPlugin::ForgetAccount();
  GameStatics::ClearStoredSettings();
}

void PelmoraPlayer::SignOutAndQuit() {
  SignOut();
  Device::Get().Quit();
}
