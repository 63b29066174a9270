#pragma once

#include "engine/instance.h"

struct CollectiveProfile;
struct MissionsStats;
struct PlayerInventory;
struct ProfileStats;

// The work behind `PelmoraPlayer`: it loads or creates the profile after a sign-in, then keeps the
// statistics and the missions live, and sees that the account is in use on one device only.
class PlayerSession : public Component, public SingletonPersistant<PlayerSession> {
  Q_OBJECT

 public:
  static constexpr double ProfileStepTimeoutSeconds = 30;

  void Init();
  void LoadUserProfile();
  void GetPlayerInventory(VoidCallback onComplete);
  // Once, on request; the menu follows them live meanwhile.
  void ReadStats();

 private:
  template <class T>
  struct Node;

  void OnCreate() override;
  void OnDestroy() override;
  void OnPlayerSignOut();
  void OnProfileInUse();

  // profile_load.cpp
  Routine Load();
  // Starts reading a node of the player's; the answer is there once it has come.
  template <class T>
  std::shared_ptr<std::optional<Node<T>>> Ask(const QString& child);
  void RestorePlayerInfo(CollectiveProfile& profile);
  void OnProfileLoaded(CollectiveProfile profile);
  void ReadSegment();
  void AnnounceLoadedProfile();
  void CreateNewProfile();
  void FetchBelongings(std::function<void()> done);
  void ProfileFailed();
  void InventoryFailed();

  void TakeInventory(const PlayerInventory& inventory);
  void StartListeners();
  void OnStats(const ProfileStats& stats);
  void KeepToOneDevice(const QString& activeDevice);
  static void ClaimDevice(VoidCallback whenDone = {});

  // Owns every request and listener of the account that is signed in, so that none outlasts it.
  Component* account_ = nullptr;
  bool isInitialized = false;
  bool isLoadingProfile = false;
  bool isLoadingInventory = false;
};
