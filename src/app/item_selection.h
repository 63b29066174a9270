#pragma once

#include <array>

#include "game/looks/stats.h"

// What the local player has equipped: one item of each kind but gifts. It is kept on the device
// only, enciphered. Reach it through `Current()`.
struct PlayerInventory;

class ItemSelection {
 public:
  // The selection of this launch, loaded when first asked for.
  static ItemSelection& Current();
  // Drops the loaded selection, so that the next `Current()` reads the stored one again.
  static void ForgetCurrent();

  static constexpr const char* SourcePurchase = "purchase";
  static constexpr const char* SourceSelection = "selection";

  // The app's own default cosmetics, which need neither a catalogue nor a profile.
  ItemSelection();

  // Takes the stored selection, or the catalogue's defaults when there is no readable one.
  void Load();

  const QString& Battleground() const { return Equipped(Stats::Type::Battleground); }
  const QString& Cardback() const { return Equipped(Stats::Type::Cardback); }
  const QString& Character() const { return Equipped(Stats::Type::Character); }
  const QString& Marble() const { return Equipped(Stats::Type::Marble); }
  const QString& Bubble() const { return Equipped(Stats::Type::Bubble); }
  const QString& FontColor() const { return Equipped(Stats::Type::FontColor); }
  const QString& Frames() const { return Equipped(Stats::Type::Frame); }
  // Empty for a kind that cannot be equipped.
  const QString& Equipped(Stats::Type kind) const { return ids_[static_cast<size_t>(kind)]; }
  // The equipped marbles' place among the shipped ones.
  int MarbleIndex() const;

  // Stores the choice without asking whether the item is owned; the next launch checks that.
  void Equip(Stats::Type kind, const QString& id, const QString& source = {});
  // Replaces whatever the player no longer owns. Does nothing before the inventory has loaded.
  void CleanSelection();
  // Asks the server for the catalogue's default items when `inventory` lacks one of them, and
  // cleans the selection against the inventory that comes.
  static void CheckDefaults(const PlayerInventory& inventory);

 private:
  void SetDefaultItem(Stats::Type kind);
  void Wear(Stats::Type kind, const QString& id);
  bool ReadStored();
  void Set() const;

  std::array<QString, static_cast<size_t>(Stats::Type::Frame) + 1> ids_;
};
