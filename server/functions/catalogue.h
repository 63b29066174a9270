#pragma once

#include <string>

#include "server/base/json.h"

namespace server {

struct Services;

// The catalogue in force, "GameData". Lookups return copies, so that they outlast writes to the
// database, and null for what is not there.
class Catalogue {
 public:
  explicit Catalogue(const Services& services) : services_(services) {}

  // Among the lobby's tiers, the events' and the challenge passes'.
  Json Tier(const std::string& id) const;
  Json Item(const std::string& list, const std::string& id) const;
  Json Reward(const std::string& id) const;
  // The gifts that hold more than coins, by id.
  Json RewardItems() const;
  Json MysteryBox(const std::string& id) const;
  Json ActiveSeason() const;
  // The entry of "SeasonPassesRewards" at this position.
  Json SeasonRewardsAt(std::int64_t position) const;
  // Of the active season: its list of missions for each day, or for each week.
  Json SeasonMissions(bool weekly) const;
  Json ActiveChallengePass() const;
  // A product record of the app store's: a pack, a plain product, a bundle's or an offer's.
  Json Product(const std::string& id) const;
  Json Offer(const std::string& productId) const;

  std::vector<std::string> DefaultItemIds() const;
  bool IsNameReserved(const std::string& name) const;
  int LevelFor(std::int64_t experience) const;

 private:
  const Json& Part(const char* key) const;

  const Services& services_;
};

// The lists of the catalogue's items and of an inventory: a kind's name and "s".
bool IsItemList(const std::string& list);
// The list that an id such as "Marble_Solid_0" belongs in.
std::string ListOfItem(const std::string& id);
// A frame that gains a level each time it is granted.
bool HasLevels(const std::string& id);

}  // namespace server
