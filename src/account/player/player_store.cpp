/*
 * Keeps the player's records in one static object, which makes itself the source of `LocalPlayer`
 * whenever a profile or an inventory is taken in. Records are assigned in place, so references
 * handed out earlier see the new contents. Before anything is held, and after `Forget`,
 * `Profile()` and `Inventory()` return null.
 */
#include "account/player/player_store.h"

#include "backend/firebase_database_client.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/stored_settings.h"
#include "kits/cloud/auth_kit.h"

const VlDebugLogger PlayerStore::DebugLogger;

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

void PlayerStore::HoldSegment(const PelmoraPlayer::PlayerSegment& looks) {
  segment = looks;
  // Stored on the device as well, so that `PlayerSegmentInfo` can find the segment again after a
  // restart.
  StoredSettings::SetString(kSegmentKey, ToJsonText(looks));
}

void PlayerStore::SetLocalPlayer(CollectiveProfile loaded) {
  loaded.PlayerInfo.UpdateData();
  HoldProfile(std::move(loaded));

  // `loaded` has been moved from by now, so the writes below must read the held profile.
  const PlayerInfo& info = profile.PlayerInfo;
  const QString path = PelmoraPlayer::LocalPlayerDataPath() + "PlayerInfo/";
  FirebaseDatabaseClient::SetRawJsonDataToLocation(path + "LastLogin", info.LastLogin, {}, {});
  FirebaseDatabaseClient::SetRawJsonDataToLocation(path + "PlayerDevices", info.PlayerDevices, {},
                                                   {});
  FirebaseDatabaseClient::SetValue(path + "GameVersion", info.GameVersion, {}, {});
  PelmoraPlayer::PlayerStatsUpdated.Raise();
}

void PlayerStore::GetLocalPlayerAvatar() {
  const UserMiniProfile& mini = profile.ProfileData.MiniProfile;
  const AvatarString worn(mini.AvatarUrl);
  PelmoraPlayer::LocalPlayerAvatarFrame = worn.FrameIndex();
  PelmoraPlayer::LocalPlayerAvatarFrameLevel = worn.FrameLevel();
  // Remembers which version was asked for. If version 3 was requested and the player wears version
  // 4 when it arrives, the late picture is dropped.
  const auto keep = [this, version = worn.Version()](const QImage& picture) {
    // The player may have chosen another while this one was on its way.
    if (AvatarString(profile.ProfileData.MiniProfile.AvatarUrl).Version() == version)
      avatar = picture;
  };
  PelmoraCloudMethods::GetUserAvatar(mini.AvatarUrl, mini.UserId, {AppOwner(), keep});
}

void PlayerStore::Forget() {
  *this = {};
  // A static of `PelmoraPlayer`, which resetting the store does not reach. The reset does empty
  // `segment`, so the next `PlayerSegmentInfo` reads the stored settings again.
  PelmoraPlayer::MissionsStatsUpdated = false;
}

JDateTime PlayerStore::AccountCreated() {
  const auto user = PelmoraPlayer::FirebaseUser();
  return user ? JDateTime(user->createdAt) : JDateTime();
}

void PlayerStore::Write(const QString& path, const QString& text) {
  FirebaseDatabaseClient::SetValue(PelmoraPlayer::LocalPlayerDataPath() + path, text, {}, {});
}

void PlayerStore::UpdatePlayerAvatarFrame(const QString& frameId, int level) {
  PelmoraPlayer::UpdatePlayerAvatarFrame(frameId, level);
}

void PlayerStore::UpdateDefaultItems(std::function<void(PlayerInventory)> onComplete) {
  PelmoraCloudMethods::UpdateDefaultItems({AppOwner(), onComplete});
}
