#include "account/player/pelmora_player.h"

#include "account/player/player_store.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "social/avatar/avatar_string.h"

void PelmoraPlayer::UseProfile(CollectiveProfile profile, PlayerInventory inventory) {
  PlayerStore& store = PlayerStore::Get();
  store.stand_in_id = profile.ProfileData.MiniProfile.UserId;
  store.HoldProfile(std::move(profile));
  store.HoldInventory(std::move(inventory));
  PlayerStatsUpdated.Raise();
}

bool PelmoraPlayer::HasProfile() { return ::LocalPlayer::Profile() != nullptr; }

CollectiveProfile& PelmoraPlayer::LocalPlayer() {
  return HasProfile() ? *::LocalPlayer::Profile() : PlayerStore::Get().profile;
}

PlayerInventory& PelmoraPlayer::Inventory() {
  PlayerInventory* fetched = ::LocalPlayer::Inventory();
  return fetched ? *fetched : PlayerStore::Get().inventory;
}

const PelmoraPlayer::PlayerSegment& PelmoraPlayer::PlayerSegmentInfo() {
  auto& segment = PlayerStore::Get().segment;
  if (!segment) segment = FromJsonText<PlayerSegment>(StoredSettings::GetString("Player-Segment"));
  if (!segment) segment.emplace();
  return *segment;
}

QString PelmoraPlayer::GetUserId() {
  const QString& id = PlayerStore::Get().stand_in_id;
  return id.isEmpty() ? "not-registered" : id;
}

QString PelmoraPlayer::GetDisplayName() {
  return MiniProfile().DisplayName.isEmpty() ? GetUserId() : MiniProfile().DisplayName;
}

QString PelmoraPlayer::LocalPlayerDataPath() { return UsersDataPath + GetUserId() + '/'; }

QString PelmoraPlayer::LocalPlayerMiniProfilePath() {
  return LocalPlayerDataPath() + "ProfileData/MiniProfile/";
}

QImage PelmoraPlayer::LocalPlayerAvatar() {
  const QImage& held = PlayerStore::Get().avatar;
  const QString builtIn = AvatarString(MiniProfile().AvatarUrl).BuiltInAvatar();
  return held.isNull() ? QImage(Content::Picture(builtIn).toLocalFile()) : held;
}

// TODO(account): these need the backend client.
void PelmoraPlayer::Init() {}
void PelmoraPlayer::LoadUserProfile() {}
std::shared_ptr<const BackendUser> PelmoraPlayer::FirebaseUser() { return {}; }
void PelmoraPlayer::GetPlayerInventory(VoidCallback) {}
void PelmoraPlayer::GetLocalPlayerClosePlayers() {}
void PelmoraPlayer::UpdatePlayerState(SocialNetwork::PlayerState, const QString&) {}
void PelmoraPlayer::SignOutAndQuit() {}
void PelmoraPlayer::UpdatePlayerName(const QString&, VoidCallback, VoidCallback) {}
void PelmoraPlayer::UpdatePlayerBioStatus(const QString&, VoidCallback, VoidCallback) {}
void PelmoraPlayer::ChangePicture(const QImage&, VoidCallback) {}
JDateTime PlayerStore::AccountCreated() { return {}; }
void PlayerStore::Write(const QString&, const QString&) {}
void PlayerStore::UpdatePlayerAvatarFrame(const QString&, int) {}
void PlayerStore::UpdateDefaultItems(std::function<void(PlayerInventory)>) {}

PlayerStore& PlayerStore::Get() {
  static PlayerStore store;
  return store;
}

void PlayerStore::HoldProfile(CollectiveProfile loaded) {
  profile = std::move(loaded);
  has_profile_ = true;
  LocalPlayer::Install(this);
}

void PlayerStore::HoldInventory(PlayerInventory fetched) {
  inventory = std::move(fetched);
  has_inventory_ = true;
  LocalPlayer::Install(this);
}
