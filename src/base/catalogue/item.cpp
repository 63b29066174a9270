/*
 * Decides whether a cosmetic is on offer and finds one by its id: the id yields a kind, the kind
 * picks a list, and that list is searched.
 */
#include "base/catalogue/item.h"

#include "base/catalogue/active_window.h"
#include "engine/find.h"
#include "framework/library/game_version.h"

bool Item::IsActive() const {
  // MinTestVersion itself already counts as new enough.
  return Active ||
         (IsTest && CompareVersions(VL_GameVersion::Version().appVersion, MinTestVersion) >= 0);
}

const std::vector<Item>& ItemData::OfKind(Stats::Type kind) const {
  switch (kind) {
    case Stats::Type::Battleground:
      return Battlegrounds;
    case Stats::Type::Cardback:
      return Cardbacks;
    case Stats::Type::Character:
      return Characters;
    case Stats::Type::Marble:
      return Marbles;
    case Stats::Type::Gift:
      return Gifts;
    case Stats::Type::Bubble:
      return Bubbles;
    case Stats::Type::FontColor:
      return FontColors;
    case Stats::Type::Frame:
      return Frames;
    case Stats::Type::Bundle:
      break;
  }
  // Static because the caller gets a reference, which must outlive this call.
  static const std::vector<Item> none;
  return none;
}

const Item* ItemData::FindItemWithId(const QString& id) const {
  if (const auto kind = Stats::KindOf(id)) return FindItemWithId(id, *kind);
  // Otherwise the kind may stand as a number before the first underscore: "3_12" is looked up,
  // whole, in the list of kind 3.
  bool isNumber = false;
  const int kindValue = id.section('_', 0, 0).toInt(&isNumber);
  return isNumber ? FindItemWithId(id, static_cast<Stats::Type>(kindValue)) : nullptr;
}

const Item* ItemData::FindItemWithId(const QString& id, Stats::Type kind) const {
  return FindBy(OfKind(kind), &Item::Id, id);
}
