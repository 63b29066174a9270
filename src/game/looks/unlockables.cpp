/*
 * Finds cosmetics by id, index or position in eight lists of different types, and renames the
 * shipped ones. Lookups and renames alike go through `ForEachList`, which pairs each list with its
 * kind, so a new list has to be added there to be found at all. Results are pointers into the
 * lists, not copies.
 */
#include "game/looks/unlockables.h"

#include "engine/find.h"
#include "framework/library/shipped_data.h"

namespace {

// Calls the visitor with each of the eight lists and its kind.
template <class Catalogue, class Visitor>
void ForEachList(Catalogue& all, Visitor visit) {
  visit(all.Battlegrounds, Stats::Type::Battleground);
  visit(all.Cardbacks, Stats::Type::Cardback);
  visit(all.Characters, Stats::Type::Character);
  visit(all.MarbleSets, Stats::Type::Marble);
  visit(all.Gifts, Stats::Type::Gift);
  visit(all.Bubbles, Stats::Type::Bubble);
  visit(all.FontColors, Stats::Type::FontColor);
  visit(all.Frames, Stats::Type::Frame);
}

// `pick` is called with a different list type for each kind, so it has to be generic and return
// something that converts to `const Stats*`. A kind without a list, such as `Bundle`, matches
// nothing and gives null.
template <class Pick>
const Stats* PickFrom(const Unlockables& all, Stats::Type kind, Pick pick) {
  const Stats* picked = nullptr;
  ForEachList(all, [&](const auto& list, Stats::Type listKind) {
    if (listKind == kind) picked = pick(list);
  });
  return picked;
}

template <class Value>
const Stats* FindOrDefault(const Unlockables& all, Stats::Type kind, Value Stats::* member,
                           const Value& value) {
  const auto find = [&](const auto& list) { return FindBy(list, member, value); };
  if (const Stats* found = PickFrom(all, kind, find)) return found;
  // The default is whatever stands at position 0, so even these three kinds give null when their
  // list is empty.
  const bool hasDefault = kind == Stats::Type::Battleground || kind == Stats::Type::Cardback ||
                          kind == Stats::Type::Character;
  return hasDefault ? all.FindStatsObjectByType(0, kind) : nullptr;
}

}  // namespace

const Stats* Unlockables::FindStatsObjectWithId(const QString& id, Stats::Type kind) const {
  return FindOrDefault(*this, kind, &Stats::Id, id);
}

const Stats* Unlockables::FindStatsObjectWithId(const QString& id) const {
  // The match is case-sensitive: "Cardback_x" with an unknown rest gives the default card back,
  // but "cardback_x" has no kind and gives null.
  const auto kind = Stats::KindOf(id);
  return kind ? FindStatsObjectWithId(id, *kind) : nullptr;
}

const Stats* Unlockables::FindStatsObjectWithIndex(int index, Stats::Type kind) const {
  return FindOrDefault(*this, kind, &Stats::index, index);
}

const Stats* Unlockables::FindStatsObjectByType(int position, Stats::Type kind) const {
  return PickFrom(*this, kind, [position](const auto& list) {
    return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
  });
}

namespace {

Unlockables& ShippedCosmetics() {
  // Read on first use and kept from then on. Renaming edits an item in place, so pointers from
  // earlier lookups stay good and show the new names.
  static Unlockables all = ReadShippedData<Unlockables>("unlockables.json");
  return all;
}

}  // namespace

const Unlockables& Unlockables::Shipped() { return ShippedCosmetics(); }

void Unlockables::RenameShipped(Stats::Type kind, const QString& id,
                                const std::vector<QString>& names) {
  ShippedCosmetics().Rename(kind, id, names);
}

void Unlockables::Rename(Stats::Type kind, const QString& id, const std::vector<QString>& names) {
  ForEachList(*this, [&](auto& list, Stats::Type listKind) {
    if (listKind != kind) return;
    Stats* stats = FindBy(list, &Stats::Id, id);
    // An unknown id, or a list of fewer than two names, leaves the item as it was.
    if (stats && names.size() >= 2) stats->Names = names;
  });
}
