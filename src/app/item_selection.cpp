/*
 * Keeps one equipped item id for each slot in memory and mirrors the whole set to a single
 * enciphered setting. On first use the constructor fills in the shipped defaults; Load then lays
 * the stored ids over them and replaces those the inventory lacks, or turns to the catalogue's
 * defaults. Equip changes one id and writes the full set again.
 */
#include "app/item_selection.h"

#include "app/firebase_analytics_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "engine/find.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/encryption.h"
#include "game/looks/unlockables.h"

namespace {

constexpr const char* kSetting = "ItemSelection";

struct Slot {
  Stats::Type kind;
  const char* storedKey;
};

// Construction, loading, cleaning and storing all walk this table, so a kind without a row can be
// neither equipped nor stored. The keys are part of the saved JSON: after a change, the choice
// under the old key is ignored.
constexpr Slot kSlots[] = {
    {Stats::Type::Battleground, "_Battleground"},
    {Stats::Type::Cardback, "_Cardback"},
    {Stats::Type::Character, "_Character"},
    {Stats::Type::Marble, "_Marble"},
    {Stats::Type::Bubble, "_Bubble"},
    {Stats::Type::FontColor, "_FontColor"},
    {Stats::Type::Frame, "_Frames"},
};

std::optional<ItemSelection> current;

}  // namespace

ItemSelection& ItemSelection::Current() {
  // In place before it loads, because loading tells the account, which may ask for it.
  if (!current) current.emplace().Load();
  return *current;
}

void ItemSelection::ForgetCurrent() { current.reset(); }

int ItemSelection::MarbleIndex() const {
  const auto* marbles = Unlockables::Shipped().Find<MarbleSetStats>(Marble());
  // An id that matches no shipped marble set gives index 0.
  return marbles ? marbles->index : 0;
}

ItemSelection::ItemSelection() {
  for (const Slot& slot : kSlots) {
    // The lookup for 0 must succeed for each kind in the table, since its result is used directly.
    ids_[static_cast<size_t>(slot.kind)] =
        Unlockables::Shipped().FindStatsObjectByType(0, slot.kind)->Id;
  }
}

void ItemSelection::Load() {
  if (ReadStored()) {
    CleanSelection();
  } else {
    for (const Slot& slot : kSlots) SetDefaultItem(slot.kind);
  }
}

void ItemSelection::Equip(Stats::Type kind, const QString& id, const QString& source) {
  // A kind without a slot, such as a gift, is ignored and nothing is stored.
  if (!FindBy(kSlots, &Slot::kind, kind)) return;
  // Compared before Wear overwrites the old id. Equipping the same item again still stores the
  // set, but logs no event.
  const bool changed = Equipped(kind) != id;
  Wear(kind, id);
  Set();
  if (!changed) return;
  FirebaseAnalyticsClient::LogEvent(FirebaseAnalyticsClient::EventName::equipped_item,
                                    {{"item_type", Stats::NameOf(kind)},
                                     {"item_id", id},
                                     {"source", source.isEmpty() ? "unknown" : source}});
}

void ItemSelection::CheckDefaults(const PlayerInventory& inventory) {
  // The callback asks for Current() when it runs instead of holding on to a selection, because
  // ForgetCurrent may have dropped the old one by then.
  if (inventory.LacksDefaults())
    LocalPlayer::RestoreDefaultItems([] { Current().CleanSelection(); });
}

void ItemSelection::CleanSelection() {
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  if (!inventory) return;
  for (const Slot& slot : kSlots) {
    if (inventory->ContainsItem(Equipped(slot.kind))) continue;
    // When the catalogue offers no usable default, the old id stays in place.
    SetDefaultItem(slot.kind);
    Set();
  }
}

void ItemSelection::SetDefaultItem(Stats::Type kind) {
  if (!Catalogue::Current) return;
  for (const Item& item : Catalogue::Current->Items.OfKind(kind)) {
    const Stats* art = Unlockables::Shipped().FindStatsObjectWithId(item.Id, kind);
    // A default is worn only if the app ships art under the very same id; the first such item
    // wins.
    if (item.IsDefault && art && art->Id == item.Id) return Wear(kind, item.Id);
  }
}

void ItemSelection::Wear(Stats::Type kind, const QString& id) {
  ids_[static_cast<size_t>(kind)] = id;
  // The frame is the one kind that LocalPlayer is told about as well.
  if (kind == Stats::Type::Frame) LocalPlayer::WearFrame(id);
}

bool ItemSelection::ReadStored() {
  if (!StoredSettings::HasKey(kSetting)) return false;
  const auto text = Encryption::Decrypt(StoredSettings::GetString(kSetting));
  // Text that cannot be deciphered is parsed as an empty string; when parsing fails, Load falls
  // back to the defaults.
  const auto stored = FromJsonText<std::map<QString, QString>>(text.value_or(QString()));
  if (!stored) return false;
  for (const Slot& slot : kSlots) {
    const auto id = stored->find(slot.storedKey);
    // A key missing from the stored set leaves the constructor's default for that slot.
    if (id != stored->end()) ids_[static_cast<size_t>(slot.kind)] = id->second;
  }
  return true;
}

void ItemSelection::Set() const {
  Json stored;
  for (const Slot& slot : kSlots) stored[slot.storedKey] = ToJson(Equipped(slot.kind));
  StoredSettings::SetString(kSetting, Encryption::Encrypt(JsonText(stored)));
}
