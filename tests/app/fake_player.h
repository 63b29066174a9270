/*
 * Provides the signed-in player and the catalogue that the app tests share. FakePlayer installs
 * itself as the source behind LocalPlayer and notes requests as text instead of carrying them out.
 * SignedInTest puts an empty GameData in force and exposes it with the player, so a test sets up
 * its case by changing plain fields.
 */
#pragma once

#include <QStringList>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "tests/support/engine_test.h"

// A signed-in player who notes what the records ask of the account.
class FakePlayer : public LocalPlayer::Source {
 public:
  // There is one installed source at a time, and the destructor clears it whoever is installed, so
  // two of these must not overlap.
  FakePlayer() { LocalPlayer::Install(this); }
  ~FakePlayer() override { LocalPlayer::Install(nullptr); }

  CollectiveProfile* Profile() override { return &profile; }
  // Null until a test calls inventory.emplace(), which stands for an inventory that is not there
  // yet.
  PlayerInventory* Inventory() override { return inventory ? &*inventory : nullptr; }
  JDateTime AccountCreated() override { return {}; }
  void Write(const QString& path, const QString& text) override { calls << path + '=' + text; }
  void UpdatePlayerAvatarFrame(const QString& frameId, int level) override {
    calls << QString("wear %1 %2").arg(frameId).arg(level);
  }
  void UpdateDefaultItems(std::function<void(PlayerInventory)> onComplete) override {
    calls << "defaults";
    // Kept, not called: a test decides when the defaults arrive. A second request replaces the
    // first callback.
    grantDefaults = std::move(onComplete);
  }

  CollectiveProfile profile;
  std::optional<PlayerInventory> inventory;
  std::function<void(PlayerInventory)> grantDefaults;
  QStringList calls;
};

// A signed-in player and an empty catalogue in force, both for the test to fill.
class SignedInTest : public EngineTest {
 protected:
  static constexpr qint64 kDay = 86'400'000;

  SignedInTest() { Catalogue::Current = held_; }

  static JDateTime FromNow(qint64 milliseconds) {
    return JDateTime(Clock::UnixMs() + milliseconds);
  }
  static Item DefaultItem(const QString& id) {
    Item item;
    item.Id = id;
    item.IsDefault = true;
    return item;
  }

  // Holds the data even after a test resets Catalogue::Current, so `catalogue` stays valid. It
  // must be declared before that reference.
  const std::shared_ptr<GameData> held_ = std::make_shared<GameData>();
  GameData& catalogue = *held_;
  FakePlayer player;
};
