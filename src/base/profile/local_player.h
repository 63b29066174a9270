#pragma once

#include <QString>
#include <functional>

#include "framework/library/j_date_time.h"

struct CollectiveProfile;
struct PlayerInventory;

// What the records need to know of the signed-in player. The account installs the answers; without
// them, as in an offline or a headless match, nobody is signed in.
class LocalPlayer {
 public:
  class Source {
   public:
    virtual ~Source() = default;
    virtual CollectiveProfile* Profile() = 0;
    virtual PlayerInventory* Inventory() = 0;
    virtual JDateTime AccountCreated() = 0;
    // Writes a text at a path under the player's database node.
    virtual void Write(const QString& path, const QString& text) = 0;
    virtual void UpdatePlayerAvatarFrame(const QString& frameId, int level) = 0;
    // Has the server grant the default items, and on success hands over the new inventory.
    virtual void UpdateDefaultItems(std::function<void(PlayerInventory)> onComplete) = 0;
  };

  static void Install(Source* source) { source_ = source; }

  // Each is null until it has been loaded.
  static CollectiveProfile* Profile() { return source_ ? source_->Profile() : nullptr; }
  static PlayerInventory* Inventory() { return source_ ? source_->Inventory() : nullptr; }

  // Whether features stay closed below their levels. The remote configuration sets it.
  static inline bool OnboardingEnabled = false;

  static JDateTime AccountCreated() { return source_ ? source_->AccountCreated() : JDateTime(); }
  static int Level();
  // Whether a feature that opens at this level is still closed. With onboarding off, none is.
  static bool IsLockedBelow(int unlockLevel);

  static void Write(const QString& path, const QString& text);
  // Shows the frame on the player's avatar, at the level that the inventory holds.
  static void WearFrame(const QString& frameId);
  // Replaces the inventory by one with the default items, then calls `restored`, unless the player
  // has signed out meanwhile.
  static void RestoreDefaultItems(std::function<void()> restored);

 private:
  static inline Source* source_ = nullptr;
};
