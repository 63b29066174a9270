/*
 * Answers lookups in the "GameData" node by searching its lists by id, date or position. The
 * methods go through Part, which reads the database anew on each call, so nothing is cached here
 * and a changed catalogue shows at once. The free functions at the end work on item ids and list
 * names alone, without the database.
 */
#include "server/functions/catalogue.h"

#include <set>

#include "server/base/text.h"
#include "server/services.h"

namespace server {

Json Catalogue::Tier(const std::string& id) const {
  Json tier = FindBy(Part("Tiers"), "Id", id);
  for (const char* list : {"Events", "BattlePassesV2"}) {
    for (const Json& owner : Part(list)) {
      // The first match wins: lobby tiers come before those of events, and those before the
      // challenge passes'. A found tier is not replaced by a later one.
      if (tier.is_null()) tier = FindBy(Child(owner, "Tiers"), "Id", id);
    }
  }
  return tier;
}

Json Catalogue::Item(const std::string& list, const std::string& id) const {
  return FindBy(Child(Part("Items"), list), "Id", id);
}

Json Catalogue::Reward(const std::string& id) const { return FindBy(Part("Rewards"), "Id", id); }

Json Catalogue::RewardItems() const { return Part("RewardsItems"); }

Json Catalogue::MysteryBox(const std::string& id) const {
  return FindBy(Part("MysteryBoxes"), "Id", id);
}

Json Catalogue::ActiveSeason() const {
  const std::int64_t now = services_.Now();
  for (const Json& season : Part("SeasonPasses")) {
    // Both ends are exclusive, and where seasons overlap the earlier one in the list is taken.
    if (Date(season, "StartDate") < now && now < Date(season, "EndDate")) return season;
  }
  return nullptr;
}

Json Catalogue::SeasonRewardsAt(std::int64_t position) const {
  const Json& all = Part("SeasonPassesRewards");
  // Positions count from 0, so a list of 3 takes 0 to 2. Indexing a constant array beyond its end
  // would be undefined.
  if (!all.is_array() || position < 0 || position >= std::ssize(all)) return nullptr;
  return all[position];
}

Json Catalogue::SeasonMissions(bool weekly) const {
  const Json season = ActiveSeason();
  if (season.is_null()) return nullptr;
  const bool test = Flag(season, "IsTest");
  return Part(weekly ? (test ? "TestWeeklyMissions" : "WeeklyMissions")
                     : (test ? "TestDailyMissions" : "DailyMissions"));
}

Json Catalogue::ActiveChallengePass() const {
  const std::int64_t now = services_.Now();
  for (const Json& pass : Part("BattlePassesV2")) {
    if (Date(pass, "StartDate") < now && now < Date(pass, "EndDate")) return pass;
  }
  return nullptr;
}

Json Catalogue::Product(const std::string& id) const {
  for (const char* list :
       {"InAppPurchases", "GemPurchases", "VoiceTicketPurchases", "BundlePurchases", "Offers"}) {
    // An id present in more than one list yields the record from the list named first.
    if (const Json& product = FindBy(Part(list), "ProductId", id); !product.is_null()) {
      return product;
    }
  }
  const Json& firstTime = Part("FirstTimeOfferV2");
  // This part is a single record and not a list, so it is compared directly. The test for an empty
  // id keeps such an id from matching a record whose own ProductId is empty.
  return Text(firstTime, "ProductId") == id && !id.empty() ? firstTime : Json();
}

Json Catalogue::Offer(const std::string& productId) const {
  return FindBy(Part("Offers"), "ProductId", productId);
}

std::vector<std::string> Catalogue::DefaultItemIds() const {
  std::vector<std::string> ids;
  for (const Json& list : Part("Items")) {
    for (const Json& item : list) {
      if (Flag(item, "IsDefault")) ids.push_back(Text(item, "Id"));
    }
  }
  return ids;
}

bool Catalogue::IsNameReserved(const std::string& name) const {
  const Json& reserved = Part("ReservedPlayerNames");
  // The second test lets an entry in lower case reserve the name in any casing.
  return Holds(reserved, name) || Holds(reserved, LowerCase(name));
}

int Catalogue::LevelFor(std::int64_t experience) const {
  int level = 1;
  for (const Json& threshold : Part("LevelsExperience")) {
    // Thresholds must ascend, as the count stops at the first one not reached. With 100 and 250,
    // experience 99 is level 1, 100 is level 2 and 250 is level 3.
    if (threshold > experience) break;
    ++level;
  }
  return level;
}

const Json& Catalogue::Part(const char* key) const {
  // A reference into the database's tree, to be used before any write; the public lookups copy out
  // of it.
  return Child(services_.database.At("GameData"), key);
}

bool IsItemList(const std::string& list) {
  static const std::set<std::string> kLists = {"Battlegrounds", "Cardbacks", "Characters",
                                               "Gifts",         "Marbles",   "FontColors",
                                               "Bubbles",       "Frames"};
  return kLists.contains(list);
}

// "Marble_Solid_0" gives "Marbles". An id without an underscore is taken whole, so "Coins" gives
// "Coinss", which IsItemList rejects.
std::string ListOfItem(const std::string& id) { return id.substr(0, id.find('_')) + "s"; }

bool HasLevels(const std::string& id) {
  const std::vector<std::string> parts = Split(id, '_');
  // "Frame_Gold_Leveled" passes and "Frame_Gold" does not; the size test must come first, as
  // parts[2] may not exist.
  return parts.size() > 2 && parts[0] == "Frame" && parts[2] == "Leveled";
}

}  // namespace server
