/*
 * Answers questions about the loaded catalogue: which record is active now, which one has a given
 * id, and what a level or a name means to it. The lookups return pointers into the catalogue's own
 * lists, or null if nothing matches, so the catalogue must be held for as long as such a pointer
 * is used.
 */
#include "base/catalogue/game_data.h"

#include <algorithm>

#include "engine/find.h"

namespace {

template <class Windowed>
const Windowed* FirstActive(const std::vector<Windowed>& records) {
  return FindBy(records, &Windowed::IsActive, true);
}

}  // namespace

const SevenDaysLoginRewardDataObject* GameData::ActiveSevenDaysLoginDataObject() const {
  return FirstActive(SevenDaysLoginDataObjects);
}

const BattlePassData* GameData::ActiveBattlePass() const { return FirstActive(BattlePassesV2); }

const SeasonPassData* GameData::ActiveSeasonPass() const { return FirstActive(SeasonPasses); }

const SeasonPassRewards* GameData::ActiveSeasonPassRewards() const {
  const SeasonPassData* season = ActiveSeasonPass();
  // Null both when no season is active and when the active one has no rewards under its id.
  return season ? FindBy(SeasonPassesRewards, &SeasonPassRewards::Id, season->Id) : nullptr;
}

const InAppPurchase* GameData::FindIAPWithId(const QString& productId) const {
  // The lists are searched in this order, so an id found in two of them gives the pack of the
  // earlier list.
  for (const auto* packs : {&InAppPurchases, &GemPurchases, &VoiceTicketPurchases}) {
    if (const auto* pack = FindBy(*packs, &InAppPurchase::ProductId, productId)) return pack;
  }
  return nullptr;
}

const Offer* GameData::FindOfferWithId(const QString& productId) const {
  return FindBy(Offers, &Offer::ProductId, productId);
}

const BundleData* GameData::FindBundleWithId(const QString& bundleId) const {
  return FindBy(Bundles, &BundleData::BundleId, bundleId);
}

bool GameData::IsNameReserved(const QString& name) const {
  // An entry "guest" also blocks "GUEST", while an entry "Guest" blocks only that spelling.
  return name.isEmpty() || Contains(ReservedPlayerNames, name) ||
         Contains(ReservedPlayerNames, name.toLower());
}

int GameData::GetExperieceForLevel(int level) const {
  // Must come first: for an empty list the upper bound of the clamp would be -1, below its lower
  // bound.
  if (LevelsExperience.empty()) return 0;
  // With three entries, level 7 gives the last one and level -1 the first.
  return LevelsExperience[std::clamp(level, 0, static_cast<int>(LevelsExperience.size()) - 1)];
}

bool GameData::CanShowSorvanePlus() const {
  return IsAppVersionWithin(SorvanePlusVersions.MinVersion, SorvanePlusVersions.MaxVersion);
}
