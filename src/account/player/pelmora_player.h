#pragma once

#include <QImage>
#include <memory>

#include "backend/firebase_auth_client.h"
#include "base/profile/collective_profile.h"
#include "base/profile/player_inventory.h"
#include "base/social/social_network.h"
#include "engine/callback.h"

struct BackendUser;

// The signed-in player as every online feature sees it. Reading is safe at any time: before the
// profile has loaded, and after a sign-out, the records are empty.
class PelmoraPlayer {
 public:
  PelmoraPlayer() = delete;

  static constexpr auto UsersDataPath = FirebaseAuthClient::UsersDataPath;

  // Hues in degrees; 0 leaves a role as it was designed.
  struct Colors {
    int PrimaryColor = 0;
    int SecondaryColor = 0;
    int BackgroundColor = 0;
    RECORD(Colors, PrimaryColor, SecondaryColor, BackgroundColor)
  };
  struct PlayerSegment {
    PelmoraPlayer::Colors Colors;
    RECORD(PlayerSegment, Colors)
  };

  // Once the backend is up. Further calls do nothing.
  static void Init();
  // Loads the profile, or creates it, and ends in one of the four events below.
  static void LoadUserProfile();
  // Stands a player in without a backend, for a screen that is shown on its own.
  static void UseProfile(CollectiveProfile profile, PlayerInventory inventory);

  static inline Event<> PlayerProfileLoaded;
  // With true and the stored name for a player who left before naming the account.
  static inline Event<bool, const QString&> PlayerProfileNewlyCreated;
  static inline Event<> PlayerProfileFailedToLoad;
  // The profile is in an older layout.
  static inline Event<> ProfileDataFailedToLoad;

  // A loaded profile, or a new one that has just been named: what runs for a whole session, such
  // as gifts and invitations, starts here.
  static inline Event<> PlayerReady;
  // The profile was replaced, or new statistics (the wallet among them) arrived.
  static inline Event<> PlayerStatsUpdated;
  // New statistics arrived from the database; raised just before `PlayerStatsUpdated`.
  static inline Event<> StatsDelivered;
  static inline Event<> MissionsDelivered;
  // The name, the status line, the picture or the frame changed.
  static inline Event<> MiniProfileChanged;
  static inline Event<const QString&> VivoxTokenRecieved;

  // The references stay valid for the whole run; what they hold is replaced as news arrives.
  static bool HasProfile();
  static CollectiveProfile& LocalPlayer();
  static ProfileStats& Stats() { return LocalPlayer().ProfileStats; }
  static UserMiniProfile& MiniProfile() { return LocalPlayer().ProfileData.MiniProfile; }
  static PlayerInventory& Inventory();
  static const PlayerSegment& PlayerSegmentInfo();

  // Null while nobody is signed in.
  static std::shared_ptr<const BackendUser> FirebaseUser();
  // "not-registered" while nobody is signed in.
  static QString GetUserId();
  // The user id while the player has no name.
  static QString GetDisplayName();
  // Both end in "/" while somebody is signed in.
  static QString LocalPlayerDataPath();
  static QString LocalPlayerMiniProfilePath();

  // `onComplete` is not called when the fetch fails or another is under way.
  static void GetPlayerInventory(VoidCallback onComplete = {});
  static void InvokePlayerStatsUpdate();
  static void GetLocalPlayerClosePlayers();
  static void UpdatePlayerState(SocialNetwork::PlayerState state, const QString& roomName = {});
  // Signs out of the backend and the providers, and forgets all that the device keeps. The veil
  // stays up, as only quitting can follow.
  static void SignOut();
  static void SignOutAndQuit();

  // Edits of the public profile.
  static void UpdateNewlyCreatedProfile(VoidCallback onComplete, StringCallback onFailed);
  static void UpdatePlayerName(const QString& newName, VoidCallback onSuccess,
                               VoidCallback onFailed);
  static void UpdatePlayerBioStatus(const QString& newStatus, VoidCallback onSuccess = {},
                                    VoidCallback onFailed = {});
  // `path` is an avatar string. A null `avatar` keeps the picture that is held.
  static void UpdatePlayerAvatar(const QString& path, const QImage& avatar,
                                 VoidCallback onSuccess = {});
  static void UpdatePlayerAvatarFrame(const QString& FrameId, int frameLevel);
  static void UpdatePlayerLanguage();
  // Under the veil: uploads `picture`, or takes the picker's built-in avatar when it is null.
  static void ChangePicture(const QImage& picture, VoidCallback onChanged = {});

  // The default avatar until the player's own has loaded.
  static QImage LocalPlayerAvatar();
  static inline int LocalPlayerAvatarFrame = 0;
  static inline int LocalPlayerAvatarFrameLevel = 0;

  static inline bool IsFacebookLinked = false;
  static inline bool IsGoogleLinked = false;
  static inline bool IsAppleLinked = false;
  static inline bool IsEmailLinked = false;
  // The first read of the missions has answered, with data or with an error.
  static inline bool MissionsStatsUpdated = false;
  static inline bool AutoLoadUserProfile = false;
};
