/*
 * Decides what the player's level has opened and passes newly opened features to the reward
 * reveal. Levels come from the catalogue in force, and one table links each feature's name, reveal
 * tile and level. The reveal itself holds the announced tiles, so Active asks it and no second
 * list is kept here.
 */
#include "menu/locks/features.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/reveal/new_generic_rewards_panel.h"

namespace {

using Levels = FeatureUnlockLevels;

// The level is a pointer to a member, not a number, so the constant table can be applied to
// whichever catalogue is in force.
struct Feature {
  const char* name;
  UnlockedFeature tile;
  int Levels::* level;
};

// Both Announce and Active walk this table, so a feature left out of it is neither announced nor
// listed.
constexpr Feature kFeatures[] = {
    {"Chat", UnlockedFeature::Chat, &Levels::Chat},
    {"Challenges", UnlockedFeature::Challenges, &Levels::Challenges},
    {"Complex", UnlockedFeature::Complex, &Levels::Complex},
    {"QuickMode", UnlockedFeature::QuickMode, &Levels::QuickMode},
    {"Currencies", UnlockedFeature::Currencies, &Levels::Currencies},
    {"Store", UnlockedFeature::Store, &Levels::Store},
    {"YourGift", UnlockedFeature::YourGift, &Levels::YourGift},
    {"OfflineMode", UnlockedFeature::OfflineMode, &Levels::OfflineMode},
    {"OnlineMode", UnlockedFeature::OnlineMode, &Levels::OnlineMode},
    {"Events", UnlockedFeature::Events, &Levels::Events},
    {"Leaderboard", UnlockedFeature::Leaderboard, &Levels::Leaderboard},
    {"Offers", UnlockedFeature::Offers, &Levels::Offers},
    {"Exchange", UnlockedFeature::Exchange, &Levels::Exchange},
    {"SeasonPass", UnlockedFeature::SeasonPass, &Levels::SeasonPass},
};

}  // namespace

std::shared_ptr<const GameData> MenuCatalogue() {
  return Catalogue::Current ? Catalogue::Current : std::make_shared<GameData>();
}

// With onboarding off nothing is locked, whatever the level. Otherwise an unlock level of 5 is
// closed at level 4 and open at 5.
bool IsLockedUntil(int unlockLevel) {
  return RemoteValues::EnableOnboarding && PelmoraPlayer::Stats().Level() < unlockLevel;
}

// Going from level 3 to 5 announces what opens at 4 and 5, but not at 3. Equal levels announce
// nothing.
void NewFeatures::Announce(int from, int to) {
  const auto opened = [=](int level) { return from < level && level <= to; };
  const auto add = [reveal = NewGenericRewardsPanel::Instance()](UnlockedFeature tile) {
    // A claim that failed is tried again, and its tiles are still waiting then.
    if (!reveal->IsFeatureActive(tile)) reveal->AddFeature(tile);
  };
  const auto catalogue = MenuCatalogue();
  for (const Feature& feature : kFeatures) {
    if (opened(catalogue->UnlockLevels.*feature.level)) add(feature.tile);
  }
  // Tiers have levels of their own and share one tile, so two tables opened at once are announced
  // as one.
  if (std::ranges::any_of(catalogue->Tiers, opened, &Tier::UnlockLevel)) add(UnlockedFeature::Tier);
}

QStringList NewFeatures::Active() {
  const NewGenericRewardsPanel* reveal = NewGenericRewardsPanel::Instance();
  QStringList names;
  for (const Feature& feature : kFeatures) {
    if (reveal->IsFeatureActive(feature.tile)) names << feature.name;
  }
  if (reveal->IsFeatureActive(UnlockedFeature::Tier)) names << "Tier";
  return names;
}
